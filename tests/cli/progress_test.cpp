// The progress line of quillane-send, drawn for a terminal of a given width.
#include "cli/progress.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace quillane::cli {
namespace {

constexpr std::int64_t mebibyte = 1024 * 1024;

// Code points: a column each for the names used here.
std::size_t columnsOf(const std::string& text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

ProgressState uploading(std::string name)
{
    ProgressState state;
    state.phase = ProgressState::Phase::Uploading;
    state.name = std::move(name);
    state.fileNumber = 10;
    state.fileCount = 12;
    state.done = 512 * mebibyte;
    state.total = 1536 * mebibyte;
    state.rate = 12.3 * static_cast<double>(mebibyte);
    return state;
}

TEST(ProgressLine, ANarrowTerminalLosesTheNameBeforeThePercentAndTheTimeLeft)
{
    const std::string name = "quarterly-figures-final-version-2-approved.xlsx";
    for (const int width : {80, 60}) {
        SCOPED_TRACE(width);
        const std::string line = progressLine(uploading(name), width);
        EXPECT_LE(columnsOf(line), static_cast<std::size_t>(width - 1)) << line;
        EXPECT_TRUE(line.starts_with("Uploading 10/12 ")) << line;
        EXPECT_NE(line.find(" 33%"), std::string::npos) << line;
        EXPECT_NE(line.find("12.3 MiB/s"), std::string::npos) << line;
        EXPECT_TRUE(line.ends_with("1:23 left")) << line;
        EXPECT_EQ(line.find(name), std::string::npos) << line;
    }
    const std::string wide = progressLine(uploading(name), 160);
    EXPECT_NE(wide.find("Uploading 10/12 " + name + " ["), std::string::npos) << wide;
    EXPECT_TRUE(wide.ends_with("1:23 left")) << wide;
}

// Columns as a terminal draws them: two for a wide character of the East Asian scripts.
std::size_t displayColumns(const std::string& text)
{
    std::size_t total = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80)
            continue;
        // The names below are ASCII and U+3000 to U+9FFF (three bytes, led by 0xE3 to 0xE9).
        total += byte >= 0xE3 && byte <= 0xE9 ? 2 : 1;
    }
    return total;
}

TEST(ProgressLine, WideCharactersTakeTwoColumns)
{
    const std::string name = "\u5E74\u5EA6\u5831\u544A\u66F8-\u6700\u7D42\u7248-\u3059\u3079\u3066\u306E\u56F3"
                             "\u8868\u3068\u8CC7\u6599.xlsx"; // 年度報告書-最終版-すべての図表と資料.xlsx
    for (const int width : {80, 60}) {
        SCOPED_TRACE(width);
        const std::string line = progressLine(uploading(name), width);
        EXPECT_LE(displayColumns(line), static_cast<std::size_t>(width - 1)) << line;
        EXPECT_TRUE(line.starts_with("Uploading 10/12 \u5E74")) << line;
        EXPECT_TRUE(line.ends_with("1:23 left")) << line;
    }
}

TEST(ProgressLine, WhileAFileIsHashedThePercentIsThatFilesHashing)
{
    ProgressState state;
    state.phase = ProgressState::Phase::Reading;
    state.name = "big.bin";
    state.fileNumber = 1;
    state.fileCount = 2;
    state.total = 36 * mebibyte;
    state.hashed = 9 * mebibyte;
    state.fileSize = 18 * mebibyte;
    EXPECT_EQ(progressLine(state, 100), "Reading 1/2 big.bin [....................]  50%  hashed 9.0 MiB of 18.0 MiB");
}

TEST(ProgressLine, ThePercentStaysWithinNoneAndAll)
{
    // A file that grew after the sizes were taken makes the bytes done pass the total.
    ProgressState grown = uploading("log.txt");
    grown.done = 2 * grown.total;
    EXPECT_NE(progressLine(grown, 160).find("[####################] 100%"), std::string::npos)
        << progressLine(grown, 160);
    ProgressState hashedMore;
    hashedMore.name = "log.txt";
    hashedMore.hashed = 12 * mebibyte;
    hashedMore.fileSize = 6 * mebibyte;
    EXPECT_NE(progressLine(hashedMore, 160).find("] 100%  hashed 12.0 MiB of 6.0 MiB"), std::string::npos)
        << progressLine(hashedMore, 160);
    // Nothing to send at all: no division by zero, no "nan".
    ProgressState empty;
    empty.name = "empty.txt";
    EXPECT_NE(progressLine(empty, 160).find("[....................]   0%"), std::string::npos)
        << progressLine(empty, 160);
}

// The plain lines and the stop that waits for the link go by each report's phase and file, not by its
// words, which here are another language's.
TEST(ProgressDisplay, GoesByThePhaseAndTheFileNotTheWords)
{
    using Phase = QuillaneClient::Phase;
    const struct {
        QuillaneClient::Report report;
        const char* line; // none: the same phase of the same file
        bool transferRequestFollows;
    } cases[] = {
        {{0, 15, Phase::Reading, 0, "a.pdf", "Lecture de a.pdf"}, "Reading 1/3 a.pdf", false},
        {{6, 15, Phase::Uploading, 0, "a.pdf", "Envoi de a.pdf"}, "Uploading 1/3 a.pdf", false},
        {{10, 15, Phase::Uploading, 0, "a.pdf", "Envoi de a.pdf"}, nullptr, false},
        {{10, 15, Phase::Reading, 1, "empty.txt", "Lecture de empty.txt"}, "Reading 2/3 empty.txt", false},
        {{10, 15, Phase::Reading, 2, "b.txt", "Lecture de b.txt"}, "Reading 3/3 b.txt", false},
        {{15, 15, Phase::Uploading, 2, "b.txt", "Envoi de b.txt"}, "Uploading 3/3 b.txt", false},
        {{15, 15, Phase::CreatingLink, 3, "", "Cr\u00E9ation du lien s\u00E9curis\u00E9"},
         "Creating secure link",
         true},
    };
    char* written = nullptr;
    std::size_t size = 0;
    std::FILE* out = ::open_memstream(&written, &size);
    ASSERT_NE(out, nullptr);
    std::string expected;
    {
        ProgressDisplay display(ProgressDisplay::Mode::Lines, out, {10, 0, 5});
        for (const auto& c : cases) {
            display.report(c.report, 0);
            EXPECT_EQ(transferRequestFollows(c.report), c.transferRequestFollows) << c.report.text;
            if (c.line)
                expected += std::string(c.line) + "\n";
        }
    }
    std::fclose(out);
    const std::string lines(written, size);
    std::free(written);
    EXPECT_EQ(lines, expected);
}

} // namespace
} // namespace quillane::cli
