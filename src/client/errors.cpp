// The client's sentences: one wording per kind of failure.
#include "client/errors.h"

#include <algorithm>
#include <optional>
#include <string_view>

// Marks a wording for the translation tools, which read this file (lupdate takes it as QT_TRANSLATE_NOOP);
// the client itself only ever says the English.
#define QUILLANE_TRANSLATABLE(context, text) text

namespace quillane {
namespace {

// The arguments that make message of wording, or nothing when no arguments do. Each placeholder takes
// the text up to the first place where the wording's next words follow, the last one all up to the
// wording's closing words.
std::optional<std::vector<std::string>> argumentsOf(std::string_view message, std::string_view wording)
{
    // words[0] %numbers[0] words[1] %numbers[1] ... words[n]
    std::vector<std::string_view> words;
    std::vector<std::size_t> numbers;
    std::size_t from = 0;
    for (std::size_t i = 0; i + 1 < wording.size(); ++i) {
        if (wording[i] == '%' && wording[i + 1] >= '1' && wording[i + 1] <= '9') {
            words.push_back(wording.substr(from, i - from));
            numbers.push_back(static_cast<std::size_t>(wording[i + 1] - '0'));
            from = i + 2;
            ++i;
        }
    }
    words.push_back(wording.substr(from));

    if (!message.starts_with(words.front()))
        return std::nullopt;
    if (numbers.empty())
        return message == wording ? std::optional(std::vector<std::string>()) : std::nullopt;
    std::vector<std::string> arguments(*std::max_element(numbers.begin(), numbers.end()));
    std::size_t at = words.front().size();
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const std::string_view next = words[k + 1];
        std::size_t found = std::string_view::npos;
        if (k + 1 < numbers.size())
            found = message.find(next, at);
        else if (message.size() >= at + next.size() && message.ends_with(next))
            found = message.size() - next.size();
        if (found == std::string_view::npos)
            return std::nullopt;
        arguments[numbers[k] - 1] = std::string(message.substr(at, found - at));
        at = found + next.size();
    }
    return arguments;
}

struct Recognized {
    ErrorKind kind = ErrorKind::Verbatim;
    std::vector<std::string> arguments;
};

Recognized recognized(const std::string& message)
{
    // The whole wordings first: "The connection to the server failed: it closed before..." is one of its
    // own, not the failed connection with those words as the network library's.
    for (const bool withArguments : {false, true}) {
        for (const ErrorKind kind : errorKinds) {
            const std::string_view wording = wordingOf(kind);
            if (kind == ErrorKind::Verbatim || (wording.find('%') != std::string_view::npos) != withArguments)
                continue;
            if (std::optional<std::vector<std::string>> arguments = argumentsOf(message, wording))
                return {kind, std::move(*arguments)};
        }
    }
    return {ErrorKind::Verbatim, {message}};
}

} // namespace

const char* wordingOf(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::Verbatim:
        break;
    case ErrorKind::Stopped:
        return QUILLANE_TRANSLATABLE("Failure", "The send was stopped.");
    case ErrorKind::NoFiles:
        return QUILLANE_TRANSLATABLE("Failure", "No files to send.");
    case ErrorKind::FileChanged:
        return QUILLANE_TRANSLATABLE("Failure", "“%1” changed while it was being sent. Try again.");
    case ErrorKind::CannotOpen:
        return QUILLANE_TRANSLATABLE("Failure", "Could not open “%1”: %2");
    case ErrorKind::CannotRead:
        return QUILLANE_TRANSLATABLE("Failure", "Could not read “%1”: %2");
    case ErrorKind::NotRegular:
        return QUILLANE_TRANSLATABLE("Failure", "“%1” is not a regular file.");
    case ErrorKind::ConnectionFailed:
        return QUILLANE_TRANSLATABLE("Failure", "The connection to the server failed: %1");
    case ErrorKind::ClosedBeforeAnswer:
        return QUILLANE_TRANSLATABLE("Failure",
                                     "The connection to the server failed: it closed before the server answered. "
                                     "The request was not sent again, since the server may already have carried "
                                     "it out.");
    case ErrorKind::NetworkNotStarted:
        return QUILLANE_TRANSLATABLE("Failure", "The network library could not be started.");
    case ErrorKind::NetworkSafeguard:
        return QUILLANE_TRANSLATABLE("Failure", "The network library lacks a needed safeguard: %1");
    case ErrorKind::KeyNotAccepted:
        return QUILLANE_TRANSLATABLE("Failure", "Your Quillane API key was not accepted. Check it (Settings → API "
                                                "access) and that your plan includes the API.");
    case ErrorKind::KeyBadCharacters:
        return QUILLANE_TRANSLATABLE("Failure", "The API key contains characters that are not allowed.");
    case ErrorKind::InvalidServer:
        return QUILLANE_TRANSLATABLE("Failure", "The server address is not a valid web address.");
    case ErrorKind::HttpsRequired:
        return QUILLANE_TRANSLATABLE("Failure",
                                     "Use an https:// server address: the API key is never sent unencrypted.");
    case ErrorKind::NoLink:
        return QUILLANE_TRANSLATABLE("Failure", "The server did not return a link.");
    case ErrorKind::HttpStatus:
        return QUILLANE_TRANSLATABLE("Failure", "Something went wrong (HTTP %1).");
    case ErrorKind::AnswerTooLarge:
        return QUILLANE_TRANSLATABLE("Failure", "The server sent an unexpectedly large answer.");
    case ErrorKind::Sha256Missing:
        return QUILLANE_TRANSLATABLE("Failure", "SHA-256 is not available from OpenSSL.");
    case ErrorKind::Sha256Failed:
        return QUILLANE_TRANSLATABLE("Failure", "SHA-256 computation failed in OpenSSL.");
    }
    return "%1";
}

std::string filledIn(const std::string& wording, const std::vector<std::string>& arguments)
{
    std::string text;
    text.reserve(wording.size());
    for (std::size_t i = 0; i < wording.size(); ++i) {
        const char next = i + 1 < wording.size() ? wording[i + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        if (wording[i] == '%' && next >= '1' && next <= '9' && number <= arguments.size()) {
            text += arguments[number - 1];
            ++i;
        } else {
            text += wording[i];
        }
    }
    return text;
}

QuillaneError::QuillaneError(ErrorKind kind, std::vector<std::string> arguments)
    : std::runtime_error(filledIn(wordingOf(kind), arguments)), m_kind(kind),
      m_arguments(std::make_shared<const std::vector<std::string>>(std::move(arguments)))
{
}

QuillaneError::QuillaneError(const std::string& message) : std::runtime_error(message)
{
    Recognized known = recognized(message);
    m_kind = known.kind;
    m_arguments = std::make_shared<const std::vector<std::string>>(std::move(known.arguments));
}

} // namespace quillane
