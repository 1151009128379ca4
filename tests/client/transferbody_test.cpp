// The transfer body written straight to text must be, byte for byte, what the JSON library wrote
// for the same request before.
#include "client/service/transferbody.h"
#include "librarybody.h"

#include <gtest/gtest.h>

namespace quillane::test {
namespace {

using Manifest = QuillaneClient::FileManifest;

std::string digest(int seed)
{
    std::string hex(64, '0');
    for (std::size_t i = 0; i < hex.size(); ++i)
        hex[i] = "0123456789abcdef"[(seed * 7 + static_cast<int>(i) * 13) % 16];
    return hex;
}

std::vector<Manifest> named(std::initializer_list<std::string> names)
{
    std::vector<Manifest> files;
    int seed = 0;
    for (const std::string& name : names)
        files.emplace_back(name, "application/octet-stream", 4096, std::vector<std::string>{digest(++seed)});
    return files;
}

std::vector<Manifest> many()
{
    std::vector<Manifest> files;
    for (int i = 0; i < 2000; ++i) {
        std::vector<std::string> chunks;
        for (int c = 0; c < i % 4; ++c)
            chunks.push_back(digest(i + c));
        files.emplace_back("file " + std::to_string(i) + (i % 2 ? ".pdf" : ".tar.gz"),
                           i % 2 ? "application/pdf" : "application/octet-stream", std::int64_t(i) << 30, chunks);
    }
    return files;
}

struct BodyCase {
    const char* name;
    std::vector<Manifest> files;
    std::string recipients, password, subject;
    std::int64_t expiryDays;
};

void PrintTo(const BodyCase& row, std::ostream* out)
{
    *out << row.name;
}

class TransferBody : public testing::TestWithParam<BodyCase> {};

TEST_P(TransferBody, IsWhatTheJsonLibraryWrote)
{
    const BodyCase& c = GetParam();
    const std::string expected = libraryBody(c.files, c.recipients, c.password, c.subject, c.expiryDays);
    // Read whole, and in pieces of any size, across the edges of what it makes at a time.
    for (const std::size_t piece : {expected.size() + 1, std::size_t(1), std::size_t(7), std::size_t(4096)}) {
        TransferBodySource source(c.files, {c.recipients, c.password, c.subject, c.expiryDays});
        EXPECT_EQ(source.size(), expected.size()) << "pieces of " << piece;
        std::string sent;
        std::string buffer(piece, '\0');
        while (const std::size_t got = source.read(std::as_writable_bytes(std::span(buffer.data(), buffer.size()))))
            sent.append(buffer.data(), got);
        EXPECT_EQ(sent, expected) << "pieces of " << piece;
    }
}

const std::vector<Manifest> one = {{"a.pdf", "application/pdf", 3, {digest(1), digest(2)}}};

INSTANTIATE_TEST_SUITE_P(
    Bodies, TransferBody,
    testing::Values(
        BodyCase{"NoOptions", one, "", "", "", 0}, BodyCase{"ExpiryZero", one, "", "", "", 0},
        BodyCase{"ExpiryNegative", one, "", "", "", -3}, BodyCase{"NoFiles", {}, "", "", "", 1},
        BodyCase{"EveryOption", one, "a@example.com,b@example.com", " pw ", "Plans", 30},
        BodyCase{"OptionsNeedingEscapes", one, "\"a\"@example.com", "p\\w\t\x01\x7f", "line\nbreak\r\f\b\x1f", 1},
        BodyCase{"NamesNeedingEscapes",
                 named({"quote\".txt", "back\\slash", "tab\tnew\nline", std::string("nul\0byte", 8), "\x01\x1f\x7f"}),
                 "", "", "", 0},
        BodyCase{"ValidUtf8Names", named({"r\xC3\xA9sum\xC3\xA9.pdf", "\xE2\x82\xAC", "\xF0\x9F\x98\x80.png"}), "", "",
                 "", 0},
        BodyCase{"NamesThatAreNotUtf8",
                 named({"\x80", "a\xFFz", "cut\xE2\x82", "\xE2(x", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                        "\xF0\x9F\x98", "\xC3\xC3\xA9", "\xE2\x82\xE2\x82\xAC"}),
                 "", "", "", 0},
        BodyCase{"EmptyNameAndNoChunks", {{"", "text/plain", 0, std::vector<std::string>{}}}, "", "", "", 0},
        BodyCase{
            "LargeAndNegativeSizes",
            {{"big", "application/zip", std::int64_t(1) << 62, {digest(3)}}, {"odd", "image/png", -1, {digest(4)}}},
            "",
            "",
            "",
            9},
        BodyCase{"ManyFiles", many(), "x@example.com", "", "Many", 14}),
    [](const testing::TestParamInfo<BodyCase>& row) { return row.param.name; });

TEST(FileManifest, KeepsItsDigestsAsGivenAndRefusesOthers)
{
    const Manifest file("a.txt", "text/plain", 5, {digest(1), digest(2)});
    EXPECT_EQ(file.chunks(), (std::vector<std::string>{digest(1), digest(2)}));
    EXPECT_EQ(file.chunkCount(), 2u);
    EXPECT_EQ(file.mime(), "text/plain");
    EXPECT_THROW(Manifest("a", "text/plain", 1, {std::string(64, 'A')}), std::invalid_argument) << "upper case";
    EXPECT_THROW(Manifest("a", "text/plain", 1, {std::string(63, 'a')}), std::invalid_argument);
    EXPECT_THROW(Manifest("a", "text/html", 1, std::vector<std::string>{}), std::invalid_argument)
        << "not a type the client announces";
}

} // namespace
} // namespace quillane::test
