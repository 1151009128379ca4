// The error types of the transfer client: one per kind of failure, each with a sentence for the user.
#pragma once

#include <stdexcept>
#include <string>

namespace quillane {

// Every failure meant for the user: message() is the sentence to show as it stands. A front end catches
// this one type; the subtypes say what kind of failure it was.
class QuillaneError : public std::runtime_error {
public:
    explicit QuillaneError(const std::string& message) : std::runtime_error(message) {}
    std::string message() const { return what(); }
};

// The network failed before a complete HTTP answer arrived: no connection, time-out, TLS failure.
class TransportError : public QuillaneError {
public:
    using QuillaneError::QuillaneError;
};

// A local file could not be opened or read, was not a regular file, or changed while it was being sent
// (the message names the file); or there was no file with anything to send.
class FileError : public QuillaneError {
public:
    using QuillaneError::QuillaneError;
};

// The API key cannot be used: the service refused it (401, 403), or it holds characters no request may carry.
class ApiKeyError : public QuillaneError {
public:
    using QuillaneError::QuillaneError;
};

// The server address is not one the key may be sent to: not a web address, or plain http to another machine.
class ServerAddressError : public QuillaneError {
public:
    using QuillaneError::QuillaneError;
};

// The send was stopped through its stop token.
class CancelledError : public QuillaneError {
public:
    CancelledError() : QuillaneError("The send was stopped.") {}
};

} // namespace quillane
