// The real quillane program: it takes no arguments, and closing its window in the middle of a send ends it
// at once and cleanly.
#include "settings/store.h"
#include "uisupport/appprocess.h"
#include "uisupport/sendfixture.h"

#include <QFile>
#include <QUrl>
#include <chrono>
#include <gtest/gtest.h>

namespace quillane {
namespace {

using namespace test;

TEST(App, ClosingTheWindowDuringASendEndsTheAppCleanly)
{
    // The service holds the first request far longer than the test may run: an app that waited for
    // the send to finish would never exit, and the bounded wait below would fail.
    LoopbackServer server([](const RecordedRequest& request) {
        ScriptedResponse held = answerAsTheService(request);
        held.delay = std::chrono::minutes(10);
        return held;
    });
    const TempDir dir;
    const std::string file = dir.writePattern("big.bin", 1 << 20, 3);
    // The app runs in this test's own D-Bus session and settings folder, so it finds these.
    SystemSettings().setApiKey(QStringLiteral("qk_live_1"));
    SystemSettings().setServer(QString::fromStdString(server.baseUrl()));

    AppProcess app(QStringLiteral(QUILLANE_APP_PROGRAM));
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().err();
    ASSERT_EQ(app.command(QStringLiteral("drop ") + QString::fromStdString(file)), QStringLiteral("dropped"));
    ASSERT_EQ(app.command(QStringLiteral("click sendButton")), QStringLiteral("clicked"));
    ASSERT_TRUE(waitFor([&] { return !server.requests().empty(); })) << "the send did not reach the service";
    EXPECT_EQ(server.requests().front().header("Authorization"), "Bearer qk_live_1");

    ASSERT_EQ(app.command(QStringLiteral("close")), QStringLiteral("closing"));
    ASSERT_TRUE(app.process().waitForEnd(std::chrono::seconds(30))) << "the app did not end";
    const QString errors = QString::fromStdString(app.process().err());
    EXPECT_EQ(app.process().signal(), 0) << errors.toStdString();
    EXPECT_EQ(app.process().exitCode(), 0) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QLatin1String("terminate"))) << errors.toStdString();
    EXPECT_EQ(server.requests().size(), 1) << "nothing more was sent";
}

// The shared objects a running program has mapped, as one text.
QByteArray mappedLibraries(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

// The window comes with the stored key and server filled in, but without what only a send needs: libcurl
// and the libraries it links come with the first send, and the key is read without libsecret where the
// keychain is the Secret Service (a session of no particular desktop, as here).
TEST(App, StartsWithTheStoredSettingsAndLeavesNetworkingToTheFirstSend)
{
    LoopbackServer server([](const RecordedRequest& request) { return answerAsTheService(request); });
    const TempDir dir;
    const std::string file = dir.write("notes.txt", "notes");
    const QString key = QStringLiteral("qk_live_start");
    SystemSettings().setApiKey(key);
    SystemSettings().setServer(QString::fromStdString(server.baseUrl()));

    // Empty, as if unset: no desktop that would make QtKeychain keep the key elsewhere.
    AppProcess app(QStringLiteral(QUILLANE_APP_PROGRAM), {},
                   {QStringLiteral("XDG_CURRENT_DESKTOP="), QStringLiteral("DESKTOP_SESSION="),
                    QStringLiteral("GNOME_DESKTOP_SESSION_ID="), QStringLiteral("KDE_FULL_SESSION="),
                    QStringLiteral("KDE_SESSION_VERSION="), QStringLiteral("QTKEYCHAIN_BACKEND=")});
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().err();
    EXPECT_EQ(app.command(QStringLiteral("text keyField")), key);
    EXPECT_EQ(app.command(QStringLiteral("text serverField")).toStdString(), server.baseUrl());
    const QByteArray atStart = mappedLibraries(app.process().pid());
    ASSERT_TRUE(atStart.contains("libQt6Widgets.so")) << "the maps were not read";
    EXPECT_FALSE(atStart.contains("libcurl")) << "libcurl was loaded for a window that has sent nothing";
    EXPECT_FALSE(atStart.contains("libsecret-1.so")) << "the key was read through libsecret";

    ASSERT_EQ(app.command(QStringLiteral("drop ") + QString::fromStdString(file)), QStringLiteral("dropped"));
    ASSERT_EQ(app.command(QStringLiteral("click sendButton")), QStringLiteral("clicked"));
    ASSERT_TRUE(waitFor([&] {
        const auto requests = server.requests();
        return !requests.empty() && requests.back().target == "/quillane/api/v1/transfers";
    })) << "the send did not reach the service";
    EXPECT_TRUE(mappedLibraries(app.process().pid()).contains("libcurl")) << "the send went without libcurl?";
}

// Neither a file nor an option, Qt's own included: the window opens as it always does.
TEST(App, IgnoresEveryArgument)
{
    const TempDir dir;
    const QString file = QString::fromStdString(dir.write("report.pdf", "%PDF-1.4"));
    AppProcess app(QStringLiteral(QUILLANE_APP_PROGRAM),
                   {file, QUrl::fromLocalFile(file).toString(), QStringLiteral("--help"), QStringLiteral("--version"),
                    QStringLiteral("-qwindowtitle"), QStringLiteral("Other"), QStringLiteral("-style"),
                    QStringLiteral("windows"), QStringLiteral("--"), file});
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().err();
    EXPECT_EQ(app.command(QStringLiteral("text dropLabel")).toStdString(), "Drop files here  (or click to choose)");
    // The files are not taken; the status line says where they are sent from.
    EXPECT_EQ(app.command(QStringLiteral("text statusLabel")).toStdString(),
              "Files are sent with “Send with Quillane” in the file manager's menu.");
    EXPECT_EQ(app.command(QStringLiteral("text mainWindow")).toStdString(), "Quillane — secure send");
    const QString errors = QString::fromStdString(app.process().err());
    EXPECT_FALSE(errors.contains(QLatin1String("Usage")) || errors.contains(QLatin1String("1.0")))
        << errors.toStdString();

    // Options alone name no file: nothing is said.
    AppProcess plain(QStringLiteral(QUILLANE_APP_PROGRAM), {QStringLiteral("--help"), QStringLiteral("--version")});
    ASSERT_EQ(plain.nextLine(), QStringLiteral("ready")) << plain.process().err();
    EXPECT_EQ(plain.command(QStringLiteral("text statusLabel")).toStdString(), "");
}

} // namespace
} // namespace quillane
