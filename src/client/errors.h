// The error types of the transfer client: one per kind of failure, each with a message for the user.
#pragma once

#include <stdexcept>
#include <string>

namespace quillane {

// A failure described in the system's own words; the window shows message() as it stands.
class QuillaneError : public std::runtime_error {
public:
    explicit QuillaneError(const std::string& message) : std::runtime_error(message) {}
    std::string message() const { return what(); }
};

// The network failed before a complete HTTP answer arrived: no connection, time-out, TLS failure.
class TransportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A local file could not be opened or read; the message names the file and the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The send was stopped through QuillaneClient::cancel(), which only happens when the app quits.
class CancelledError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quillane
