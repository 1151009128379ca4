// Pure rules of the client: trimming, names and types of files, and what may be sent where.
#include "client/pipeline/filereader.h"
#include "client/service/contenttypes.h"
#include "client/service/serveraddress.h"
#include "client/text.h"
#include "clientfixture.h"

#include <clocale>
#include <filesystem>
#include <string>
#include <string_view>

namespace quillane::test {
namespace {

TEST(Text, TrimsUnicodeWhiteSpaceAndLineBreaksOnly)
{
    const struct {
        const char* name;
        std::string in;
        std::string out;
    } cases[] = {
        {"nothing to trim", "https://a.example", "https://a.example"},
        {"blanks and line breaks", " \t\r\n https://a.example \n\r\t ", "https://a.example"},
        {"no-break space, line separator, ideographic space", "\u00A0\u2028https://a.example\u3000\u2029",
         "https://a.example"},
        {"next line and en quad", "\u0085\u2000x\u200A", "x"},
        {"inner blanks stay", "  a b  ", "a b"},
        {"zero-width space is not white space", "\u200Bx\u200B", "\u200Bx\u200B"},
        {"only white space", " \u00A0\n", ""},
        {"invalid UTF-8 is kept", " \xFF\xFE ", "\xFF\xFE"},
        {"empty", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::trimmed(c.in), c.out) << c.name;
}

TEST(Text, NamesAndExtensionsComeFromTheLastPathComponent)
{
    EXPECT_EQ(text::lastPathComponent("/home/ann/report.pdf"), "report.pdf");
    EXPECT_EQ(text::lastPathComponent("report.pdf"), "report.pdf");
    EXPECT_EQ(text::pathExtension("/home/ann.v2/archive.tar.gz"), "gz");
    EXPECT_EQ(text::pathExtension("/home/ann.v2/README"), "");
}

TEST(Mime, IsGuessedFromTheLowerCasedExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a.pdf", "application/pdf"},
        {"A.PDF", "application/pdf"},
        {"photo.PNG", "image/png"},
        {"photo.jpg", "image/jpeg"},
        {"photo.JPEG", "image/jpeg"},
        {"anim.gif", "image/gif"},
        {"bundle.zip", "application/zip"},
        {"letter.doc", "application/msword"},
        {"letter.docx", "application/msword"},
        {"sheet.xls", "application/vnd.ms-excel"},
        {"sheet.xlsx", "application/vnd.ms-excel"},
        {"notes.txt", "text/plain"},
        {"table.csv", "text/csv"},
        {"backup.tar.gz", "application/octet-stream"},
        {"Makefile", "application/octet-stream"},
        {"/dir.pdf/noextension", "application/octet-stream"},
        {"trailingdot.", "application/octet-stream"},
    };
    for (const auto& [path, type] : cases)
        EXPECT_EQ(guessMime(path), type) << path;
}

// The programs take the user's locale for the C library's case mapping, where a Turkish one has no "i" for an
// "I" (its own "ı" in ISO-8859-9, and the "I" left as it is in UTF-8): an extension is still one in ASCII.
TEST(Mime, IsTheSameInATurkishLocale)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"tr_TR.UTF-8", "tr_TR.ISO-8859-9"}) {
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale << " (locales-all)";
        EXPECT_EQ(guessMime("ANIM.GIF"), std::string_view("image/gif")) << locale;
        EXPECT_EQ(guessMime("Bundle.ZIP"), std::string_view("application/zip")) << locale;
    }
    std::setlocale(LC_ALL, before.c_str());
}

TEST(FileSize, IsZeroForAMissingPathAndFollowsSymbolicLinks)
{
    TempDir dir;
    const std::string file = dir.writePattern("data.bin", 12345, 1);
    const auto link = dir.path() / "link.bin";
    std::filesystem::create_symlink(file, link);

    EXPECT_EQ(fileSize(file), 12345);
    EXPECT_EQ(fileSize(link.string()), 12345);
    EXPECT_EQ(fileSize((dir.path() / "missing").string()), 0);
}

TEST(Construction, TrimsTheServerButNotTheKey)
{
    const struct {
        std::string server;
        std::string stored;
    } cases[] = {
        {" \n https://quillane.example// \t", "https://quillane.example"},
        {"https://quillane.example/base/", "https://quillane.example/base"},
        {"///", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        QuillaneClient client(c.server, "  key with blanks ");
        EXPECT_EQ(client.server(), c.stored) << c.server;
        EXPECT_EQ(client.apiKey(), "  key with blanks ");
    }
}

TEST(ServerAddress, AcceptsHttpsAndLoopbackHttpOnly)
{
    const std::string invalid = "The server address is not a valid web address.";
    const std::string needsTls = "Use an https:// server address: the API key is never sent unencrypted.";
    const struct {
        const char* address;
        std::string error; // empty: accepted
    } cases[] = {
        {"https://quillane.com", ""},
        {"https://files.example:8443/base", ""},
        {"HTTPS://QUILLANE.COM", ""},
        {"http://localhost:8765", ""},
        {"http://LOCALHOST", ""},
        {"http://127.0.0.1:8765", ""},
        {"http://127.200.1.9", ""},
        {"http://[::1]:8765", ""},
        {"", invalid},
        {"quillane.com", invalid},
        {"https://", invalid},
        {"https://exa mple.com", invalid},
        {"file:///etc/passwd", invalid},
        {"ftp://files.example", invalid},
        {"gopher://files.example", invalid},
        {"javascript:alert(1)", invalid},
        {"https://quillane.com\r\nX-Injected: 1", invalid},
        {"https://quillane.com/?x", invalid},
        {"https://quillane.com/#x", invalid},
        {"https://quillane.com?", invalid},
        {"https://files.example/base#", invalid},
        {"http://127.0.0.1:8765/?key=1", invalid},
        {"https://user:p#ss@quillane.com", invalid},
        {"http://quillane.com", needsTls},
        {"http://10.0.0.7", needsTls},
        {"http://128.0.0.1", needsTls},
        {"http://[::2]", needsTls},
        {"http://localhost.attacker.example", needsTls},
        {"http://localhost.:8765", needsTls},
        {"http://127.0.0.1.attacker.example", needsTls},
    };
    for (const auto& c : cases) {
        if (c.error.empty()) {
            EXPECT_NO_THROW(checkServerAddress(c.address)) << c.address;
        } else {
            expectError<ServerAddressError>([&] { checkServerAddress(c.address); }, c.error);
        }
    }
}

TEST(ApiKey, WithControlCharactersIsRefused)
{
    const std::string refused = "The API key contains characters that are not allowed.";
    for (const std::string& key : {std::string("abc\r\nX-Injected: 1"), std::string("abc\n"), std::string("a\0b", 3),
                                   std::string("tab\there"), std::string("del\x7F")}) {
        expectError<ApiKeyError>([&] { checkApiKey(key); }, refused);
    }
    EXPECT_NO_THROW(checkApiKey("qk_live_7d1f0c"));
    EXPECT_NO_THROW(checkApiKey(" spaces and \u00FCml\u00E4uts "));
}

} // namespace
} // namespace quillane::test
