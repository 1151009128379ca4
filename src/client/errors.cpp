// The client's sentences: one wording per kind of failure.
#include "client/errors.h"

// Marks a wording for the translation tools, which read this file (lupdate takes it as QT_TRANSLATE_NOOP);
// the client itself only ever says the English.
#define QUILLANE_TRANSLATABLE(context, text) text

namespace quillane {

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

} // namespace quillane
