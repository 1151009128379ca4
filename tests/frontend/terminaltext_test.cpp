// Help laid out for a terminal's width: paragraphs and entries joined and broken anew, between words (Korean's
// too), and in Japanese and Chinese between characters but not inside a term.
#include "frontend/terminaltext.h"

#include <gtest/gtest.h>

namespace quillane::frontend {
namespace {

TEST(TerminalText, ParagraphsBreakBetweenWordsAndTermsOnlyWhereNothingElseFits)
{
    const struct {
        const char* name;
        const char* paragraph;
        int width;
        const char* lines;
    } cases[] = {
        {"words", "one two three four", 9, "one two\nthree\nfour"},
        {"a word wider than the line is cut", "abcdefghij xy", 4, "abcd\nefgh\nij\nxy"},
        {"a hyphen is no place to break", "see --password-file here", 18, "see\n--password-file\nhere"},
        {"katakana stay together", "不正なサーバーアドレス", 20, "不正な\nサーバーアドレス"},
        {"kana stay with the ideograph they end", "標準出力に表示します", 14, "標準出力に\n表示します"},
        {"a number stays with its counter", "ごとに 1 行", 10, "ごとに\n1 行"},
        {"ideographs break where nothing else fits", "服务器地址无效服务器地址无效", 10,
         "服务器地址\n无效服务器\n地址无效"},
        {"after punctuation", "服务器地址无效，要求输入的密码", 20, "服务器地址无效，\n要求输入的密码"},
        {"no wider than the line when it fits", "一 two", 80, "一 two"},
        {"Korean between its words", "파일과 단계마다 한 줄씩", 16, "파일과 단계마다\n한 줄씩"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(brokenIntoLines(QString::fromUtf8(c.paragraph), c.width).toStdString(), c.lines) << c.name;
}

TEST(TerminalText, HelpKeepsItsEntriesColumnsAndJoinsWideLinesWithNothingBetween)
{
    const struct {
        const char* name;
        const char* help;
        int width;
        const char* laidOut;
    } cases[] = {
        {"paragraphs and entries",
         "The link goes to standard output,\nprogress to standard error.\n\nExit codes:\n  0    sent\n"
         "  2    usage: an unknown option, no file\n       given\n",
         30,
         "The link goes to standard\noutput, progress to standard\nerror.\n\nExit codes:\n  0    sent\n"
         "  2    usage: an unknown\n       option, no file given\n"},
        {"options, wider than written",
         "  -h, --help          Show this help\n  --files0-from=FILE  Take the files named in FILE too, each\n"
         "                      name ended by a NUL byte\n",
         100,
         "  -h, --help          Show this help\n"
         "  --files0-from=FILE  Take the files named in FILE too, each name ended by a NUL byte\n"},
        {"wide lines joined with nothing, a Latin word with a space",
         "不正なサーバー\nアドレス、そうでなければ\nQuillane の項目\n", 80,
         "不正なサーバーアドレス、そうでなければ Quillane の項目\n"},
        {"Korean lines joined with a space", "다시 그리는\n한 줄로\n", 80, "다시 그리는 한 줄로\n"},
        {"a terminal narrower than an entry's column keeps some room", "  0    sent a b\n", 10, "  0    sent a b\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(laidOutHelp(QString::fromUtf8(c.help), c.width).toStdString(), c.laidOut) << c.name;
}

} // namespace
} // namespace quillane::frontend
