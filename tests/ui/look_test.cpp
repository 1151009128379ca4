// The brand colours, as the window's look keeps them.
#include "ui/look.h"

#include <QColor>
#include <gtest/gtest.h>
#include <string>

using namespace quillane;

namespace {

struct ColourCase {
    const char* name;
    const QColor& (*colour)();
    int red, green, blue;
};

void PrintTo(const ColourCase& row, std::ostream* os)
{
    *os << row.name;
}

class SettingsBrandColour : public testing::TestWithParam<ColourCase> {};

TEST_P(SettingsBrandColour, HasItsComponentsAndIsOneSharedObject)
{
    const ColourCase& c = GetParam();
    const QColor& colour = c.colour();
    EXPECT_EQ(colour, colour.toRgb()) << "an RGB colour, not another colour model";
    // Exactly n/255 in QColor's 16-bit channels, where n/255 is n * 257 / 65535.
    const QRgba64 exact = colour.rgba64();
    EXPECT_EQ(exact.red(), c.red * 257);
    EXPECT_EQ(exact.green(), c.green * 257);
    EXPECT_EQ(exact.blue(), c.blue * 257);
    EXPECT_EQ(exact.alpha(), 65535);
    EXPECT_EQ(&c.colour(), &colour);
}

INSTANTIATE_TEST_SUITE_P(Colours, SettingsBrandColour,
                         testing::Values(ColourCase{"Accent", &Look::accent, 242, 80, 34},
                                         ColourCase{"Ink", &Look::ink, 31, 42, 82}),
                         [](const testing::TestParamInfo<ColourCase>& row) { return std::string(row.param.name); });

} // namespace
