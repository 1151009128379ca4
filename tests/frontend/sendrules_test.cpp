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
        {"a key that is the mask itself", "\u2022\u2022\u2022\u2022", "Key \u2022\u2022\u2022\u2022 is unknown.",
         "Key \u2022\u2022\u2022\u2022 is unknown."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutKey(c.message, c.key), c.shown) << c.name;
}

TEST(ShowsNothing, OnlyWhiteSpaceControlAndFormatCharacters)
{
    EXPECT_TRUE(showsNothing(QString()));
    EXPECT_TRUE(showsNothing(QStringLiteral(" \t\n\u00a0\u2028\u200b\u202e\u0007")));
    EXPECT_FALSE(showsNothing(QStringLiteral(" . ")));
}

} // namespace
} // namespace quillane::frontend
