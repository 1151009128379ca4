// The real programs leave no core dump, and so no API key in one, unless dumps are asked for.
#include "processes/childprocess.h"
#include "settings/store.h"
#include "uisupport/sendfixture.h"

#include <QDir>
#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <tuple>
#include <vector>

namespace quillane {
namespace {

using namespace test;

// A program that holds the API key while it runs.
struct Program {
    const char* name;
    std::string path;
    std::vector<std::string> arguments;
    // "NAME=value" entries added to the environment of the test.
    std::vector<std::string> environment;
    // A line it prints once it is past start-up and holds the key.
    std::string readyLine;
    bool readyOnStandardError = false;
};

// Placeholders in a program's arguments, filled in by the test.
const std::string serverPlaceholder = "@SERVER@";
const std::string filePlaceholder = "@FILE@";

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
            QUILLANE_APP_PROGRAM,
            {},
            {"QT_QPA_PLATFORM=offscreen", "QT_PLUGIN_PATH=" QUILLANE_TEST_PLUGINS,
             "QT_QPA_GENERIC_PLUGINS=quillanetestdriver"},
            "ready"};
}

// The command, in the middle of a send: the service holds its chunk check, so the key is in use.
Program command()
{
    return {"quillane_send",
            QUILLANE_SEND_PROGRAM,
            {"-s", serverPlaceholder, filePlaceholder},
            {"QUILLANE_API_KEY=" + apiKey.toStdString()},
            "Reading 1/1 held.txt",
            true};
}

std::string fileText(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool hasLine(const std::string& text, const std::string& wanted)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line == wanted)
            return true;
    }
    return false;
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
    const std::string heldFile = files.write("held.txt", "held");
    HeldService service;
    // In the folder the core is to land in, with core files allowed as far as the hard limit goes (ulimit -c);
    // exec keeps the pid that the test signals. No program is left behind by a crashed test (startChild).
    const std::string inFolderWithCores = "cd \"$1\" && ulimit -S -c \"$(ulimit -H -c)\" && shift && exec \"$@\"";
    std::vector<std::string> argv{"/bin/sh", "-c", inFolderWithCores, "sh", folder.path().string(), program.path};
    for (const std::string& argument : program.arguments)
        argv.push_back(argument == serverPlaceholder ? service.url().toStdString()
                       : argument == filePlaceholder ? heldFile
                                                     : argument);
    std::vector<std::string> environment = program.environment;
    if (allowed)
        environment.push_back("QUILLANE_ALLOW_CORE_DUMPS=1");
    // AddressSanitizer (the asan build) turns core files off on its own unless told not to; elsewhere unread.
    environment.push_back("ASAN_OPTIONS=disable_coredump=0");
    // Its input stays open: the app's driver ends the app when its input ends.
    ChildProcess process(
        argv, {.environment = environmentWith(environment, {"QUILLANE_ALLOW_CORE_DUMPS"}), .inputStaysOpen = true});

    const auto ready = [readyLine = program.readyLine](const std::string& text) { return hasLine(text, readyLine); };
    ASSERT_TRUE(program.readyOnStandardError ? process.waitForError(ready, std::chrono::seconds(30))
                                             : process.waitForOutput(ready, std::chrono::seconds(30)))
        << process.err() << process.out();

    ::kill(process.pid(), SIGABRT);
    ASSERT_TRUE(process.waitForEnd(std::chrono::minutes(1)));
    EXPECT_EQ(process.signal(), SIGABRT);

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
