// Runs a widget test process again inside a private D-Bus session, keyring and XDG folders.
#include "uisupport/isolation.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quillane::test {
namespace {

constexpr char isolatedVar[] = "QUILLANE_UI_TEST_HOME";

} // namespace

const char* isolatedHome()
{
    return std::getenv(isolatedVar);
}

// The window reads the stored key and server as it is built; this way it reads only what this very
// test stored, never the user's own settings, and never what a test running alongside stored in the
// keyring that the whole test run shares.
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

} // namespace quillane::test
