// The window on a desktop of the test's own (an X server and a window manager, uitestmain.cpp): what
// only a real window manager shows. Each screen of tests/ui/CMakeLists.txt runs all of them.
#include "dropview.h"
#include "mainwindowcontroller.h"
#include "memorysettings.h"
#include "sendfixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace quillane {
namespace {

using namespace test;

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        m_controller = std::make_unique<MainWindowController>(m_settings);
    }
    QWidget* window() const { return m_controller->window(); }

    MemorySettings m_settings;
    std::unique_ptr<MainWindowController> m_controller;
};

// Once the window manager has framed the window, its frame is known; until then it is the content's.
bool framed(const QWidget* window)
{
    return window->frameGeometry() != window->geometry();
}

std::string describe(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

TEST_F(DesktopTest, OpensCentredWithItsTitleBarOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GT(area.width(), MainWindowController::contentWidth);

    m_controller->showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    ASSERT_TRUE(waitFor([&] { return framed(window()); })) << "the window manager drew no frame";
    const QRect frame = window()->frameGeometry();
    const QRect content = window()->geometry();
    EXPECT_TRUE(area.contains(frame.topLeft())) << "frame at " << describe(frame) << " on " << describe(area);
    EXPECT_EQ(content.size(), QSize(MainWindowController::contentWidth, MainWindowController::contentHeight));
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 2) << describe(frame);
    // With room to spare, the content is centred exactly.
    if (area.height() >= content.height() + 200) {
        EXPECT_LE((content.center() - area.center()).manhattanLength(), 1) << describe(content);
    }
}

TEST_F(DesktopTest, AClickFocusesTheZoneWithoutARingOnceTheChooserItOpensHasClosed)
{
    m_controller->showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    DropView* zone = m_controller->drop();
    m_controller->keyField()->setFocus();

    EXPECT_EQ(choosersOpenedBy([&] { QTest::mouseClick(zone, Qt::LeftButton); }),
              QStringList{QStringLiteral("Choose files to send")});
    // The window manager gives the window back the keyboard, and the window its focused control.
    EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == zone; }))
        << "focused: "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    // The pointer already shows where the focus went.
    EXPECT_FALSE(zone->showsFocusRing());
    // Where the ring would run, just inside the border.
    const QImage zoneImage = zone->grab().toImage();
    const int ringMiddle =
        qRound((DropView::borderWidth + DropView::focusRingWidth / 2) * zoneImage.devicePixelRatio());
    EXPECT_EQ(zoneImage.pixelColor(zoneImage.width() / 2, ringMiddle).rgb(), DropView::backgroundColour().rgb());
}

} // namespace
} // namespace quillane
