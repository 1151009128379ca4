// The error types of the transfer client: one per kind of failure, each with a sentence for the user.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quillane {

// Which sentence an error says, so that a front end can say it in the user's language: each kind has one
// English wording (wordingOf), with %1, %2 where its arguments go.
enum class ErrorKind {
    Verbatim, // words to show as they came: the service's own message
    Stopped,
    NoFiles,
    FileChanged,      // the file's name
    CannotOpen,       // the file's name, the system's reason
    CannotRead,       // the file's name, the system's reason
    NotRegular,       // the file's name
    ConnectionFailed, // the network library's own words
    ClosedBeforeAnswer,
    NetworkNotStarted,
    NetworkSafeguard, // the network library's own words
    KeyNotAccepted,
    KeyBadCharacters,
    InvalidServer,
    HttpsRequired,
    NoLink,
    HttpStatus, // the status code
    AnswerTooLarge,
    Sha256Missing,
    Sha256Failed,
};

// Every kind, in the order above.
inline constexpr ErrorKind errorKinds[] = {
    ErrorKind::Verbatim,
    ErrorKind::Stopped,
    ErrorKind::NoFiles,
    ErrorKind::FileChanged,
    ErrorKind::CannotOpen,
    ErrorKind::CannotRead,
    ErrorKind::NotRegular,
    ErrorKind::ConnectionFailed,
    ErrorKind::ClosedBeforeAnswer,
    ErrorKind::NetworkNotStarted,
    ErrorKind::NetworkSafeguard,
    ErrorKind::KeyNotAccepted,
    ErrorKind::KeyBadCharacters,
    ErrorKind::InvalidServer,
    ErrorKind::HttpsRequired,
    ErrorKind::NoLink,
    ErrorKind::HttpStatus,
    ErrorKind::AnswerTooLarge,
    ErrorKind::Sha256Missing,
    ErrorKind::Sha256Failed,
};

// The English wording of a kind ("Could not open “%1”: %2"); "%1" for Verbatim. Front ends look the
// wordings up, as written, in the translations' "Failure" context.
const char* wordingOf(ErrorKind kind);

// The wording with each %1 to %9 replaced by the argument of that number, in one pass: an argument that
// holds "%2" stays as it is. A placeholder without an argument stays too.
std::string filledIn(const std::string& wording, const std::vector<std::string>& arguments);

// Every failure meant for the user: message() is the sentence to show as it stands, in English; kind()
// and arguments() say the same for a front end that speaks the user's language. A front end catches this
// one type; the subtypes say what kind of failure it was.
class QuillaneError : public std::runtime_error {
public:
    // The kind's wording with the arguments, in the order of its placeholders. Thrown as data, never as a
    // sentence read back: a name may hold any of a wording's words.
    QuillaneError(ErrorKind kind, std::vector<std::string> arguments);

    std::string message() const { return what(); }
    ErrorKind kind() const { return m_kind; }
    const std::vector<std::string>& arguments() const { return *m_arguments; }

private:
    ErrorKind m_kind;
    // Shared, so that copying the error, as throwing may, cannot fail.
    std::shared_ptr<const std::vector<std::string>> m_arguments;
};

// What a failed connection came to, as far as the network library's result tells: the common outcomes, which a
// front end can say in the user's language, and Other for the rest, said only in the library's own words.
enum class ConnectionProblem {
    Other,
    HostNotFound,
    CannotConnect,
    TimedOut,
    CertificateNotTrusted,
    SecureConnectionFailed, // the TLS handshake
    ConnectionBroken,       // reset, or an error sending or receiving
    NothingReceived,
};

// The network failed before a complete HTTP answer arrived: no connection, time-out, TLS failure.
class TransportError : public QuillaneError {
public:
    using QuillaneError::QuillaneError;
    // ConnectionFailed, in the network library's own words (English), and what they came to.
    TransportError(ConnectionProblem problem, std::string libraryWords)
        : QuillaneError(ErrorKind::ConnectionFailed, {std::move(libraryWords)}), m_problem(problem)
    {
    }

    ConnectionProblem problem() const { return m_problem; }

private:
    ConnectionProblem m_problem = ConnectionProblem::Other;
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
    CancelledError() : QuillaneError(ErrorKind::Stopped, {}) {}
};

} // namespace quillane
