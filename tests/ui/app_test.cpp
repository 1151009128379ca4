// The real quillane program: it takes no arguments, and closing its window in the middle of a send ends it
// at once and cleanly.
#include "appprocess.h"
#include "sendfixture.h"
#include "settings/store.h"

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
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().readAllStandardError().toStdString();
    ASSERT_EQ(app.command(QStringLiteral("drop ") + QString::fromStdString(file)), QStringLiteral("dropped"));
    ASSERT_EQ(app.command(QStringLiteral("click sendButton")), QStringLiteral("clicked"));
    ASSERT_TRUE(waitFor([&] { return !server.requests().empty(); })) << "the send did not reach the service";
    EXPECT_EQ(server.requests().front().header("Authorization"), "Bearer qk_live_1");

    ASSERT_EQ(app.command(QStringLiteral("close")), QStringLiteral("closing"));
    ASSERT_TRUE(app.process().waitForFinished(30000)) << "the app did not end";
    const QString errors = QString::fromUtf8(app.process().readAllStandardError());
    EXPECT_EQ(app.process().exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(app.process().exitCode(), 0) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QLatin1String("terminate"))) << errors.toStdString();
    EXPECT_EQ(server.requests().size(), 1) << "nothing more was sent";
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
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().readAllStandardError().toStdString();
    EXPECT_EQ(app.command(QStringLiteral("text dropLabel")).toStdString(), "Drop files here  (or click to choose)");
    EXPECT_EQ(app.command(QStringLiteral("text statusLabel")).toStdString(), "");
    EXPECT_EQ(app.command(QStringLiteral("text mainWindow")).toStdString(), "Quillane — secure send");
    const QString errors = QString::fromUtf8(app.process().readAllStandardError());
    EXPECT_FALSE(errors.contains(QLatin1String("Usage")) || errors.contains(QLatin1String("1.0")))
        << errors.toStdString();
}

} // namespace
} // namespace quillane
