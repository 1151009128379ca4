// The brand values that other parts rely on: colours, the default server and the version.
#include "settings/brand.h"
#include "support.h"

#include <QColor>
#include <QUrl>
#include <gtest/gtest.h>

using namespace quillane;
using quillane::test::RowName;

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
                         testing::Values(ColourCase{"Accent", &Brand::accent, 242, 80, 34},
                                         ColourCase{"Ink", &Brand::ink, 31, 42, 82}),
                         RowName());

// Request paths are appended to it, so it must be a bare HTTPS origin.
TEST(SettingsBrand, DefaultServerIsAnHttpsOrigin)
{
    const QString text = QString::fromLatin1(Brand::defaultServer);
    const QUrl url(text, QUrl::StrictMode);
    ASSERT_TRUE(url.isValid()) << url.errorString().toStdString();
    EXPECT_EQ(url.scheme(), QStringLiteral("https"));
    EXPECT_FALSE(url.host().isEmpty());
    EXPECT_TRUE(url.path().isEmpty()) << "no path, not even a trailing slash";
    EXPECT_FALSE(url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty());
    EXPECT_EQ(url.toString(), text);
}

TEST(SettingsBrand, VersionIsTheBuildsVersion)
{
    EXPECT_STREQ(Brand::version, QUILLANE_PROJECT_VERSION);
}

} // namespace
