// What the client's errors carry besides their English sentence: the kind and its arguments, which a front
// end turns into the user's language.
#include "client/errors.h"
#include "clientfixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quillane {
namespace {

struct Case {
    const char* name;
    ErrorKind kind;
    std::vector<std::string> arguments;
    std::string message; // as the user has always read it
};

const std::vector<Case>& sentences()
{
    static const std::vector<Case> cases = {
        {"stopped", ErrorKind::Stopped, {}, "The send was stopped."},
        {"no files", ErrorKind::NoFiles, {}, "No files to send."},
        {"changed", ErrorKind::FileChanged, {"a.pdf"}, "\u201Ca.pdf\u201D changed while it was being sent. Try again."},
        {"cannot open",
         ErrorKind::CannotOpen,
         {"gone.txt", "No such file or directory"},
         "Could not open \u201Cgone.txt\u201D: No such file or directory"},
        {"cannot read",
         ErrorKind::CannotRead,
         {"mem", "Input/output error"},
         "Could not read \u201Cmem\u201D: Input/output error"},
        {"not regular", ErrorKind::NotRegular, {"fifo"}, "\u201Cfifo\u201D is not a regular file."},
        {"connection",
         ErrorKind::ConnectionFailed,
         {"Could not resolve host: example.invalid"},
         "The connection to the server failed: Could not resolve host: example.invalid"},
        {"closed before the answer",
         ErrorKind::ClosedBeforeAnswer,
         {},
         "The connection to the server failed: it closed before the server answered. The request was not sent "
         "again, since the server may already have carried it out."},
        {"network library", ErrorKind::NetworkNotStarted, {}, "The network library could not be started."},
        {"safeguard",
         ErrorKind::NetworkSafeguard,
         {"A libcurl function was given a bad argument"},
         "The network library lacks a needed safeguard: A libcurl function was given a bad argument"},
        {"key refused",
         ErrorKind::KeyNotAccepted,
         {},
         "Your Quillane API key was not accepted. Check it (Settings \u2192 API access) and that your plan "
         "includes the API."},
        {"key characters", ErrorKind::KeyBadCharacters, {}, "The API key contains characters that are not allowed."},
        {"invalid server", ErrorKind::InvalidServer, {}, "The server address is not a valid web address."},
        {"https",
         ErrorKind::HttpsRequired,
         {},
         "Use an https:// server address: the API key is never sent unencrypted."},
        {"no link", ErrorKind::NoLink, {}, "The server did not return a link."},
        {"status", ErrorKind::HttpStatus, {"502"}, "Something went wrong (HTTP 502)."},
        {"large answer", ErrorKind::AnswerTooLarge, {}, "The server sent an unexpectedly large answer."},
        {"no SHA-256", ErrorKind::Sha256Missing, {}, "SHA-256 is not available from OpenSSL."},
        {"SHA-256 failed", ErrorKind::Sha256Failed, {}, "SHA-256 computation failed in OpenSSL."},
        {"verbatim", ErrorKind::Verbatim, {"Quota exceeded: 2 GB a day."}, "Quota exceeded: 2 GB a day."},
    };
    return cases;
}

TEST(ClientErrors, EachKindSaysItsSentenceAndKeepsItsArguments)
{
    for (const Case& c : sentences()) {
        const QuillaneError error(c.kind, c.arguments);
        EXPECT_EQ(error.message(), c.message) << c.name;
        EXPECT_EQ(error.kind(), c.kind) << c.name;
        EXPECT_EQ(error.arguments(), c.arguments) << c.name;
    }
}

TEST(ClientErrors, AnArgumentIsPutInAsItStands)
{
    // Placeholders inside an argument are not filled in again.
    const FileError error(ErrorKind::CannotOpen, {"%2 and %1.txt", "Permission denied"});
    EXPECT_EQ(error.message(), "Could not open \u201C%2 and %1.txt\u201D: Permission denied");
    EXPECT_EQ(filledIn("%2 before %1, %3 stays", {"one", "two"}), "two before one, %3 stays");
    // A service's words that read like the client's own are still the service's.
    const QuillaneError service(ErrorKind::Verbatim, {"No files to send."});
    EXPECT_EQ(service.kind(), ErrorKind::Verbatim);
    EXPECT_EQ(service.message(), "No files to send.");
}

} // namespace
} // namespace quillane
