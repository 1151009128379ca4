// main() of the widget tests: a private settings world per process, then a QApplication, then the tests.
#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char isolatedVar[] = "QUILLANE_UI_TEST_HOME";

// Runs this process again inside its own D-Bus session, with a fresh unlocked keyring and fresh XDG
// folders. The window reads the stored key and server as it is built; this way it reads only what
// this very test stored, never the user's own settings, and never what a test running alongside
// stored in the keyring that the whole test run shares. Returns only on failure.
int runIsolated(char** argv)
{
    const char* parent = std::getenv("QUILLANE_TEST_HOME");
    std::string home = std::string(parent && *parent ? parent : "/tmp") + "/quillane-ui-XXXXXX";
    if (!::mkdtemp(home.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::pair<const char*, const char*> folders[] = {{"XDG_CONFIG_HOME", "/config"},
                                                           {"XDG_DATA_HOME", "/data"},
                                                           {"XDG_CACHE_HOME", "/cache"},
                                                           {"XDG_RUNTIME_DIR", "/run"}};
    for (const auto& [var, folder] : folders) {
        const std::string path = home + folder;
        if (::mkdir(path.c_str(), 0700) != 0) {
            std::perror("mkdir");
            return 1;
        }
        ::setenv(var, path.c_str(), 1);
    }
    ::setenv(isolatedVar, home.c_str(), 1);

    std::vector<char*> args = {const_cast<char*>("dbus-run-session"), const_cast<char*>("--"), const_cast<char*>("sh"),
                               const_cast<char*>("-c"),
                               const_cast<char*>("printf ui-test | gnome-keyring-daemon --unlock --components=secrets "
                                                 ">/dev/null || exit 1; exec \"$0\" \"$@\"")};
    // The program by its full path: the shell would look a bare name up in PATH.
    std::error_code error;
    std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error)
        self = argv[0];
    args.push_back(self.data());
    for (char** arg = argv + 1; *arg; ++arg)
        args.push_back(*arg);
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    std::fprintf(stderr, "cannot run dbus-run-session: %s\n", std::strerror(errno));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> original(argv, argv + argc);
    original.push_back(nullptr);

    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests, as test discovery does, needs neither a display nor settings.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    const char* isolated = std::getenv(isolatedVar);
    if (!isolated)
        return runIsolated(original.data());

    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    std::error_code ignored;
    std::filesystem::remove_all(isolated, ignored);
    return result;
}
