// Timing a program from its exec to its window being mapped.
#include "windowstart.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace quillane::bench {
namespace {

namespace fs = std::filesystem;

constexpr double startLimitSeconds = 60;

template <typename T> struct FreeReply {
    void operator()(T* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply<T>>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    if (!reply)
        throw std::runtime_error(std::string("cannot look up the X atom ") + name);
    return reply->atom;
}

// The _NET_WM_PID a window carries, or 0 when it has none.
pid_t windowPid(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return static_cast<pid_t>(*static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())));
}

// Processes handed to this process when the bus that started them went: children of this one that
// hold entry in their environment, or have already exited (then their environment is gone), since
// every child this process starts itself is reaped at once.
std::vector<pid_t> servicesLeftBy(const std::string& entry)
{
    std::vector<pid_t> found;
    const std::string self = std::to_string(::getpid());
    for (const fs::directory_entry& process : fs::directory_iterator("/proc")) {
        const std::string name = process.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string stat = readText(process.path() / "stat");
        // "pid (comm) state ppid ...": the name may hold spaces and parentheses, so read after the last ')'.
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream fields(stat.substr(close + 1));
        std::string state, parent;
        fields >> state >> parent;
        if (parent != self)
            continue;
        if (state == "Z") {
            found.push_back(static_cast<pid_t>(std::stol(name)));
            continue;
        }
        const std::string environment = readText(process.path() / "environ");
        std::string_view rest = environment;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\0');
            if (rest.substr(0, end) == entry) {
                found.push_back(static_cast<pid_t>(std::stol(name)));
                break;
            }
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }
    return found;
}

} // namespace

int sharedLibraryCount(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> libraries;
    for (std::string line; std::getline(maps, line);) {
        const std::size_t slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string path = line.substr(slash);
        const std::string file = path.substr(path.rfind('/') + 1);
        const std::size_t so = file.find(".so");
        if (so != std::string::npos && (so + 3 == file.size() || file[so + 3] == '.'))
            libraries.insert(path);
    }
    return static_cast<int>(libraries.size());
}

PrivateDisplay::PrivateDisplay(const fs::path& logPath)
{
    // -displayfd 1: Xvfb takes the first free display and writes its number on the pipe once it listens.
    m_server = std::make_unique<PipedProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
        logPath);
    const std::string number = m_server->readLine();
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        m_server->terminate();
        throw std::runtime_error("Xvfb did not start: " + readText(logPath));
    }
    m_name = ":" + number;
    m_connection = xcb_connect(m_name.c_str(), nullptr);
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        m_server->terminate();
        throw std::runtime_error("cannot connect to Xvfb on " + m_name);
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_pidAtom = atom(m_connection, "_NET_WM_PID");
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const Reply<xcb_generic_error_t> error(xcb_request_check(
        m_connection, xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask)));
    if (error) {
        xcb_disconnect(m_connection);
        m_server->terminate();
        throw std::runtime_error("cannot watch the root window of " + m_name);
    }
}

PrivateDisplay::~PrivateDisplay()
{
    xcb_disconnect(m_connection);
    m_server->terminate();
}

WindowStart PrivateDisplay::timeStart(const std::vector<std::string>& arguments,
                                      const std::vector<std::string>& environment, const fs::path& stdoutPath,
                                      const fs::path& stderrPath)
{
    // What an earlier program left queued (its windows going away) is not this one's.
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
        std::free(event);

    const double started = secondsNow();
    RunningProcess program(arguments, stdoutPath, stderrPath, environment);
    const int xcbDescriptor = xcb_get_file_descriptor(m_connection);
    for (;;) {
        // Every map event already read is looked at before waiting again, each with the time it was seen.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            const double seen = secondsNow();
            const bool topLevelMapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                        reinterpret_cast<xcb_map_notify_event_t*>(event)->event == m_root &&
                                        !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            std::free(event);
            if (!topLevelMapped || windowPid(m_connection, window, m_pidAtom) != program.pid())
                continue;
            WindowStart result;
            result.seconds = seen - started;
            result.sharedLibraries = sharedLibraryCount(program.pid());
            const Reply<xcb_get_geometry_reply_t> geometry(
                xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
            if (geometry) {
                result.width = geometry->width;
                result.height = geometry->height;
            }
            return result;
        }
        if (xcb_connection_has_error(m_connection))
            throw std::runtime_error("the connection to Xvfb broke");
        pollfd waits[] = {{xcbDescriptor, POLLIN, 0}, {program.exitedDescriptor(), POLLIN, 0}};
        const double left = started + startLimitSeconds - secondsNow();
        if (left <= 0)
            throw std::runtime_error(arguments[0] + " showed no window within a minute: " + readText(stderrPath));
        const int ready = ::poll(waits, 2, static_cast<int>(left * 1000) + 1);
        if (ready < 0 && errno != EINTR)
            throw std::runtime_error(std::string("poll failed: ") + std::strerror(errno));
        if (waits[1].revents != 0)
            throw std::runtime_error(arguments[0] + " exited before it showed a window: " + readText(stderrPath));
    }
}

PrivateBus::PrivateBus(const std::vector<std::string>& environment, const fs::path& logPath)
{
    for (const std::string& entry : environment) {
        if (entry.starts_with("XDG_DATA_HOME="))
            m_marker = entry;
    }
    if (m_marker.empty())
        throw std::invalid_argument("a private bus needs its own XDG_DATA_HOME");
    m_daemon = std::make_unique<PipedProcess>(
        std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--print-address=1"}, logPath, environment);
    m_address = m_daemon->readLine();
    if (m_address.empty()) {
        m_daemon->terminate();
        throw std::runtime_error("dbus-daemon did not start: " + readText(logPath));
    }
}

PrivateBus::~PrivateBus()
{
    m_daemon->terminate();
    // A service the bus started ends when it loses the bus; one that does not within two seconds is killed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (const pid_t pid : servicesLeftBy(m_marker)) {
        while (::waitpid(pid, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
}

} // namespace quillane::bench
