// Timing a program from its exec to its window being mapped, on an X server and a session bus that
// belong to the benchmark alone.
#pragma once

#include "benchtools.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace quillane::bench {

struct WindowStart {
    double seconds = 0;      // from fork to the map event of its first top-level window
    int sharedLibraries = 0; // distinct shared objects in /proc/PID/maps once that window is mapped
    int width = 0;
    int height = 0;
};

// Xvfb on a free display, which it picks itself and reports through -displayfd, and a connection to it
// that hears every top-level window being mapped (SubstructureNotify on the root window).
class PrivateDisplay {
public:
    explicit PrivateDisplay(const std::filesystem::path& logPath);
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    const std::string& name() const { return m_name; } // ":N"

    // Forks and execs the program in the environment given and waits, without polling, for the map
    // event of a top-level window of its own (by _NET_WM_PID); then counts the shared objects it has
    // mapped and kills it. Throws when it exits first or shows nothing within a minute.
    WindowStart timeStart(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                          const std::filesystem::path& stdoutPath, const std::filesystem::path& stderrPath);

private:
    std::unique_ptr<PipedProcess> m_server;
    std::string m_name;
    xcb_connection_t* m_connection = nullptr;
    unsigned m_root = 0;
    unsigned m_pidAtom = 0;
};

// A session bus of its own (dbus-daemon --session, the system's session configuration) in the
// environment given, which must set an XDG_DATA_HOME of its own. Services it starts on demand (the
// keyring) inherit that environment, so they keep their data there and are told apart by it: when the
// bus goes they are waited for and, if they linger, killed. The caller must have made this process
// the subreaper of its descendants (PR_SET_CHILD_SUBREAPER), so that they are handed to it.
class PrivateBus {
public:
    PrivateBus(const std::vector<std::string>& environment, const std::filesystem::path& logPath);
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const std::string& address() const { return m_address; }

private:
    std::unique_ptr<PipedProcess> m_daemon;
    std::string m_address;
    std::string m_marker; // its XDG_DATA_HOME entry
};

// Distinct shared objects (lib*.so*, ld-linux*.so*, plugins) that the process has mapped.
int sharedLibraryCount(pid_t pid);

} // namespace quillane::bench
