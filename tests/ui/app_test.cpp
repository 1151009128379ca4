// The real quillane program: closing its window in the middle of a send ends it at once and cleanly.
#include "sendfixture.h"
#include "store.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/prctl.h>

namespace quillane {
namespace {

using namespace test;

// The app under test, driven through the test-only plugin in driver/ over its standard input.
class App {
public:
    App()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(QUILLANE_TEST_PLUGINS));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("quillanetestdriver"));
        m_process.setProcessEnvironment(environment);
        // Ends with this test process however it ends, so a crashed test leaves no app behind.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_process.start(QStringLiteral(QUILLANE_APP_PROGRAM), QStringList());
    }
    ~App()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    // Waits for the next line of output the driver printed.
    QString nextLine()
    {
        for (int attempt = 0; attempt < 300 && !m_process.canReadLine(); ++attempt) {
            if (!m_process.waitForReadyRead(100) && m_process.state() == QProcess::NotRunning)
                break;
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    QString command(const QString& line)
    {
        m_process.write((line + QLatin1Char('\n')).toUtf8());
        return nextLine();
    }

    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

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
    Store::setApiKey(QStringLiteral("qk_live_1"));
    Store::setServer(QString::fromStdString(server.baseUrl()));

    App app;
    app.process().setReadChannel(QProcess::StandardOutput);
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

} // namespace
} // namespace quillane
