// The real programs started as a launcher starts them: the launcher's token reaches the window's first
// activation, where Qt's Wayland plugin reads it, the X11 plugin still finds DESKTOP_STARTUP_ID, and no
// program that the app starts afterwards gets either.
#include "uisupport/appprocess.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

namespace quillane {
namespace {

using namespace test;

struct Launch {
    const char* name;
    QString waylandToken; // XDG_ACTIVATION_TOKEN as given; "(unset)" for none
    QString startupId;    // DESKTOP_STARTUP_ID as given; "(unset)" for none
    QString activationSees;
};

void PrintTo(const Launch& l, std::ostream* out)
{
    *out << l.name;
}

const QString unset = QStringLiteral("(unset)");

class Launches : public ::testing::TestWithParam<Launch> {};

TEST_P(Launches, TheLaunchersTokenGoesToTheWindowAndNoFurther)
{
    const Launch& l = GetParam();
    for (const char* program : {QUILLANE_APP_PROGRAM, QUILLANE_SHARE_PROGRAM}) {
        SCOPED_TRACE(program);
        QStringList environment{QStringLiteral("QUILLANE_TEST_DRIVER_EVENTS_AT_ONCE=1")};
        QStringList unsetNames;
        for (const auto& [name, value] : {std::pair{QStringLiteral("XDG_ACTIVATION_TOKEN"), l.waylandToken},
                                          std::pair{QStringLiteral("DESKTOP_STARTUP_ID"), l.startupId}}) {
            if (value == unset)
                unsetNames << name;
            else
                environment << name + QLatin1Char('=') + value;
        }
        AppProcess app(QString::fromUtf8(program), {}, environment, unsetNames);
        ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().err();
        EXPECT_EQ(app.command(QStringLiteral("activation")), l.activationSees);
        // Qt's X11 plugin reads it for startup notification as it starts, and takes it away itself.
        EXPECT_EQ(app.command(QStringLiteral("atstart DESKTOP_STARTUP_ID")),
                  l.startupId.isEmpty() ? QStringLiteral("(empty)") : l.startupId);
        EXPECT_EQ(app.command(QStringLiteral("environment XDG_ACTIVATION_TOKEN")), unset);
        EXPECT_EQ(app.command(QStringLiteral("environment DESKTOP_STARTUP_ID")), unset);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Start, Launches,
    ::testing::Values(
        // GNOME Shell.
        Launch{"StartupIdAlone", unset, QStringLiteral("shell-42"), QStringLiteral("shell-42")},
        Launch{"EmptyWaylandToken", QString(), QStringLiteral("shell-43"), QStringLiteral("shell-43")},
        Launch{"WaylandTokenFirst", QStringLiteral("compositor-7"), QStringLiteral("x11-7"),
               QStringLiteral("compositor-7")},
        Launch{"WaylandTokenAlone", QStringLiteral("compositor-8"), unset, QStringLiteral("compositor-8")},
        // A terminal's start.
        Launch{"Neither", unset, unset, unset}),
    [](const ::testing::TestParamInfo<Launch>& row) { return std::string(row.param.name); });

} // namespace
} // namespace quillane
