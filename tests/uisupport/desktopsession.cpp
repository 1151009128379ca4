// Xvfb and openbox for one test process.
#include "uisupport/desktopsession.h"

#include "uisupport/xcbatom.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace quillane::test {
namespace {

constexpr auto startTimeout = std::chrono::seconds(20);

// Runs program with arguments, its output discarded; keepOpen stays open in it. The child is killed
// when this process dies, so a test that crashes leaves no server behind. A fork and exec of its own rather
// than startChild's: the desktop outlives every test of the process, so its servers must hold none of this
// process's descriptors but keepOpen (Xvfb's -displayfd), and the child closes every other.
pid_t spawn(const std::vector<std::string>& arguments, int keepOpen = -1)
{
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::_exit(127);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    for (int fd = STDERR_FILENO + 1; fd < 1024; ++fd) {
        if (fd != keepOpen)
            ::close(fd);
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

void stop(pid_t& child)
{
    if (child <= 0)
        return;
    ::kill(child, SIGTERM);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    child = -1;
}

bool exited(pid_t child)
{
    int status = 0;
    return ::waitpid(child, &status, WNOHANG) == child;
}

struct ConnectionCloser {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// Whether a window manager has announced itself on the root window (EWMH's supporting-WM check).
bool windowManagerRuns(xcb_connection_t* connection, xcb_window_t root)
{
    const xcb_atom_t check = internedAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool announced = property && xcb_get_property_value_length(property) == 4;
    std::free(property);
    return announced;
}

// Maps a window of its own and waits until the window manager has framed it (reparented it into its frame),
// then removes it. openbox announces itself before it has read its configuration and theme, which a loaded
// machine can make take seconds, and a window mapped meanwhile may never be framed, so never shown: its map
// request is lost. The probe asks again until it is framed; from then on, new windows are.
bool windowManagerFramesNewWindows(xcb_connection_t* connection, const xcb_screen_t& screen,
                                   std::chrono::steady_clock::time_point deadline)
{
    const xcb_window_t probe = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, screen.root, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual, XCB_CW_EVENT_MASK, &events);
    bool framed = false;
    auto askedAt = std::chrono::steady_clock::time_point();
    while (!framed && std::chrono::steady_clock::now() < deadline) {
        if (std::chrono::steady_clock::now() - askedAt > std::chrono::milliseconds(250)) {
            xcb_unmap_window(connection, probe);
            xcb_map_window(connection, probe);
            xcb_flush(connection);
            askedAt = std::chrono::steady_clock::now();
        }
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(connection), &std::free);
        if (!event) {
            if (xcb_connection_has_error(connection))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        framed = (event->response_type & 0x7F) == XCB_REPARENT_NOTIFY;
    }
    xcb_destroy_window(connection, probe);
    xcb_flush(connection);
    return framed;
}

} // namespace

DesktopSession::DesktopSession(const std::string& screen)
{
    if (!startServer(screen) || !startWindowManager())
        return;
    ::setenv("DISPLAY", m_display.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // Whatever the machine's desktop is, this session has none of its own.
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("XAUTHORITY");
}

DesktopSession::~DesktopSession()
{
    stop(m_windowManager);
    stop(m_server);
}

bool DesktopSession::startServer(const std::string& screen)
{
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) {
        m_failure = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    // Only the child's copy of the write end may stay open once the number is written, or the read
    // below would not see the end when the server fails to start.
    ::fcntl(ready[1], F_SETFD, 0);
    m_server = spawn({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", screen + "x24", "-nolisten",
                      "tcp", "-noreset"},
                     ready[1]);
    ::close(ready[1]);
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + startTimeout;
    while (number.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd wait{ready[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&wait, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[16];
        const ssize_t got = ::read(ready[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        number.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(ready[0]);
    if (number.find('\n') == std::string::npos) {
        m_failure = "Xvfb did not start (is it installed? scripts/setup installs it)";
        stop(m_server);
        return false;
    }
    m_display = ":" + number.substr(0, number.find('\n'));
    return true;
}

bool DesktopSession::startWindowManager()
{
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, ConnectionCloser> connection(xcb_connect(m_display.c_str(), &screenNumber));
    if (xcb_connection_has_error(connection.get())) {
        m_failure = "cannot reach the X server on " + m_display;
        return false;
    }
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
    const xcb_window_t root = screen.root;
    m_windowManager = spawn({"env", "DISPLAY=" + m_display, "openbox", "--sm-disable"});
    const auto deadline = std::chrono::steady_clock::now() + startTimeout;
    while (!windowManagerRuns(connection.get(), root)) {
        if (exited(m_windowManager)) {
            m_windowManager = -1;
            m_failure = "openbox did not start (is it installed? scripts/setup installs it)";
            return false;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            m_failure = "openbox did not take the display within 20 s";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!windowManagerFramesNewWindows(connection.get(), screen, deadline)) {
        m_failure = "openbox framed no new window within 20 s";
        return false;
    }
    return true;
}

} // namespace quillane::test
