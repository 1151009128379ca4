// The rules the window and quillane-send share: the key kept out of what they show, a blank failure.
#include "frontend/sendrules.h"

#include <gtest/gtest.h>

namespace quillane::frontend {
namespace {

TEST(WithoutKey, HidesEveryCopyOfAKeyOfFourCharactersOrMore)
{
    const struct {
        const char* name;
        std::string key;
        std::string message;
        std::string shown;
    } cases[] = {
        {"twice", "qk_9f", "qk_9f refused (qk_9f)", "\u2022\u2022\u2022\u2022 refused (\u2022\u2022\u2022\u2022)"},
        {"three characters stay", "abc", "abc is short", "abc is short"},
        {"four characters of two bytes each", "\u00e9\u00e9\u00e9\u00e9", "key \u00e9\u00e9\u00e9\u00e9",
         "key \u2022\u2022\u2022\u2022"},
        {"three characters of two bytes each stay", "\u00e9\u00e9\u00e9", "key \u00e9\u00e9\u00e9",
         "key \u00e9\u00e9\u00e9"},
        {"a zero-width space inside", "qk_live_7d1f", "refused: qk_live\u200B_7d1f.", "refused: \u2022\u2022\u2022\u2022."},
        {"a word joiner and a soft hyphen inside", "qk_live_7d1f", "qk_\u2060live_\u00AD7d1f!",
         "\u2022\u2022\u2022\u2022!"},
        {"two adjacent copies of a key longer than the mask", "qk_9f0c", "qk_9f0cqk_9f0c",
         "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022"},
        {"bytes that are not UTF-8 stay", "qk_9f", "caf\xE9 qk_9f \xFF", "caf\xE9 \u2022\u2022\u2022\u2022 \xFF"},
        {"a key of format characters alone", "\u200B\u200B\u200B\u200B", "a\u200B\u200B\u200B\u200Bb",
         "a\u200B\u200B\u200B\u200Bb"},
        {"a key that is the mask itself", "\u2022\u2022\u2022\u2022", "Key \u2022\u2022\u2022\u2022 is unknown.",
         "Key \u2022\u2022\u2022\u2022 is unknown."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutKey(c.message, c.key), c.shown) << c.name;
}

TEST(CutLongMessage, AfterThreeHundredCharactersWithAnEllipsis)
{
    const QString threeHundred = QString(299, QLatin1Char('x')) + QStringLiteral("\U0001F4C4");
    EXPECT_EQ(cutLongMessage(threeHundred), threeHundred) << "characters, not UTF-16 units";
    EXPECT_EQ(cutLongMessage(threeHundred + QStringLiteral("y")), threeHundred + QStringLiteral("\u2026"));
}

TEST(ShowsNothing, OnlyWhiteSpaceControlAndFormatCharacters)
{
    EXPECT_TRUE(showsNothing(QString()));
    EXPECT_TRUE(showsNothing(QStringLiteral(" \t\n\u00a0\u2028\u200b\u202e\u0007")));
    EXPECT_FALSE(showsNothing(QStringLiteral(" . ")));
}

} // namespace
} // namespace quillane::frontend
