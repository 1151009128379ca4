// Xvfb and openbox for one test process.
#include "desktopsession.h"

#include <cerrno>
#include <chrono>
#include <csignal>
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
// when this process dies, so a test that crashes leaves no server behind.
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
    static constexpr char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return false;
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool announced = property && xcb_get_property_value_length(property) == 4;
    std::free(property);
    std::free(atom);
    return announced;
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
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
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
    return true;
}

} // namespace quillane::test
