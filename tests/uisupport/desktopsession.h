// A desktop of the test process's own: an X server on a free display and a window manager on it,
// for what the offscreen platform cannot show (window frames, a window given back the keyboard when a
// dialog closes, the accessibility bus).
#pragma once

#include <string>
#include <sys/types.h>

namespace quillane::test {

// Starts Xvfb on a free display (it picks the number itself) with one screen of the given size, and
// openbox on it, then points this process at it: DISPLAY, and the xcb platform for Qt. Construct it
// before the QApplication and destroy it after. Both programs end with the session, and with this
// process should it die first.
class DesktopSession {
public:
    // screen: "WIDTHxHEIGHT" in pixels.
    explicit DesktopSession(const std::string& screen);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Empty once the window manager runs; else why the session did not start.
    const std::string& failure() const { return m_failure; }

private:
    bool startServer(const std::string& screen);
    bool startWindowManager();

    pid_t m_server = -1;
    pid_t m_windowManager = -1;
    std::string m_display;
    std::string m_failure;
};

} // namespace quillane::test
