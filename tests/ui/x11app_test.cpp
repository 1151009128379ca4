// The real quillane program on an X desktop of its own (Xvfb and openbox, no clipboard manager): the link copied
// from the window stays on the clipboard after the window closes, served by the program until another one
// takes the clipboard, and without a link copied, closing the window ends the program at once; the desktop's
// theme does not change the window's font.
#include "settings/store.h"
#include "uisupport/appprocess.h"
#include "uisupport/sendfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <gtest/gtest.h>

namespace quillane {
namespace {

using namespace test;

TEST(OnX11, TheCopiedLinkOutlivesTheWindowUntilAnotherProgramTakesTheClipboard)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    LoopbackServer server([](const RecordedRequest& request) { return answerAsTheService(request); });
    const TempDir dir;
    const std::string file = dir.write("a.txt", "alpha");
    SystemSettings().setApiKey(QStringLiteral("qk_live_1"));
    SystemSettings().setServer(QString::fromStdString(server.baseUrl()));

    for (const bool copied : {true, false}) {
        SCOPED_TRACE(copied ? "Copy pressed" : "nothing copied");
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        AppProcess app(QStringLiteral(QUILLANE_APP_PROGRAM), {}, {QStringLiteral("QT_QPA_PLATFORM=xcb")});
        ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().err();
        ASSERT_EQ(app.command(QStringLiteral("drop ") + QString::fromStdString(file)), QStringLiteral("dropped"));
        ASSERT_EQ(app.command(QStringLiteral("click sendButton")), QStringLiteral("clicked"));
        QString link;
        ASSERT_TRUE(waitFor([&] {
            link = app.command(QStringLiteral("text resultField"));
            return link.startsWith(QLatin1String("http"));
        }));
        if (copied) {
            ASSERT_EQ(app.command(QStringLiteral("click copyButton")), QStringLiteral("clicked"));
        }
        ASSERT_EQ(app.command(QStringLiteral("close")), QStringLiteral("closing"));

        if (!copied) {
            EXPECT_TRUE(app.process().waitForEnd(std::chrono::seconds(10))) << "the program stayed with nothing to keep";
            continue;
        }
        EXPECT_FALSE(app.process().waitForEnd(std::chrono::seconds(1))) << "the program ended with the link on the clipboard";
        EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::clipboard()->text() == link; }, 30000))
            << "pasted: " << QGuiApplication::clipboard()->text().toStdString();
        // The X server ignores a claim older than the owner's own: this process's last X time is from its start
        // unless something new reached it, as a window being mapped does (a user's copy comes with a key or
        // click event of its own).
        QWindow fresh;
        fresh.resize(40, 40);
        fresh.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh, 30000));
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        EXPECT_TRUE(app.process().waitForEnd(std::chrono::seconds(10))) << "the program outlived its clipboard";
        EXPECT_EQ(app.process().exitCode(), 0) << app.process().err();
    }
}

// The desktop's own theme (GNOME's, KDE's) would give the controls its larger font, which the window's fixed
// frames are not laid out for: every desktop gets the one font of the frames' design, and every text fits.
TEST(OnX11, EveryDesktopGetsTheFontTheFramesAreLaidOutFor)
{
    const auto fontsOn = [](const QStringList& desktop) {
        AppProcess app(QStringLiteral(QUILLANE_APP_PROGRAM), {}, QStringList(desktop) << QStringLiteral("QT_QPA_PLATFORM=xcb"));
        EXPECT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().err();
        EXPECT_EQ(app.command(QStringLiteral("cut")).toStdString(), "none") << desktop.join(u' ').toStdString();
        QStringList fonts;
        for (const char* control : {"keyField", "drop", "sendButton", "statusLabel", "copyButton"})
            fonts << QLatin1String(control) + QLatin1Char(' ') + app.command(QStringLiteral("font ") + QLatin1String(control));
        return fonts.join(QLatin1Char('\n')).toStdString();
    };
    const std::string plain = fontsOn({QStringLiteral("XDG_CURRENT_DESKTOP=")});
    for (const QStringList& desktop :
         {QStringList{QStringLiteral("XDG_CURRENT_DESKTOP=GNOME")},
          QStringList{QStringLiteral("XDG_CURRENT_DESKTOP=KDE"), QStringLiteral("KDE_SESSION_VERSION=5")}})
        EXPECT_EQ(fontsOn(desktop), plain) << desktop.join(u' ').toStdString();
}

} // namespace
} // namespace quillane
