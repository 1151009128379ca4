// Start-up: the window comes once the event loop runs, centred, in front and active; closing it ends the loop.
#include "ui/appdelegate.h"
#include "ui/mainwindowcontroller.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace quillane {
namespace {

TEST(Startup, WindowOpensCentredInFrontAndActive)
{
    AppDelegate delegate;
    EXPECT_EQ(delegate.controller(), nullptr) << "nothing is built before launching has finished";

    delegate.didFinishLaunching();
    ASSERT_NE(delegate.controller(), nullptr);
    QWidget* window = delegate.controller()->window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::activeWindow(), window);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint offCentre = window->geometry().center() - screen.center();
    EXPECT_LE(offCentre.manhattanLength(), 1)
        << "content at " << window->geometry().x() << "," << window->geometry().y();

    delegate.didFinishLaunching();
    EXPECT_EQ(delegate.controller()->window(), window) << "one window per process";
}

// The way main() runs it: the delegate builds the window from inside the event loop, and closing the
// window ends the loop with no question asked.
TEST(Startup, ClosingTheWindowEndsTheEventLoop)
{
    AppDelegate delegate;
    QTimer::singleShot(0, &delegate, &AppDelegate::didFinishLaunching);
    // Closes the window as soon as it is on screen.
    bool closed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* window = delegate.controller() ? delegate.controller()->window() : nullptr;
        if (!window || !window->windowHandle() || !window->windowHandle()->isExposed())
            return;
        poll.stop();
        closed = window->close();
    });
    poll.start(10);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(closed);
    EXPECT_NE(delegate.controller(), nullptr) << "the controller lives until the process ends";
}

} // namespace
} // namespace quillane
