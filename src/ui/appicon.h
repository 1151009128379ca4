// The application's icon, embedded in the binary.
#pragma once

#include <QIcon>
#include <thread>

namespace quillane {

// Reads the icon's bitmaps on another thread for as long as it lives, so that the window finds them ready
// when it is built. At most one at a time; it must not outlive the application object.
class ApplicationIconLoading {
public:
    ApplicationIconLoading();
    ~ApplicationIconLoading();
    ApplicationIconLoading(const ApplicationIconLoading&) = delete;
    ApplicationIconLoading& operator=(const ApplicationIconLoading&) = delete;

private:
    std::jthread m_thread;
};

// The icon at the sizes desktops show a window's icon at: the bitmaps the loading above read, or read here
// when none is running.
QIcon applicationIcon();

} // namespace quillane
