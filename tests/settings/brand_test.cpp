// The brand values that other parts rely on: the default server and the version.
#include "settings/brand.h"
#include "support.h"

#include <QUrl>
#include <gtest/gtest.h>

using namespace quillane;

namespace {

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
