// The real programs leave no core dump, and so no API key in one, unless dumps are asked for.
#include "settings/store.h"
#include "uisupport/sendfixture.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <tuple>

namespace quillane {
namespace {

using namespace test;

// A program that holds the API key while it runs.
struct Program {
    const char* name;
    QString path;
    QStringList arguments;
    // Added to the environment of the test.
    QList<std::pair<QString, QString>> environment;
    // A line it prints once it is past start-up and holds the key.
    QString readyLine;
    QProcess::ProcessChannel readyChannel = QProcess::StandardOutput;
};

// Placeholders in a program's arguments, filled in by the test.
const QString serverPlaceholder = QStringLiteral("@SERVER@");
const QString filePlaceholder = QStringLiteral("@FILE@");

void PrintTo(const Program& program, std::ostream* out)
{
    *out << program.name;
}

const QString apiKey = QStringLiteral("qk_live_core_5e1f9a");

// The window, driven by the test-only plugin, which prints "ready" once the window (and its key
// field, filled from the keychain) is on screen.
Program app()
{
    return {"quillane",
            QStringLiteral(QUILLANE_APP_PROGRAM),
            {},
            {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
             {QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(QUILLANE_TEST_PLUGINS)},
             {QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("quillanetestdriver")}},
            QStringLiteral("ready")};
}

// The command, in the middle of a send: the service holds its chunk check, so the key is in use.
Program command()
{
    return {"quillane_send",
            QStringLiteral(QUILLANE_SEND_PROGRAM),
            {QStringLiteral("-s"), serverPlaceholder, filePlaceholder},
            {{QStringLiteral("QUILLANE_API_KEY"), apiKey}},
            QStringLiteral("Reading 1/1 held.txt"),
            QProcess::StandardError};
}

std::string fileText(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CoreDump : public ::testing::TestWithParam<std::tuple<Program, bool>> {};

TEST_P(CoreDump, IsWrittenOnlyWhenAskedFor)
{
    const auto& [program, allowed] = GetParam();
    // A core must land as a plain file in the program's working folder for this test to see it.
    const std::string pattern = fileText(QStringLiteral("/proc/sys/kernel/core_pattern"));
    if (pattern.empty() || pattern.front() == '|' || pattern.find('/') != std::string::npos)
        GTEST_SKIP() << "core_pattern does not write a file in the working folder: " << pattern;
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_CORE, &limit), 0);
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < (rlim_t(1) << 30))
        GTEST_SKIP() << "the hard limit on core files is too small: " << limit.rlim_max;

    SystemSettings().setApiKey(apiKey);
    const TempDir folder;
    const TempDir files;
    const QString heldFile = QString::fromStdString(files.write("held.txt", "held"));
    HeldService service;
    QStringList arguments = program.arguments;
    arguments.replaceInStrings(serverPlaceholder, service.url());
    arguments.replaceInStrings(filePlaceholder, heldFile);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QUILLANE_ALLOW_CORE_DUMPS"));
    for (const auto& [name, value] : program.environment)
        environment.insert(name, value);
    if (allowed)
        environment.insert(QStringLiteral("QUILLANE_ALLOW_CORE_DUMPS"), QStringLiteral("1"));
    // AddressSanitizer (the asan build) turns core files off on its own unless told not to; elsewhere unread.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("disable_coredump=0"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(folder.path().string()));
    process.setChildProcessModifier([] {
        // ulimit -c unlimited, as far as the hard limit goes; and no program left behind by a crashed test.
        rlimit core{};
        ::getrlimit(RLIMIT_CORE, &core);
        core.rlim_cur = core.rlim_max;
        ::setrlimit(RLIMIT_CORE, &core);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    process.setReadChannel(program.readyChannel);
    process.start(program.path, arguments);
    ASSERT_TRUE(process.waitForStarted(30000)) << process.errorString().toStdString();

    bool ready = false;
    for (int attempt = 0; attempt < 300 && !ready; ++attempt) {
        if (!process.canReadLine() && !process.waitForReadyRead(100) && process.state() == QProcess::NotRunning)
            break;
        while (process.canReadLine() && !ready)
            ready = QString::fromUtf8(process.readLine()).trimmed() == program.readyLine;
    }
    ASSERT_TRUE(ready) << process.readAllStandardError().toStdString() << process.readAll().toStdString();

    ::kill(static_cast<pid_t>(process.processId()), SIGABRT);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);

    const QFileInfoList written = QDir(QString::fromStdString(folder.path().string())).entryInfoList(QDir::Files);
    if (!allowed) {
        EXPECT_TRUE(written.isEmpty()) << "a core was written: " << written.value(0).fileName().toStdString();
        return;
    }
    ASSERT_EQ(written.size(), 1) << "no core was written although dumps were asked for";
    // What is at stake: the key is in the dump, as a Qt string holds it (UTF-16) or as the client does (UTF-8).
    const std::string core = fileText(written.first().absoluteFilePath());
    const QByteArray utf16(reinterpret_cast<const char*>(apiKey.utf16()), apiKey.size() * 2);
    const bool found =
        core.find(utf16.toStdString()) != std::string::npos || core.find(apiKey.toStdString()) != std::string::npos;
    EXPECT_TRUE(found) << "the key is not in the dump";
}

INSTANTIATE_TEST_SUITE_P(Programs, CoreDump, ::testing::Combine(::testing::Values(app(), command()), ::testing::Bool()),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) +
                                    (std::get<1>(row.param) ? "_dumpsAllowed" : "_byDefault");
                         });

} // namespace
} // namespace quillane
