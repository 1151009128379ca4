// The brand values that other parts rely on: the default server.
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

// Brand::version is not compared here with the build's version: it is made from PROJECT_VERSION itself
// (version.h.in), so nothing here could tell them apart. A wrong version is caught where it shows, by the
// package's checks (tests/package): package_start compares the programs' --version with the package's
// version, and package_metadata the newest entries of the Debian changelog and of the metainfo's releases,
// both written by hand.

} // namespace
