// quillane-send as a user runs it: against the real devserver and keyring, or a scripted service.
#include "sendprocess.h"
#include "settings/store.h"
#include "support/devserverfixture.h"
#include "support/helplayout.h"
#include "support/loopbackserver.h"
#include "support/scriptedservice.h"
#include "support/tempdir.h"
#include "support/unmistakablekey.h"

#include <QString>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <link.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace quillane::test {
namespace {

constexpr std::int64_t chunk = 6 * 1024 * 1024;
const std::string noKey = "No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.";
const std::string noKeychain = "No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME "
                               "Keyring or KWallet) and enter the key once in the Quillane window.";
const std::string keychainLocked = "The keychain that keeps the API key is locked: unlock it (logging in again does), "
                                   "or set QUILLANE_API_KEY.";
const std::string keyRefused = "Your Quillane API key was not accepted. Check it (Settings \u2192 API access) and "
                               "that your plan includes the API.";

std::string withKey(const std::string& key)
{
    return "QUILLANE_API_KEY=" + key;
}

SendRun inEnvironment(std::vector<std::string> entries)
{
    SendRun run;
    run.environment = std::move(entries);
    return run;
}

bool hasControlCharacterBesidesLineEnds(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\n') || byte == 0x7F;
    });
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// One GET on the loopback server at base (http://127.0.0.1:PORT).
httplib::Result get(const std::string& base, const std::string& path)
{
    httplib::Client client(base);
    client.set_connection_timeout(10);
    client.set_read_timeout(30);
    return client.Get(path);
}

// Holds every chunk check until opened (or a minute passes, so a broken test cannot hang its server).
class CheckGate {
public:
    void wait()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::minutes(1), [this] { return m_open; });
    }
    void open()
    {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

class SendCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The keychain entry and the server are the window's: each test starts with neither.
        SystemSettings().setApiKey(QString());
        SystemSettings().setServer(QString());
        ASSERT_TRUE(SystemSettings().apiKey().isEmpty());
    }

    TempDir files;
};

TEST_F(SendCommandTest, PrintsOnlyTheLinkWhoseFilesDownloadByteForByteAndASecondSendUploadsNothing)
{
    RunningDevServer server;
    const std::string a = files.writePattern("a.bin", chunk + 10, 1);
    const std::string b = files.write("b.txt", "bravo");

    const SendResult first = runSend({"-s", server.url(), a, b}, inEnvironment({withKey("qk_live_1")}));

    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_TRUE(first.out.starts_with(server.url() + "/t/")) << first.out;
    ASSERT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 1) << "the link and a line end, nothing else";
    ASSERT_TRUE(first.out.ends_with("\n"));
    const std::string link = first.out.substr(0, first.out.size() - 1);
    EXPECT_EQ(linesOf(first.err),
              (std::vector<std::string>{"Reading 1/2 a.bin", "Uploading 1/2 a.bin", "Reading 2/2 b.txt",
                                        "Uploading 2/2 b.txt", "Creating secure link"}));
    EXPECT_FALSE(hasControlCharacterBesidesLineEnds(first.err)) << "standard error is not a terminal";

    const auto page = get(server.url(), link.substr(server.url().size()));
    ASSERT_TRUE(page && page->status == 200);
    std::map<std::string, std::string> expected{{"a.bin", readFile(a)}, {"b.txt", readFile(b)}};
    const std::regex anchor("<a href=\"(/t/[^\"]+)\">([^<]+)</a>");
    int downloaded = 0;
    for (std::sregex_iterator it(page->body.begin(), page->body.end(), anchor), end; it != end; ++it) {
        const auto file = get(server.url(), (*it)[1]);
        ASSERT_TRUE(file) << (*it)[1];
        EXPECT_EQ(file->body, expected.at((*it)[2])) << (*it)[2];
        ++downloaded;
    }
    EXPECT_EQ(downloaded, 2);

    const SendResult second =
        runSend({"--json", "-q", "-s", server.url(), a, b}, inEnvironment({withKey("qk_live_1")}));

    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(second.err, "") << "--quiet";
    ASSERT_TRUE(second.out.ends_with("}\n"));
    const auto json = nlohmann::json::parse(second.out);
    EXPECT_TRUE(json.at("url").get<std::string>().starts_with(server.url() + "/t/"));
    EXPECT_NE(json.at("url"), link) << "a new transfer";
    EXPECT_EQ(json.at("files"), nlohmann::json::parse(R"([{"name":"a.bin","size":6291466,"chunks":2},
                                                         {"name":"b.txt","size":5,"chunks":1}])"));
    EXPECT_EQ(json.at("bytes_uploaded"), 0);
    EXPECT_EQ(json.at("bytes_held"), chunk + 15);
    EXPECT_EQ(server.requestLines("PUT ", 2).size(), 3u) << "only the first send uploaded, its three chunks";
}

// One row per cause: its exit code and its sentence on standard error, nothing on standard output.
// The rows' key, where one is set: it is never shown.
const std::string rowKey = unmistakableKey("row");

struct ExitRow {
    const char* name;
    std::vector<std::string> arguments; // {server}, {file}, {missing}, {folder}, {fifo} are filled in
    std::string key;                    // in the environment; empty: none
    int code;
    std::string message; // what the last line of standard error starts with, after "quillane-send: "
    std::vector<std::string> serverArguments = {};
};

void PrintTo(const ExitRow& row, std::ostream* out)
{
    *out << row.name;
}

class ExitCodeTest : public SendCommandTest, public ::testing::WithParamInterface<ExitRow> {};

TEST_P(ExitCodeTest, SaysWhatWentWrong)
{
    const ExitRow& row = GetParam();
    RunningDevServer server(row.serverArguments);
    RefusingPort refusing;
    const std::string file = files.write("a.txt", "alpha");
    const std::string fifo = (files.path() / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string missing = (files.path() / "missing.txt").string();
    const std::map<std::string, std::string> fills{{"{server}", server.url()},
                                                   {"{refusing}", refusing.baseUrl()},
                                                   {"{file}", file},
                                                   {"{missing}", missing},
                                                   {"{folder}", files.path().string()},
                                                   {"{fifo}", fifo},
                                                   {"{emptyFile}", files.write("empty.txt", "")},
                                                   {"{blankFirstLine}", files.write("blank.txt", "\nsecond line\n")},
                                                   {"{notUtf8}", files.write("latin1.txt", "caf\xE9\n")},
                                                   {"{nul}", files.write("nul.txt", std::string("pass\0word\n", 10))},
                                                   {"{escape}", files.write("escape.txt", "pass\x1B[0mword\n")},
                                                   {"{c1}", files.write("c1.txt", "pass\xC2\x9Bword\n")},
                                                   {"{longestAndOne}", files.write("long.txt", std::string(65537, 'p') + "\n")}};
    const auto filled = [&](std::string text) {
        for (const auto& [name, value] : fills) {
            for (std::size_t at; (at = text.find(name)) != std::string::npos;)
                text.replace(at, name.size(), value);
        }
        return text;
    };
    std::vector<std::string> arguments;
    for (const std::string& argument : row.arguments)
        arguments.push_back(filled(argument));
    SendRun run;
    if (!row.key.empty())
        run.environment.push_back(withKey(row.key));

    const SendResult result = runSend(arguments, run);

    EXPECT_EQ(result.code, row.code) << result.err;
    EXPECT_EQ(result.out, "");
    const auto lines = linesOf(result.err);
    const std::string expected = "quillane-send: " + filled(row.message);
    EXPECT_TRUE(
        std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(expected); }))
        << "expected a line starting with: " << expected << "\nstandard error:\n"
        << result.err;
    if (!row.key.empty()) {
        // Also as standard error would show it, with '?' for each control character.
        std::string shown = row.key;
        std::replace_if(
            shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, '?');
        EXPECT_EQ(result.err.find(row.key), std::string::npos) << "the key is shown";
        EXPECT_EQ(result.err.find(shown), std::string::npos) << "the key is shown";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Causes, ExitCodeTest,
    ::testing::Values(
        ExitRow{
            "UnknownOption", {"--colour", "{file}"}, rowKey, 2, "The following argument was not expected: --colour"},
        ExitRow{"NoFile", {"-s", "{server}"}, rowKey, 2, "FILE is required"},
        ExitRow{"DaysWithADecimalPoint",
                {"-s", "{server}", "-d", "1.5", "{file}"},
                rowKey,
                2,
                "--days takes a whole number of days, not \u201C1.5\u201D."},
        ExitRow{"DaysInWords",
                {"-s", "{server}", "--days=seven", "{file}"},
                rowKey,
                2,
                "--days takes a whole number of days, not \u201Cseven\u201D."},
        ExitRow{"DaysWithTwoSigns",
                {"-s", "{server}", "-d", "+-3", "{file}"},
                rowKey,
                2,
                "--days takes a whole number of days, not \u201C+-3\u201D."},
        ExitRow{"DaysOfBlanksAlone",
                {"-s", "{server}", "-d", "  ", "{file}"},
                rowKey,
                2,
                "--days takes a whole number of days, not \u201C  \u201D."},
        ExitRow{"DaysBeyondSixtyFourBits",
                {"-s", "{server}", "-d", "9223372036854775808", "{file}"},
                rowKey,
                2,
                "--days takes a whole number of days"},
        ExitRow{"ServerWithoutAScheme",
                {"-s", "quillane.example", "{file}"},
                rowKey,
                2,
                "The server address is not a valid web address: add https:// to it (https://quillane.example)."},
        ExitRow{"ServerNotAWebAddress",
                {"-s", "https://", "{file}"},
                rowKey,
                2,
                "The server address is not a valid web address."},
        ExitRow{"PlainHttpToAnotherMachine",
                {"-s", "http://quillane.example", "{file}"},
                rowKey,
                2,
                "Use an https:// server address: the API key is never sent unencrypted."},
        ExitRow{"BothPasswordOptions",
                {"-s", "{server}", "-p", "--password-file", "{file}", "{file}"},
                rowKey,
                2,
                "Give --password or --password-file, not both."},
        ExitRow{"PasswordWithoutATerminal",
                {"-s", "{server}", "-p", "{file}"},
                rowKey,
                2,
                "--password asks on a terminal, and there is none: use --password-file."},
        ExitRow{
            "ServiceUnreachable", {"-s", "{refusing}", "{file}"}, rowKey, 1, "The connection to the server failed: "},
        ExitRow{"MissingFile",
                {"-s", "{server}", "{file}", "{missing}"},
                rowKey,
                3,
                "Could not open \u201C{missing}\u201D: No such file or directory"},
        ExitRow{"Folder", {"-s", "{server}", "{folder}"}, rowKey, 3, "\u201C{folder}\u201D is not a regular file."},
        ExitRow{"Fifo", {"-s", "{server}", "{fifo}"}, rowKey, 3, "\u201C{fifo}\u201D is not a regular file."},
        ExitRow{"OnlyEmptyFiles", {"-s", "{server}", "{emptyFile}", "{emptyFile}"}, rowKey, 3, "No files to send."},
        ExitRow{"PasswordFileWithoutAnEnd",
                {"-s", "{server}", "--password-file", "/dev/zero", "{file}"},
                rowKey,
                2,
                "The password is longer than 64 KiB."},
        ExitRow{"PasswordOneByteOver64KiB",
                {"-s", "{server}", "--password-file", "{longestAndOne}", "{file}"},
                rowKey,
                2,
                "The password is longer than 64 KiB."},
        ExitRow{"EmptyPasswordFile",
                {"-s", "{server}", "--password-file", "{emptyFile}", "{file}"},
                rowKey,
                2,
                "The password is empty."},
        ExitRow{"PasswordFileWithABlankFirstLine",
                {"-s", "{server}", "--password-file", "{blankFirstLine}", "{file}"},
                rowKey,
                2,
                "The password is empty."},
        ExitRow{"EmptyStandardInputForThePassword",
                {"-s", "{server}", "--password-file", "-", "{file}"},
                rowKey,
                2,
                "The password is empty."},
        ExitRow{"PasswordThatIsNotUtf8",
                {"-s", "{server}", "--password-file", "{notUtf8}", "{file}"},
                rowKey,
                2,
                "The password is not valid UTF-8."},
        ExitRow{"PasswordWithANul",
                {"-s", "{server}", "--password-file", "{nul}", "{file}"},
                rowKey,
                2,
                "The password holds a control character, which cannot be typed to download the files."},
        ExitRow{"PasswordWithAnEscape",
                {"-s", "{server}", "--password-file", "{escape}", "{file}"},
                rowKey,
                2,
                "The password holds a control character, which cannot be typed to download the files."},
        ExitRow{"PasswordWithAC1Control",
                {"-s", "{server}", "--password-file", "{c1}", "{file}"},
                rowKey,
                2,
                "The password holds a control character, which cannot be typed to download the files."},
        ExitRow{"MissingPasswordFile",
                {"-s", "{server}", "--password-file", "{missing}", "{file}"},
                rowKey,
                3,
                "Could not open \u201C{missing}\u201D: No such file or directory"},
        ExitRow{"NoKey", {"-s", "{server}", "{file}"}, "", 4, noKey},
        ExitRow{
            "KeyRefused", {"-s", "{server}", "{file}"}, unmistakableKey("wrong"), 4, keyRefused, {"--key", "qk_right"}},
        ExitRow{"KeyWithAControlCharacter",
                {"-s", "{server}", "{file}"},
                "qk\x1b[2J" + unmistakableKey("control"),
                4,
                "The API key contains characters that are not allowed."}),
    [](const ::testing::TestParamInfo<ExitRow>& row) { return std::string(row.param.name); });

// With --json, a script that reads standard output learns why a send failed, and how.
TEST_F(SendCommandTest, WithJsonAFailureIsAnObjectOnStandardOutput)
{
    RunningDevServer server({"--key", "qk_right"});
    const std::string missing = (files.path() / "missing.txt").string();
    const struct {
        std::vector<std::string> arguments;
        std::string key;
        nlohmann::json expected;
    } cases[] = {
        {{"--json", "-s", server.url(), missing},
         "k1",
         {{"error", "Could not open \u201C" + missing + "\u201D: No such file or directory"}, {"exit_code", 3}}},
        {{"--json", "-q", "-s", server.url(), files.write("a.txt", "alpha")},
         "qk_wrong",
         {{"error", keyRefused}, {"exit_code", 4}}},
        {{"--colour", "--json", missing},
         "k1",
         {{"error", "The following argument was not expected: --colour"}, {"exit_code", 2}}},
    };
    for (const auto& c : cases) {
        const SendResult result = runSend(c.arguments, inEnvironment({withKey(c.key)}));
        EXPECT_EQ(result.code, c.expected["exit_code"]) << result.err;
        ASSERT_TRUE(result.out.ends_with("}\n")) << result.out;
        EXPECT_EQ(nlohmann::json::parse(result.out), c.expected);
        EXPECT_NE(result.err.find(c.expected["error"].get<std::string>()), std::string::npos) << result.err;
    }
}

// Every option that --help lists, in its short and long forms, and the exit codes: the man page
// describes the same ones, so neither can drift from the other.
TEST(SendCommandDocs, HelpAndManPageListTheSameOptionsAndExitCodes)
{
    const SendResult help = runSend({"--help"});
    ASSERT_EQ(help.code, 0) << help.err;
    std::ifstream in(QUILLANE_SEND_MAN_PAGE);
    ASSERT_TRUE(in) << "no man page at " << QUILLANE_SEND_MAN_PAGE;
    const std::string manPage((std::istreambuf_iterator<char>(in)), {});

    const auto optionsIn = [](const std::string& text, const std::regex& option) {
        std::set<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
            found.insert((*it)[1].str());
        return found;
    };
    // --help writes "-t,--to"; roff escapes each dash: "\-t", "\-\-to".
    const std::set<std::string> inHelp = optionsIn(help.out, std::regex(R"((?:^|[\s,])(--?[a-z][a-z-]*))"));
    const std::string unescaped = std::regex_replace(manPage, std::regex(R"(\\-)"), "-");
    const std::size_t options = unescaped.find(".SH OPTIONS");
    const std::size_t after = unescaped.find(".SH", options + 1);
    ASSERT_NE(options, std::string::npos);
    const std::string optionSection = unescaped.substr(options, after - options);
    // ".BR -t \", \" --to": the short form after the macro, the long one after the separator.
    const std::set<std::string> inManPage =
        optionsIn(optionSection, std::regex(R"((?:^\.B[RI]? |" )(--?[a-z][a-z-]*))", std::regex::multiline));
    EXPECT_FALSE(inHelp.empty());
    EXPECT_EQ(inHelp, inManPage);

    for (const char* code : {"0", "1", "2", "3", "4", "130"}) {
        EXPECT_TRUE(std::regex_search(help.out, std::regex(std::string("\\n  ") + code + " "))) << code;
        EXPECT_NE(manPage.find(std::string(".B ") + code + "\n"), std::string::npos) << code;
    }
}

// The command serves machines without a display: nothing it loads may need one.
TEST(SendCommandBinary, LoadsNoGraphicalLibrary)
{
    const std::string command = std::string("ldd '") + sendProgram + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string libraries;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
        libraries.append(buffer, got);
    ASSERT_EQ(::pclose(pipe), 0) << libraries;
    ASSERT_NE(libraries.find("libQt6Core"), std::string::npos) << libraries;
    for (const char* graphical : {"libQt6Gui", "libQt6Widgets", "libX11", "libxcb.", "libwayland", "libGL"})
        EXPECT_EQ(libraries.find(graphical), std::string::npos) << graphical << " is loaded:\n" << libraries;
}

// The HTTP module asks the loader for libcurl by the runtime's own name, libcurl.so.4: the unversioned
// libcurl.so comes only with the development package, which a user's system lacks (this one has it, so its
// being found would prove nothing). The module itself is opened by its full path, never searched for.
TEST(SendCommandBinary, OpensTheHttpModuleByItsPathAndItAsksForLibcurlByTheRuntimesVersionedName)
{
    TempDir files;
    SendRun run;
    run.environment = {withKey(rowKey), "LD_DEBUG=files"};
    const SendResult send = runSend({"-q", "-s", "http://127.0.0.1:9", files.write("a.txt", "alpha")}, run);
    EXPECT_EQ(send.code, 1);
    EXPECT_TRUE(std::regex_search(send.err, std::regex(R"(file=/\S+/libquillane-http\.so \[0\];  dynamically loaded by )")))
        << send.err.substr(0, 4000);
    EXPECT_TRUE(std::regex_search(send.err, std::regex(R"(file=libcurl\.so\.4 \[0\];  needed by /\S+/libquillane-http\.so )")))
        << send.err.substr(0, 4000);
}

// The file the loader finds for libcurl, as this process loads it.
std::string curlLibraryFile()
{
    void* library = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return {};
    link_map* map = nullptr;
    std::string file;
    if (::dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name)
        file = std::filesystem::canonical(map->l_name).string();
    ::dlclose(library);
    return file;
}

// On a terminal narrower than the options' names, a description still breaks only between words, into lines of
// twenty columns or more that the terminal wraps: not into a letter or a few on each line.
TEST(SendCommandHelp, OnANarrowTerminalTheDescriptionsKeepTheirWords)
{
    for (const int columns : {28, 40}) {
        SendRun run;
        run.terminal = true;
        run.wrapper = {"/bin/sh", "-c", "stty cols " + std::to_string(columns) + " && exec \"$@\" >/dev/tty", "sh"};
        const SendResult help = runSend({"--help"}, run);
        ASSERT_EQ(help.code, 0) << help.err;
        const std::string shown = std::regex_replace(help.err, std::regex("\r\n"), "\n");
        EXPECT_NE(shown.find("\n  -q,--quiet                  Show no progress\n"), std::string::npos)
            << columns << " columns:\n"
            << shown;
        EXPECT_NE(shown.find(" E-mail recipients,\n" + std::string(30, ' ') + "separated by commas\n"),
                  std::string::npos)
            << columns << " columns:\n"
            << shown;
    }
}

// libcurl missing (an unreadable file where it lives, in a mount namespace of the command's own): the
// command still answers --help and --version, and a send fails with its exit code instead of aborting.
TEST(SendCommandWithoutCurl, HelpAndVersionWorkAndASendSaysTheNetworkLibraryCouldNotStart)
{
    const std::string library = curlLibraryFile();
    ASSERT_FALSE(library.empty());
    if (::geteuid() != 0 || std::system("unshare -m --propagation private true 2>/dev/null") != 0)
        GTEST_SKIP() << "hiding libcurl needs a mount namespace: run as root";
    TempDir files;
    SendRun run;
    run.wrapper = {"/usr/bin/unshare", "-m",  "--propagation", "private", "/bin/sh",
                   "-c", "mount --bind /dev/null '" + library + "' && exec \"$@\"", "sh"};
    run.environment = {withKey(rowKey)};

    const SendResult version = runSend({"--version"}, run);
    EXPECT_EQ(version.code, 0) << version.err;
    EXPECT_TRUE(version.out.starts_with("quillane-send ")) << version.out;
    const SendResult help = runSend({"--help"}, run);
    EXPECT_EQ(help.code, 0) << help.err;
    EXPECT_NE(help.out.find("--password-file"), std::string::npos) << help.out;
    const SendResult send = runSend({"-s", "http://127.0.0.1:9", files.write("a.txt", "alpha")}, run);
    EXPECT_EQ(send.code, 1) << send.err;
    EXPECT_EQ(send.err, "quillane-send: The network library could not be started.\n");
}

TEST_F(SendCommandTest, KeyComesFromTheEnvironmentElseFromTheWindowsKeychainEntry)
{
    RunningDevServer server({"--key", "qk_from_keychain"});
    const std::string file = files.write("a.txt", "alpha");
    SystemSettings().setApiKey(QStringLiteral("qk_from_keychain"));
    ASSERT_EQ(SystemSettings().apiKey(), QStringLiteral("qk_from_keychain")) << "the test keyring is not there";

    const SendResult fromKeychain = runSend({"-q", "-s", server.url(), file});
    EXPECT_EQ(fromKeychain.code, 0) << fromKeychain.err;
    const SendResult emptyVariable = runSend({"-q", "-s", server.url(), file}, inEnvironment({"QUILLANE_API_KEY="}));
    EXPECT_EQ(emptyVariable.code, 0) << "an empty variable counts as unset: " << emptyVariable.err;
    const SendResult variableFirst = runSend({"-q", "-s", server.url(), file}, inEnvironment({withKey("qk_other")}));
    EXPECT_EQ(variableFirst.code, 4) << "the variable wins over the keychain";

    // No keychain at all: no session bus to reach it on.
    const std::string noBus = "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (files.path() / "no-bus").string();
    const SendResult withoutKeychain = runSend({"-q", "-s", server.url(), file}, inEnvironment({noBus}));
    EXPECT_EQ(withoutKeychain.code, 4);
    EXPECT_EQ(withoutKeychain.err, "quillane-send: " + noKeychain + "\n");
    const SendResult variableWithoutKeychain =
        runSend({"-q", "-s", server.url(), file}, inEnvironment({noBus, withKey("qk_from_keychain")}));
    EXPECT_EQ(variableWithoutKeychain.code, 0) << variableWithoutKeychain.err;
}

// The command on a D-Bus session of its own (dbus-run-session), whose keychain the script sets up before it
// runs the command, "$@". The script may call keyring (a fresh GNOME Keyring, unlocked), storeKey (the
// window's entry, from standard input, of the form given or text), lockKeychain and waitForKeychain.
SendRun onSessionOfItsOwn(const TempDir& files, const std::string& setup)
{
    std::filesystem::create_directories(files.path() / "data");
    std::filesystem::create_directories(files.path() / "run");
    std::filesystem::permissions(files.path() / "run", std::filesystem::perms::owner_all);
    const std::string script = R"(
        unset DISPLAY WAYLAND_DISPLAY # an unlock prompt must fail, not wait for someone on a screen
        owned() {
            dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true
        }
        waitForKeychain() {
            for i in $(seq 200); do owned && return 0; sleep 0.05; done
            echo "setup: no Secret Service" >&2; exit 99
        }
        keyring() {
            printf pass | gnome-keyring-daemon --unlock --components=secrets >/dev/null && waitForKeychain
        }
        storeKey() {
            ')" + std::string(QUILLANE_SETTINGS_PROBE) + R"(' store-entry "${1:-plaintext}" || exit 99
        }
        lockKeychain() {
            dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets \
                org.freedesktop.Secret.Service.Lock array:objpath:/org/freedesktop/secrets/collection/login \
                >/dev/null || exit 99
        }
    )" + setup;
    SendRun run;
    run.environment = {"XDG_DATA_HOME=" + (files.path() / "data").string(),
                       "XDG_RUNTIME_DIR=" + (files.path() / "run").string()};
    run.wrapper = {"/usr/bin/dbus-run-session", "--", "/bin/bash", "-c", script, "bash"};
    return run;
}

// A keychain that holds no key, or holds it but cannot hand it over.
struct KeychainRow {
    const char* name;
    std::string setup; // bash; ends by running the command, "$@"
    std::string message;
};

void PrintTo(const KeychainRow& row, std::ostream* out)
{
    *out << row.name;
}

class KeychainStateTest : public SendCommandTest, public ::testing::WithParamInterface<KeychainRow> {};

TEST_P(KeychainStateTest, SaysWhyThereIsNoKey)
{
    RunningDevServer server;
    const std::string file = files.write("a.txt", "alpha");

    const SendResult result = runSend({"-q", "-s", server.url(), file}, onSessionOfItsOwn(files, GetParam().setup));

    EXPECT_EQ(result.code, 4) << result.err;
    // Before it, the session's bus and keychain may have had their say on the same standard error.
    const std::vector<std::string> lines = linesOf(result.err);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "quillane-send: " + GetParam().message) << result.err;
    EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Keychains, KeychainStateTest,
    ::testing::Values(KeychainRow{"NoKeyStored", "keyring; \"$@\"", noKey},
                      KeychainRow{"Locked", R"(keyring; printf qk_locked_key | storeKey; lockKeychain; "$@")",
                                  keychainLocked},
                      // Of a form the direct read does not take (binary data): QtKeychain has the say, not "nothing
                      // stored".
                      KeychainRow{"LockedOfAnotherForm",
                                  R"(keyring; printf cWtfbG9ja2Vk | storeKey base64; lockKeychain; "$@")",
                                  keychainLocked},
                      KeychainRow{"NeverAnswers",
                                  std::string("'") + QUILLANE_SETTINGS_PROBE + R"(' silent-secret-service >/dev/null &
                                     silent=$!; waitForKeychain; "$@"; code=$?; kill $silent; exit $code)",
                                  "The keychain did not answer in time: try again, or set QUILLANE_API_KEY."},
                      KeychainRow{"KeyNotInUtf8", R"(keyring; printf 'qk_\xff' | storeKey; "$@")",
                                  "The API key in the keychain could not be read: enter it again in the Quillane "
                                  "window, or set QUILLANE_API_KEY."}),
    [](const ::testing::TestParamInfo<KeychainRow>& row) { return std::string(row.param.name); });

// A keychain that never answers holds the command for seconds; a stop meanwhile ends it at once.
TEST_F(SendCommandTest, AStopWhileTheKeychainIsAskedEndsTheCommandAtOnce)
{
    const std::string file = files.write("a.txt", "alpha");
    const std::filesystem::path pidFile = files.path() / "command.pid";
    const SendRun run = onSessionOfItsOwn(
        files, std::string("'") + QUILLANE_SETTINGS_PROBE + R"(' silent-secret-service >/dev/null &
            silent=$!; waitForKeychain; "$@" & echo $! >')" + pidFile.string() + R"('
            wait $!; code=$?; kill $silent; exit $code)");
    SendProcess command({"--json", "-s", "http://127.0.0.1:9", file}, run);
    pid_t pid = 0;
    for (int i = 0; i < 200 && pid == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream(pidFile) >> pid;
    }
    ASSERT_GT(pid, 0) << command.err();
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // well into the keychain's silence

    const auto stopped = std::chrono::steady_clock::now();
    ASSERT_EQ(::kill(pid, SIGINT), 0);
    const int code = command.wait(std::chrono::seconds(20));
    const auto took = std::chrono::steady_clock::now() - stopped;

    EXPECT_EQ(code, 130) << command.err();
    EXPECT_LT(took, std::chrono::milliseconds(2500)) << "the keychain's five seconds were waited out";
    EXPECT_TRUE(command.err().ends_with("quillane-send: The send was stopped.\n")) << command.err();
    EXPECT_EQ(command.out(), "{\"error\":\"The send was stopped.\",\"exit_code\":130}\n");
}

TEST_F(SendCommandTest, ServerDefaultsToTheWindowsStoredServer)
{
    RunningDevServer server;
    const std::string file = files.write("a.txt", "alpha");
    SystemSettings().setServer(QString::fromStdString(server.url()));

    const SendResult result = runSend({"-q", file}, inEnvironment({withKey("k1")}));

    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with(server.url() + "/t/")) << result.out;
}

TEST_F(SendCommandTest, KeyQuotedBackByTheServiceIsHidden)
{
    const std::string key = unmistakableKey("secret");
    // As it is, and with a zero-width space inside, which a terminal shows as nothing.
    for (const std::string& quoted : {key, key.substr(0, 6) + "\u200B" + key.substr(6)}) {
        SCOPED_TRACE(quoted);
        ScriptedService service;
        service.onCheck = [&](const RecordedRequest&) {
            return ScriptedResponse::json(500, R"({"error":{"message":"Key )" + quoted + R"( is over its quota."}})");
        };
        LoopbackServer server([&](const RecordedRequest& request) { return service.answer(request); });
        const std::string file = files.write("a.txt", "alpha");

        const SendResult result = runSend({"-s", server.baseUrl(), file}, inEnvironment({withKey(key)}));

        EXPECT_EQ(result.code, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.ends_with("quillane-send: Key \u2022\u2022\u2022\u2022 is over its quota.\n"))
            << result.err;
        EXPECT_EQ(result.err.find(key.substr(6)), std::string::npos);
    }
}

// A message too long to show whole is cut after the key is hidden: cut first, a key that straddles the
// cut would no longer be found whole, and its first half would be shown.
TEST_F(SendCommandTest, KeyQuotedBackAtTheCutOfALongMessageIsHidden)
{
    const std::string key = unmistakableKey("secret");
    ScriptedService service;
    service.onCheck = [&](const RecordedRequest&) {
        return ScriptedResponse::json(500, R"({"error":{"message":")" + std::string(290, 'x') + key + R"( tail"}})");
    };
    LoopbackServer server([&](const RecordedRequest& request) { return service.answer(request); });
    const std::string file = files.write("a.txt", "alpha");

    const SendResult result = runSend({"-s", server.baseUrl(), file}, inEnvironment({withKey(key)}));

    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.err.ends_with("quillane-send: " + std::string(290, 'x') + "\u2022\u2022\u2022\u2022 tail\n"))
        << result.err;
    EXPECT_EQ(result.err.find(key.substr(0, 6)), std::string::npos) << result.err;
}

// Text from outside the program reaches standard error, which is often a terminal: none of it may
// carry an escape or a bell that the terminal would act on (a title, a cleared screen, the clipboard).
struct OutsideTextRow {
    const char* name;
    std::vector<std::string> arguments; // {server} and {file}, a readable file, are filled in
    int code;
};

void PrintTo(const OutsideTextRow& row, std::ostream* out)
{
    *out << row.name;
}

class OutsideTextTest : public SendCommandTest, public ::testing::WithParamInterface<OutsideTextRow> {};

TEST_P(OutsideTextTest, ReachesStandardErrorWithoutControlCharacters)
{
    const OutsideTextRow& row = GetParam();
    ScriptedService service;
    service.onCheck = [](const RecordedRequest&) {
        return ScriptedResponse::json(500, R"({"error":{"message":"\u001b]52;c;cm0gLXJmIH4K\u0007\u001b[2JQuota."}})");
    };
    LoopbackServer server([&](const RecordedRequest& request) { return service.answer(request); });
    const std::string file = files.write("a.txt", "alpha");
    std::vector<std::string> arguments;
    for (std::string argument : row.arguments) {
        if (argument == "{server}")
            argument = server.baseUrl();
        else if (argument == "{file}")
            argument = file;
        arguments.push_back(argument);
    }

    const SendResult result = runSend(arguments, inEnvironment({withKey("k1")}));

    EXPECT_EQ(result.code, row.code) << result.err;
    EXPECT_FALSE(hasControlCharacterBesidesLineEnds(result.err)) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, OutsideTextTest,
    ::testing::Values(OutsideTextRow{"ServiceMessage", {"-q", "-s", "{server}", "{file}"}, 1},
                      OutsideTextRow{"MissingFileName", {"-q", "-s", "{server}", "missing\x1b]0;title\x07.pdf"}, 3},
                      OutsideTextRow{"UnknownOption", {"--colour\x1b[2J", "{file}"}, 2}),
    [](const ::testing::TestParamInfo<OutsideTextRow>& row) { return std::string(row.param.name); });

// The service's own words on standard error, as the window shows them: word for word, but never
// blank, never long enough to fill the terminal, and without a character that would act on it.
struct ServiceMessageRow {
    const char* name;
    std::string message; // in the error answer
    std::string shown;   // after "quillane-send: "
};

void PrintTo(const ServiceMessageRow& row, std::ostream* out)
{
    *out << row.name;
}

class ServiceMessageTest : public SendCommandTest, public ::testing::WithParamInterface<ServiceMessageRow> {};

TEST_P(ServiceMessageTest, IsShownSafely)
{
    ScriptedService service;
    service.onCheck = [](const RecordedRequest&) {
        return ScriptedResponse::json(500, nlohmann::json{{"error", {{"message", GetParam().message}}}}.dump());
    };
    LoopbackServer server([&](const RecordedRequest& request) { return service.answer(request); });

    const SendResult result =
        runSend({"-q", "-s", server.baseUrl(), files.write("a.txt", "alpha")}, inEnvironment({withKey("k1")}));

    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.err == "quillane-send: " + GetParam().shown + "\n")
        << result.err.substr(0, 400) << " (" << result.err.size() << " bytes)";
}

const std::string blankFailure = "Something went wrong. Try again.";

INSTANTIATE_TEST_SUITE_P(
    Messages, ServiceMessageTest,
    ::testing::Values(ServiceMessageRow{"WordForWord", " Quota exceeded. ", " Quota exceeded. "},
                      ServiceMessageRow{"TerminalEscapes", "\u001b]52;c;cm0gLXJmIH4K\u0007\u001b[2JQuota.",
                                        "?]52;c;cm0gLXJmIH4K??[2JQuota."},
                      ServiceMessageRow{"DeleteAndC1Controls", "a\u007Fb\u009B2Jc\u0085d\u0080e", "a?b?2Jc?d?e"},
                      ServiceMessageRow{"BidirectionalControls",
                                        "inv\u202Egnp.exe \u2066x\u2069 \u200Ey\u200F \u061Cz \u202Aw",
                                        "inv?gnp.exe ?x? ?y? ?z ?w"},
                      ServiceMessageRow{"Empty", "", blankFailure},
                      ServiceMessageRow{"Blank", " \t\r\n\u00A0\u3000\u200B\uFEFF", blankFailure},
                      ServiceMessageRow{"ShortEnough", std::string(300, 'x'), std::string(300, 'x')},
                      ServiceMessageRow{"TwoMegabytes",
                                        [] {
                                            std::string text;
                                            for (int i = 0; i < 1'000'000; ++i)
                                                text += "\u00E9";
                                            return text;
                                        }(),
                                        [] {
                                            std::string text;
                                            for (int i = 0; i < 300; ++i)
                                                text += "\u00E9";
                                            return text + "\u2026";
                                        }()}),
    [](const ::testing::TestParamInfo<ServiceMessageRow>& row) { return std::string(row.param.name); });

// What the options put into the transfer request.
struct OptionRow {
    const char* name;
    std::vector<std::string> arguments; // {passwordFile} is filled in
    std::string input;                  // standard input
    nlohmann::json expected;            // the transfer body without "files"
};

void PrintTo(const OptionRow& row, std::ostream* out)
{
    *out << row.name;
}

class TransferOptionTest : public SendCommandTest, public ::testing::WithParamInterface<OptionRow> {};

TEST_P(TransferOptionTest, ReachTheTransferRequest)
{
    const OptionRow& row = GetParam();
    ScriptedService service;
    LoopbackServer server([&](const RecordedRequest& request) { return service.answer(request); });
    const std::string file = files.write("a.txt", "alpha");
    const std::string passwordFile = files.write("password.txt", "pass word \r\nsecond line\n");
    // A named pipe written once the command opens it, as a password manager's helper would.
    const std::string passwordFifo = (files.path() / "password.fifo").string();
    ASSERT_EQ(::mkfifo(passwordFifo.c_str(), 0600), 0);
    std::vector<std::string> arguments{"-q", "-s", server.baseUrl()};
    for (const std::string& argument : row.arguments)
        arguments.push_back(argument == "{passwordFile}"   ? passwordFile
                            : argument == "{passwordFifo}" ? passwordFifo
                                                           : argument);
    arguments.push_back(file);
    SendRun run = inEnvironment({withKey("k1")});
    run.input = row.input;
    std::thread writer;
    if (std::find(arguments.begin(), arguments.end(), passwordFifo) != arguments.end())
        writer = std::thread([&] {
            // Bounded, so that a command that never opens the pipe fails the test instead of hanging it;
            // SIGPIPE blocked, so that one that closes it early does too.
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            ::pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
            for (int tries = 0; tries < 1000; ++tries) {
                const int fd = ::open(passwordFifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    const std::string line = "from a fifo\n";
                    [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
                    ::close(fd);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10)); // no reader yet
            }
        });

    const SendResult result = runSend(arguments, run);
    if (writer.joinable())
        writer.join();

    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.out, service.link + "\n");
    nlohmann::json body;
    for (const RecordedRequest& request : server.requests()) {
        if (request.target == "/quillane/api/v1/transfers")
            body = nlohmann::json::parse(request.body);
    }
    ASSERT_TRUE(body.is_object());
    body.erase("files");
    EXPECT_EQ(body, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Options, TransferOptionTest,
    ::testing::Values(OptionRow{"Defaults", {}, "", {{"expiry_days", 14}}},
                      OptionRow{"RecipientsTrimmed",
                                {"-t", " \tann@example.com, bo@example.com \n"},
                                "",
                                {{"recipients", "ann@example.com, bo@example.com"}, {"expiry_days", 14}}},
                      OptionRow{"DaysWithAPlusSign", {"--days", "+7"}, "", {{"expiry_days", 7}}},
                      OptionRow{"DaysWithBlanksAround", {"--days", " 7\t"}, "", {{"expiry_days", 7}}},
                      OptionRow{"ZeroDaysSendNoExpiry", {"-d", "0"}, "", nlohmann::json::object()},
                      OptionRow{"NegativeDaysSendNoExpiry", {"--days=-3"}, "", nlohmann::json::object()},
                      OptionRow{
                          "Subject", {"--subject", "Q3 figures"}, "", {{"subject", "Q3 figures"}, {"expiry_days", 14}}},
                      OptionRow{"PasswordFileFirstLineWithoutItsLineEnd",
                                {"--password-file", "{passwordFile}"},
                                "",
                                {{"password", "pass word "}, {"expiry_days", 14}}},
                      OptionRow{"PasswordFromStandardInput",
                                {"--password-file", "-"},
                                "from stdin\nnot this\n",
                                {{"password", "from stdin"}, {"expiry_days", 14}}},
                      OptionRow{"PasswordFileOfAWindowsEditor",
                                {"--password-file", "-"},
                                "\xEF\xBB\xBFpass word\r\n",
                                {{"password", "pass word"}, {"expiry_days", 14}}},
                      OptionRow{"PasswordOfExactly64KiB",
                                {"--password-file", "-"},
                                std::string(65536, 'p') + "\n",
                                {{"password", std::string(65536, 'p')}, {"expiry_days", 14}}},
                      OptionRow{"PasswordOfExactly64KiBWithAWindowsLineEnd",
                                {"--password-file", "-"},
                                std::string(65536, 'p') + "\r\n",
                                {{"password", std::string(65536, 'p')}, {"expiry_days", 14}}},
                      OptionRow{"PasswordFromDevStdin",
                                {"--password-file", "/dev/stdin"},
                                "from stdin\n",
                                {{"password", "from stdin"}, {"expiry_days", 14}}},
                      OptionRow{"PasswordFromAFifo",
                                {"--password-file", "{passwordFifo}"},
                                "",
                                {{"password", "from a fifo"}, {"expiry_days", 14}}}),
    [](const ::testing::TestParamInfo<OptionRow>& row) { return std::string(row.param.name); });

TEST_F(SendCommandTest, FileRewrittenWhileItsCheckIsOutIsNotSent)
{
    const std::string file = files.writePattern("draft.bin", 2 * chunk, 5);
    // Written a day ago, so the rewrite shows in its modification time however coarse the clock.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
    ScriptedService service;
    // The service holds the first chunk, which is therefore never read again.
    service.held = {sha256sumOf(files.write("first-chunk", readFile(file).substr(0, chunk)))};
    service.onCheck = [&](const RecordedRequest& request) {
        std::fstream rewrite(file, std::ios::in | std::ios::out | std::ios::binary);
        rewrite.seekp(100);
        rewrite.write("CHANGED!", 8);
        rewrite.close();
        return service.answerCheck(request);
    };
    LoopbackServer server([&](const RecordedRequest& request) { return service.answer(request); });

    const SendResult result = runSend({"-q", "-s", server.baseUrl(), file}, inEnvironment({withKey("k1")}));

    EXPECT_EQ(result.code, 3) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "quillane-send: \u201C"
                          "draft.bin\u201D changed while it was being sent. Try again.\n");
    for (const RecordedRequest& request : server.requests())
        EXPECT_NE(request.target, "/quillane/api/v1/transfers") << "a transfer was created";
}

// -p asks on the terminal, twice; what is typed at each prompt, and how the command ends.
struct PromptRow {
    const char* name;
    std::vector<std::string> typed; // one entry per prompt shown
    int code;
    std::string outcome; // the password sent, or the message on standard error
};

void PrintTo(const PromptRow& row, std::ostream* out)
{
    *out << row.name;
}

class PasswordPromptTest : public SendCommandTest, public ::testing::WithParamInterface<PromptRow> {};

TEST_P(PasswordPromptTest, TakesOnlyTheSameNonEmptyPasswordTwice)
{
    const PromptRow& row = GetParam();
    ScriptedService service;
    LoopbackServer server([&](const RecordedRequest& request) { return service.answer(request); });
    SendRun run = inEnvironment({withKey("k1")});
    run.terminal = true;
    SendProcess send({"-q", "-p", "-s", server.baseUrl(), files.write("a.txt", "alpha")}, run);
    const std::string prompts[] = {"Download password: ", "Again: "};
    for (std::size_t i = 0; i < row.typed.size(); ++i) {
        // Typed once the prompt shows: the echo is off by then, and nothing typed before it is lost.
        ASSERT_TRUE(send.waitForError([&](const std::string& text) { return text.ends_with(prompts[i]); }))
            << send.err();
        send.type(row.typed[i]);
    }

    ASSERT_EQ(send.wait(std::chrono::seconds(20)), row.code) << send.err();
    std::optional<nlohmann::json> transfer;
    for (const RecordedRequest& request : server.requests()) {
        if (request.target == "/quillane/api/v1/transfers")
            transfer = nlohmann::json::parse(request.body);
    }
    if (row.code == 0) {
        ASSERT_TRUE(transfer);
        EXPECT_EQ(transfer->value("password", ""), row.outcome);
    } else {
        EXPECT_FALSE(transfer) << "a transfer was created";
        EXPECT_TRUE(send.err().ends_with("quillane-send: " + row.outcome + "\r\n")) << send.err();
    }
    EXPECT_EQ(send.err().find("secret"), std::string::npos) << "a password was echoed";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PasswordPromptTest,
    ::testing::Values(PromptRow{"SameTwice", {"secret 1\n", "secret 1\n"}, 0, "secret 1"},
                      PromptRow{"TwoDifferent", {"secret 1\n", "secret 2\n"}, 2, "The two passwords differ."},
                      PromptRow{"Enter", {"\n"}, 2, "The password is empty."},
                      PromptRow{"CtrlD", {"\x04"}, 2, "The password is empty."},
                      PromptRow{"NotUtf8", {"secret\xFF\n", "secret\xFF\n"}, 2, "The password is not valid UTF-8."}),
    [](const ::testing::TestParamInfo<PromptRow>& row) { return std::string(row.param.name); });

TEST_F(SendCommandTest, OnATerminalTheLineRedrawsAndTheHashingPassMovesIt)
{
    CheckGate gate;
    ScriptedService service;
    service.onCheck = [&](const RecordedRequest& request) {
        gate.wait();
        return service.answerCheck(request);
    };
    LoopbackServer server([&](const RecordedRequest& request) { return service.answer(request); });
    const std::string file = files.writePattern("big.bin", 3 * chunk + 1, 3);
    SendRun run = inEnvironment({withKey("k1")});
    run.terminal = true;

    SendProcess send({"-s", server.baseUrl(), file}, run);
    // The check is held: the hashing pass is over, and the line must show what it did.
    // The percent is the file's hashing, which the whole send's bar does not show.
    const std::regex hashedLine("\r\x1b\\[KReading 1/1 big\\.bin \\[\\.+\\] ( 33| 66| 99|100)%  hashed "
                                "(6|12|18)\\.0 MiB of 18\\.0 MiB");
    const bool moved = send.waitForError([&](const std::string& text) { return std::regex_search(text, hashedLine); });
    gate.open();
    ASSERT_TRUE(moved) << send.err();
    ASSERT_EQ(send.wait(), 0) << send.err();

    const std::string terminal = send.err();
    EXPECT_EQ(terminal.find("of 0 B"), std::string::npos) << "the file's size is known from the first frame";
    EXPECT_NE(terminal.find("\r\x1b[KUploading 1/1 big.bin ["), std::string::npos) << terminal;
    EXPECT_TRUE(terminal.ends_with("\r\x1b[K")) << "the line is cleared at the end";
    EXPECT_EQ(terminal.find('\n'), std::string::npos) << "one line, redrawn in place";
    EXPECT_EQ(send.out(), service.link + "\n");
}

TEST_F(SendCommandTest, OnAResumedSendTheRateCountsOnlyTheBytesUploaded)
{
    const std::string file = files.writePattern("resumed.bin", 4 * chunk, 6);
    const std::string content = readFile(file);
    ScriptedService service;
    // The first half went up in an earlier send; each chunk of the rest takes at least 300 ms.
    for (int i = 0; i < 2; ++i)
        service.held.insert(sha256sumOf(files.write("piece", content.substr(i * chunk, chunk))));
    service.onPut = [](const RecordedRequest&) {
        ScriptedResponse slow = ScriptedResponse::json(200, "{}");
        slow.delay = std::chrono::milliseconds(300);
        return slow;
    };
    LoopbackServer server([&](const RecordedRequest& request) { return service.answer(request); });
    SendRun run = inEnvironment({withKey("k1")});
    run.terminal = true;

    SendProcess send({"-s", server.baseUrl(), file}, run);
    ASSERT_EQ(send.wait(), 0) << send.err();

    // Two chunks of 6 MiB, each taking 300 ms or more, go at 20 MiB/s at most; counting the held
    // chunks, which take no time, the rate would be far higher.
    const std::string terminal = send.err();
    const std::regex rate(R"(([0-9.]+) (B|KiB|MiB|GiB)/s)");
    int rates = 0;
    for (std::sregex_iterator it(terminal.begin(), terminal.end(), rate), end; it != end; ++it, ++rates) {
        const double factor = (*it)[2] == "GiB" ? 1024.0 : (*it)[2] == "MiB" ? 1.0 : 0.0;
        EXPECT_LE(std::stod((*it)[1]) * factor, 20.0) << (*it)[0];
    }
    EXPECT_GT(rates, 0) << terminal;
}

TEST_F(SendCommandTest, ATerminalWithoutCursorControlsGetsPlainLines)
{
    RunningDevServer server;
    SendRun run = inEnvironment({withKey("k1"), "TERM=dumb"});
    run.terminal = true;

    SendProcess send({"-s", server.url(), files.write("a.txt", "alpha")}, run);

    ASSERT_EQ(send.wait(), 0) << send.err();
    EXPECT_EQ(send.err(), "Reading 1/1 a.txt\r\nUploading 1/1 a.txt\r\nCreating secure link\r\n");
}

// A terminal that does not reorder text shows Arabic and Hebrew backwards: in those languages the redrawn line is
// English, left to right. Plain lines, for a file, a pipe or TERM=dumb, and the messages keep the language.
TEST_F(SendCommandTest, InARightToLeftLanguageTheRedrawnLineIsLeftToRight)
{
    RunningDevServer server;
    const std::regex english("\r\x1b\\[K(Reading|Uploading) 1/1 a\\.txt \\[|\r\x1b\\[KCreating secure link \\[");
    const struct {
        std::string locale;
        bool redrawn;      // else TERM=dumb: a plain line a phase
        std::string first; // the line's start, as a regular expression, or the plain lines
    } cases[] = {
        {"LC_ALL=ar_EG.UTF-8", true, ""},
        {"LC_ALL=he_IL.UTF-8", true, ""},
        {"LC_ALL=ar_EG.UTF-8", false, "قراءة 1/1 a.txt\r\nرفع 1/1 a.txt\r\nجارٍ إنشاء وصلة آمنة\r\n"},
        {"LC_ALL=he_IL.UTF-8", false, "קריאה 1/1 a.txt\r\nהעלאה 1/1 a.txt\r\nיצירת קישור מאובטח\r\n"},
        // Written left to right, a language keeps its words on the line.
        {"LC_ALL=ru_RU.UTF-8", true,
         "\r\x1b\\[K(Чтение|Загрузка) 1/1 a\\.txt \\[|\r\x1b\\[KСоздание защищённой ссылки \\["},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale + (c.redrawn ? " redrawn" : " in plain lines"));
        std::vector<std::string> environment{withKey("k1"), c.locale};
        if (!c.redrawn)
            environment.push_back("TERM=dumb");
        SendRun run = inEnvironment(environment);
        run.terminal = true;
        SendProcess send({"-s", server.url(), files.write("a.txt", "alpha")}, run);
        ASSERT_EQ(send.wait(), 0) << send.err();
        if (!c.redrawn) {
            EXPECT_EQ(send.err(), c.first);
        } else if (c.first.empty()) {
            EXPECT_TRUE(std::regex_search(send.err(), english)) << send.err();
            // Not one letter of the right-to-left scripts (Hebrew U+0590 to U+05FF, Arabic U+0600 to U+06FF).
            EXPECT_EQ(send.err().find_first_of("\xD6\xD7\xD8\xD9\xDA\xDB"), std::string::npos) << send.err();
        } else {
            EXPECT_TRUE(std::regex_search(send.err(), std::regex(c.first))) << send.err();
        }
    }
}

TEST_F(SendCommandTest, InALocaleThatIsNotUtf8MessagesAreAscii)
{
    RunningDevServer server({"--key", "qk_right"});
    const std::string missing = (files.path() / "missing.txt").string();
    const struct {
        std::vector<std::string> arguments;
        std::string key;
        std::string message;
    } cases[] = {
        {{"-s", server.url(), missing}, "k1", "Could not open \"" + missing + "\": No such file or directory"},
        {{"-s", server.url(), files.write("a.txt", "alpha")},
         "qk_wrong",
         "Your Quillane API key was not accepted. Check it (Settings -> API access) and that your plan includes the "
         "API."},
        {{"-s", server.url(), "-d", "caf\u00E9", missing}, "k1", "--days takes a whole number of days, not \"caf?\"."},
        // Every language's quotation marks, and its narrow spaces.
        {{"-s", server.url(), (files.path() / "\u201EBericht\u00AB \u300Cx\u300D\u202Fy.txt").string()},
         "k1",
         "Could not open \"" + (files.path() / "\"Bericht\" \"x\" y.txt").string() + "\": No such file or directory"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"-q"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const SendResult result = runSend(arguments, inEnvironment({withKey(c.key), "LC_ALL=C"}));
        EXPECT_EQ(result.err, "quillane-send: " + c.message + "\n");
    }
}

// The command in the user's language, as the locale says it: its help (what CLI11 lets a program set) and
// its own messages. Outside UTF-8 it writes ASCII, and so its English.
struct CommandLanguageRow {
    const char* name;
    std::string locale;
    std::string description; // the help's first line
    std::string usage;       // its second
    std::string quietOption;
    std::string daysError; // standard error for -d x
};

void PrintTo(const CommandLanguageRow& row, std::ostream* out)
{
    *out << row.name;
}

class CommandLanguageTest : public ::testing::TestWithParam<CommandLanguageRow> {};

TEST_P(CommandLanguageTest, HelpAndMessagesAreInTheLanguage)
{
    const CommandLanguageRow& row = GetParam();
    const SendResult help = runSend({"--help"}, inEnvironment({row.locale}));
    ASSERT_EQ(help.code, 0) << help.err;
    const std::vector<std::string> lines = linesOf(help.out);
    ASSERT_GE(lines.size(), 2u) << help.out;
    EXPECT_EQ(lines[0], row.description);
    EXPECT_EQ(lines[1], row.usage);
    EXPECT_NE(std::find(lines.begin(), lines.end(), row.quietOption), lines.end()) << help.out;

    const SendResult days = runSend({"-d", "x", "a.txt"}, inEnvironment({row.locale}));
    EXPECT_EQ(days.code, 2);
    EXPECT_EQ(days.err, row.daysError + "\n");
}

// --help in a pipe fits 80 columns, and its lines break where the footer, as the language writes it, can break:
// never inside a word, nor inside a Japanese term such as サーバーアドレス.
TEST_P(CommandLanguageTest, HelpFitsEightyColumnsAndBreaksNoWord)
{
    const CommandLanguageRow& row = GetParam();
    const SendResult help = runSend({"--help"}, inEnvironment({row.locale}));
    ASSERT_EQ(help.code, 0) << help.err;
    const bool english = row.description == "Sends files securely and prints the secure link.";
    const std::string footer = writtenText(english ? "" : row.name, "The link goes to standard output");
    const std::string faults = layoutFaults(help.out, footer, 80);
    EXPECT_TRUE(faults.empty()) << faults << help.out;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, CommandLanguageTest,
    ::testing::Values(
        CommandLanguageRow{"C", "LC_ALL=C.UTF-8", "Sends files securely and prints the secure link.",
                           "Usage: quillane-send [OPTIONS] FILE...", "  -q,--quiet                  Show no progress",
                           "quillane-send: --days takes a whole number of days, not \u201Cx\u201D."},
        CommandLanguageRow{"German_outside_UTF8", "LC_ALL=de_DE", "Sends files securely and prints the secure link.",
                           "Usage: quillane-send [OPTIONS] FILE...", "  -q,--quiet                  Show no progress",
                           "quillane-send: --days takes a whole number of days, not \"x\"."},
        CommandLanguageRow{"de", "LC_ALL=de_DE.UTF-8", "Sendet Dateien sicher und gibt den sicheren Link aus.",
                           "Aufruf: quillane-send [OPTIONS] FILE...",
                           "  -q,--quiet                  Keinen Fortschritt anzeigen",
                           "quillane-send: --days erwartet eine ganze Zahl von Tagen, nicht „x“."},
        CommandLanguageRow{"fr", "LC_ALL=fr_FR.UTF-8",
                           "Envoie des fichiers de façon sécurisée et affiche le lien sécurisé.",
                           "Utilisation\u00A0: quillane-send [OPTIONS] FILE...",
                           "  -q,--quiet                  N’afficher aucune progression",
                           "quillane-send: --days attend un nombre entier de jours, pas «\u202Fx\u202F»."},
        CommandLanguageRow{"es", "LC_ALL=es_ES.UTF-8", "Envía archivos de forma segura y muestra el enlace seguro.",
                           "Uso: quillane-send [OPTIONS] FILE...",
                           "  -q,--quiet                  No mostrar el progreso",
                           "quillane-send: --days requiere un número entero de días, no «x»."},
        CommandLanguageRow{"it", "LC_ALL=it_IT.UTF-8", "Invia file in modo sicuro e stampa il link sicuro.",
                           "Uso: quillane-send [OPTIONS] FILE...",
                           "  -q,--quiet                  Non mostrare l’avanzamento",
                           "quillane-send: --days richiede un numero intero di giorni, non «x»."},
        CommandLanguageRow{"pt_BR", "LC_ALL=pt_BR.UTF-8", "Envia arquivos com segurança e exibe o link seguro.",
                           "Uso: quillane-send [OPTIONS] FILE...",
                           "  -q,--quiet                  Não mostrar o progresso",
                           "quillane-send: --days aceita um número inteiro de dias, não “x”."},
        CommandLanguageRow{"nl", "LC_ALL=nl_NL.UTF-8", "Verstuurt bestanden veilig en toont de veilige link.",
                           "Gebruik: quillane-send [OPTIONS] FILE...",
                           "  -q,--quiet                  Geen voortgang tonen",
                           "quillane-send: --days verwacht een geheel aantal dagen, niet “x”."},
        CommandLanguageRow{"pl", "LC_ALL=pl_PL.UTF-8", "Wysyła pliki bezpiecznie i wypisuje bezpieczny link.",
                           "Użycie: quillane-send [OPTIONS] FILE...",
                           "  -q,--quiet                  Nie pokazuj postępu",
                           "quillane-send: --days przyjmuje całkowitą liczbę dni, a nie „x”."},
        CommandLanguageRow{"ja", "LC_ALL=ja_JP.UTF-8", "ファイルを安全に送信し、安全なリンクを出力します。",
                           "使い方: quillane-send [OPTIONS] FILE...",
                           "  -q,--quiet                  進行状況を表示しない",
                           "quillane-send: --days には日数を整数で指定してください（「x」は指定できません）。"},
        CommandLanguageRow{"zh_CN", "LC_ALL=zh_CN.UTF-8", "安全地发送文件并输出安全链接。",
                           "用法: quillane-send [OPTIONS] FILE...", "  -q,--quiet                  不显示进度",
                           "quillane-send: --days 需要整数天数，而不是“x”。"},
        CommandLanguageRow{"ar", "LC_ALL=ar_EG.UTF-8", "يرسل الملفات بأمان ويطبع الوصلة الآمنة.",
                           "الاستخدام: quillane-send [OPTIONS] FILE...", "  -q,--quiet                  لا تعرض التقدم",
                           "quillane-send: يقبل الخيار --days عددًا صحيحًا من الأيام، لا ”x“."},
        CommandLanguageRow{"he", "LC_ALL=he_IL.UTF-8", "שולח קבצים באופן מאובטח ומדפיס את הקישור המאובטח.",
                           "שימוש: quillane-send [OPTIONS] FILE...", "  -q,--quiet                  לא להציג התקדמות",
                           "quillane-send: האפשרות --days מקבלת מספר שלם של ימים, לא „x”."},
        CommandLanguageRow{"ru", "LC_ALL=ru_RU.UTF-8", "Безопасно отправляет файлы и выводит защищённую ссылку.",
                           "Использование: quillane-send [OPTIONS] FILE...",
                           "  -q,--quiet                  Не показывать ход выполнения",
                           "quillane-send: --days принимает целое число дней, а не «x»."},
        CommandLanguageRow{"uk", "LC_ALL=uk_UA.UTF-8", "Безпечно надсилає файли й виводить захищене посилання.",
                           "Використання: quillane-send [OPTIONS] FILE...",
                           "  -q,--quiet                  Не показувати поступ",
                           "quillane-send: --days приймає цілу кількість днів, а не «x»."},
        CommandLanguageRow{"cs", "LC_ALL=cs_CZ.UTF-8", "Bezpečně odešle soubory a vypíše zabezpečený odkaz.",
                           "Použití: quillane-send [OPTIONS] FILE...",
                           "  -q,--quiet                  Nezobrazuje průběh",
                           "quillane-send: --days očekává celý počet dní, ne „x“."},
        CommandLanguageRow{"tr", "LC_ALL=tr_TR.UTF-8", "Dosyaları güvenle gönderir ve güvenli bağlantıyı yazdırır.",
                           "Kullanım: quillane-send [OPTIONS] FILE...",
                           "  -q,--quiet                  İlerlemeyi gösterme",
                           "quillane-send: --days gün sayısını tam sayı olarak bekler, “x” değil."},
        CommandLanguageRow{"ko", "LC_ALL=ko_KR.UTF-8", "파일을 안전하게 보내고 보안 링크를 출력합니다.",
                           "사용법: quillane-send [OPTIONS] FILE...",
                           "  -q,--quiet                  진행 상황을 표시하지 않습니다",
                           "quillane-send: --days에는 “x” 대신 일수를 정수로 지정하십시오."},
        CommandLanguageRow{"zh_TW", "LC_ALL=zh_TW.UTF-8", "安全地傳送檔案並輸出安全連結。",
                           "用法: quillane-send [OPTIONS] FILE...", "  -q,--quiet                  不顯示進度",
                           "quillane-send: --days 需要整數的天數，而不是「x」。"}),
    [](const ::testing::TestParamInfo<CommandLanguageRow>& row) { return std::string(row.param.name); });

// A mistyped command line, as CLI11 finds it, is told in the user's language, and CLI11's English only inside a
// sentence of the language where the command cannot tell what CLI11 meant. English keeps CLI11's own words.
TEST_F(SendCommandTest, UsageMistakesAreToldInTheLanguage)
{
    const std::string file = files.write("a.txt", "alpha");
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string english; // the start of standard error, after the program's name
        std::string german;
    } cases[] = {
        {"unknown option",
         {"--frobnicate", file},
         "The following argument was not expected: --frobnicate\n",
         "unbekannte Option \u201E--frobnicate\u201C\n"},
        {"unknown options",
         {"--a", "-x", file},
         "The following arguments were not expected: ",
         "unbekannte Optionen: --a -x\n"},
        {"no file", {"--frobnicate"}, "FILE is required\n", "keine Datei angegeben\n"},
        {"no value", {file, "-d"}, "--days: 1 required TEXT missing\n", "Option \u201E-d\u201C braucht einen Wert\n"},
        // CLI11 2.1 writes "At Most", later ones "At most".
        {"given twice",
         {"--days", "1", "-d", "2", file},
         "--days: At ",
         "Option \u201E--days\u201C darf nur einmal angegeben werden\n"},
        // In whatever words CLI11's version has for it ("Could not convert: --json = x").
        {"what only CLI11 can tell", {"--json=x", file}, "", "falscher Aufruf: "},
    };
    const auto error = [](const std::vector<std::string>& arguments, const std::string& locale) {
        const SendResult result = runSend(arguments, inEnvironment({locale}));
        EXPECT_EQ(result.code, 2) << result.err;
        EXPECT_EQ(result.out, "");
        return result.err;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string english = error(c.arguments, "LC_ALL=C.UTF-8");
        EXPECT_TRUE(english.starts_with("quillane-send: " + c.english)) << english;
        const std::string german = error(c.arguments, "LC_ALL=de_DE.UTF-8");
        EXPECT_TRUE(german.starts_with("quillane-send: " + c.german)) << german;
        EXPECT_TRUE(german.ends_with("\n\u201Equillane-send --help\u201C zeigt die Optionen.\n")) << german;
        for (const char* locale :
             {"LC_ALL=fr_FR.UTF-8", "LC_ALL=es_ES.UTF-8", "LC_ALL=it_IT.UTF-8", "LC_ALL=pt_BR.UTF-8",
              "LC_ALL=nl_NL.UTF-8", "LC_ALL=pl_PL.UTF-8", "LC_ALL=ja_JP.UTF-8", "LC_ALL=zh_CN.UTF-8",
              "LC_ALL=cs_CZ.UTF-8", "LC_ALL=tr_TR.UTF-8", "LC_ALL=ko_KR.UTF-8", "LC_ALL=zh_TW.UTF-8",
              "LC_ALL=ar_EG.UTF-8", "LC_ALL=he_IL.UTF-8", "LC_ALL=ru_RU.UTF-8", "LC_ALL=uk_UA.UTF-8"}) {
            const std::string said = linesOf(error(c.arguments, locale)).at(0);
            EXPECT_NE(said, linesOf(english).at(0)) << locale;
            for (const char* word : {"expected", "required", "missing", "received"})
                EXPECT_EQ(said.find(word), std::string::npos) << locale << ": " << said;
        }
    }
}

// A file the client fails to read, whose name holds words of the sentence's own wording, is named whole in the
// user's language: the sentence is made from the error's arguments, not from its English read back.
TEST_F(SendCommandTest, AFileThatFailsToReadIsNamedWholeInTheLanguage)
{
#ifndef __linux__
    GTEST_SKIP() << "the failing read is the process's own memory at address 0";
#endif
    RefusingPort refusing; // the read fails before anything goes to the service
    const struct {
        std::string locale;
        std::string name;
        std::string start; // of standard error, up to the system's reason
    } cases[] = {
        {"LC_ALL=de_DE.UTF-8", "a\u201D: b.txt",
         "quillane-send: \u201Ea\u201D: b.txt\u201C konnte nicht gelesen werden: "},
        {"LC_ALL=fr_FR.UTF-8", "x\u201D: y\u201D: z",
         "quillane-send: Impossible de lire \u00AB\u202Fx\u201D: y\u201D: z\u202F\u00BB\u00A0: "},
        {"LC_ALL=C.UTF-8", "a\u201D: b.txt", "quillane-send: Could not read \u201Ca\u201D: b.txt\u201D: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const auto link = files.path() / c.name;
        std::filesystem::remove(link);
        std::filesystem::create_symlink("/proc/self/mem", link);
        const SendResult result =
            runSend({"-q", "-s", refusing.baseUrl(), link.string()}, inEnvironment({withKey(rowKey), c.locale}));
        EXPECT_EQ(result.code, 3) << result.err;
        EXPECT_TRUE(result.err.starts_with(c.start)) << result.err;
    }
}

// A server that nothing answers at is said in the user's language, not in the network library's English, which
// English keeps as it came.
TEST_F(SendCommandTest, AServerThatCannotBeReachedIsSaidInTheLanguage)
{
    const RefusingPort refusing;
    const std::string file = files.write("a.txt", "alpha");
    const struct {
        std::string locale;
        std::string err; // the whole of standard error; for English, its start
    } cases[] = {
        {"LC_ALL=de_DE.UTF-8",
         "quillane-send: Die Verbindung zum Server ist fehlgeschlagen: Der Server ist nicht erreichbar.\n"},
        {"LC_ALL=zh_CN.UTF-8", "quillane-send: 连接服务器失败：无法访问服务器。\n"},
        {"LC_ALL=C.UTF-8", "quillane-send: The connection to the server failed: Failed to connect to 127.0.0.1 port " +
                               std::to_string(refusing.port()) + " after "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const SendResult result =
            runSend({"-q", "-s", refusing.baseUrl(), file}, inEnvironment({withKey(rowKey), c.locale}));
        EXPECT_EQ(result.code, 1) << result.err;
        if (c.locale == "LC_ALL=C.UTF-8")
            EXPECT_TRUE(result.err.starts_with(c.err)) << result.err;
        else
            EXPECT_EQ(result.err, c.err);
    }
}

class StopSignalTest : public SendCommandTest, public ::testing::WithParamInterface<int> {};

TEST_P(StopSignalTest, StopsTheSendAtOnceAndTheServiceKeepsOnlyWholeChunks)
{
    RunningDevServer server;
    const std::string key = unmistakableKey("interrupted");
    const int chunksInFile = 16;
    const std::string file = files.writePattern("big.bin", chunksInFile * chunk, 4);
    SendProcess send({"-s", server.url(), file}, inEnvironment({withKey(key)}));
    ASSERT_TRUE(server.process().waitForLine([](const std::string& line) { return line.starts_with("PUT "); },
                                             std::chrono::seconds(30)))
        << send.err();
    // A stalled service: the next upload hangs until the command gives up on it.
    ::kill(server.process().pid(), SIGSTOP);
    const std::string arguments = readFile("/proc/" + std::to_string(send.pid()) + "/cmdline");
    EXPECT_EQ(arguments.find(key), std::string::npos);

    ::kill(send.pid(), GetParam());
    // Bounded only so that a hang fails; the stop itself wakes the request at once.
    const int code = send.wait(std::chrono::seconds(10));
    ::kill(server.process().pid(), SIGCONT);

    EXPECT_EQ(code, 130) << send.err();
    EXPECT_EQ(send.out(), "");
    EXPECT_TRUE(send.err().ends_with("quillane-send: The send was stopped.\n")) << send.err();
    server.stop();
    int chunks = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(server.data() / "chunks")) {
        if (!entry.is_regular_file())
            continue;
        EXPECT_EQ(sha256sumOf(entry.path()), entry.path().filename().string());
        EXPECT_EQ(std::filesystem::file_size(entry.path()), static_cast<std::uintmax_t>(chunk));
        ++chunks;
    }
    EXPECT_GE(chunks, 1);
    EXPECT_LT(chunks, chunksInFile);
}

// Ctrl-C, a stop from a supervisor, and the terminal going away.
INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& row) { return std::string(sigabbrev_np(row.param)); });

TEST_F(SendCommandTest, AStopOnceTheTransferRequestIsOutWaitsForTheLinkUnlessRepeated)
{
    const struct {
        std::vector<int> stops;
        int code;
        bool link;
    } cases[] = {{{SIGTERM}, 0, true}, {{SIGTERM, SIGINT}, 130, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stops.size());
        // The stop comes when the service has the whole request: the transfer exists, and its
        // recipients will have their mail, whatever the command does now.
        std::atomic<pid_t> command = 0;
        ScriptedService service;
        service.onTransfer = [&](const RecordedRequest&) {
            for (const int stop : c.stops)
                ::kill(command, stop);
            ScriptedResponse created = ScriptedResponse::json(200, nlohmann::json{{"url", service.link}}.dump());
            created.delay = std::chrono::seconds(1); // time enough for a command that gives up to have done so
            return created;
        };
        LoopbackServer server([&](const RecordedRequest& request) { return service.answer(request); });

        SendProcess send({"-q", "-s", server.baseUrl(), files.write("a.txt", "alpha")}, inEnvironment({withKey("k1")}));
        command = send.pid();

        EXPECT_EQ(send.wait(), c.code) << send.err();
        EXPECT_EQ(send.out(), c.link ? service.link + "\n" : "");
        EXPECT_EQ(send.err(), c.link ? ""
                                     : "quillane-send: The send was stopped once the transfer was requested: the "
                                       "transfer may have been created, but its link was not received.\n");
    }
}

} // namespace
} // namespace quillane::test
