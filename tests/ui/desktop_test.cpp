// The window on a desktop of the test's own (an X server and a window manager, uitestmain.cpp): what
// only a real window manager shows. Each screen of tests/ui/CMakeLists.txt runs all of them.
#include "memorysettings.h"
#include "sendfixture.h"
#include "ui/dropview.h"
#include "ui/look.h"
#include "ui/mainwindowcontroller.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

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

// Shows the window and waits until the window manager has given it the keyboard. The request is made
// again while waiting: a window mapped while the window manager is still settling in may be passed over
// once, on a loaded machine. The click and screen-reader checks below start from an active window.
bool shownAndActive(MainWindowController& controller)
{
    controller.showWindow();
    return waitFor([&] {
        if (!controller.window()->isActiveWindow())
            controller.window()->activateWindow();
        return controller.window()->isActiveWindow();
    });
}

std::string describe(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

TEST_F(DesktopTest, OpensCentredWithItsTitleBarOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    m_controller->showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    ASSERT_TRUE(waitFor([&] { return framed(window()); })) << "the window manager drew no frame";
    const QRect frame = window()->frameGeometry();
    const QRect content = window()->geometry();
    EXPECT_TRUE(area.contains(frame.topLeft())) << "frame at " << describe(frame) << " on " << describe(area);
    EXPECT_EQ(content.size(), QSize(Look::contentWidth, Look::contentHeight));
    // Centred across where it fits; on a narrower screen its left edge stays on it, as the top does.
    if (area.width() >= frame.width()) {
        EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 2) << describe(frame);
    }
    // With room to spare, the content is centred exactly.
    if (area.height() >= content.height() + 200) {
        EXPECT_LE((content.center() - area.center()).manhattanLength(), 1) << describe(content);
    }
}

TEST_F(DesktopTest, AClickFocusesTheZoneWithoutARingOnceTheChooserItOpensHasClosed)
{
    ASSERT_TRUE(shownAndActive(*m_controller));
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

// What a screen reader is told of one accessible object, over the accessibility bus.
struct Seen {
    QString role;
    QString name;
    std::set<int> states; // AT-SPI's state numbers
    QStringList interfaces;
    QString text; // through the text interface, when there is one
};

constexpr int editableState = 7;  // ATSPI_STATE_EDITABLE
constexpr int readOnlyState = 43; // ATSPI_STATE_READ_ONLY

// Reads this application's windows and their children as the AT-SPI registry hands them out, from a
// thread of its own while this one goes on answering for the app. Empty when there is no
// accessibility bus or the app is not on it.
std::vector<Seen> readAsAScreenReader()
{
    std::vector<Seen> seen;
    std::atomic<bool> done = false;
    std::thread reader([&] {
        const QDBusMessage address = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                           QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
            QDBus::Block, 10000);
        QDBusConnection bus =
            QDBusConnection::connectToBus(address.arguments().value(0).toString(), QStringLiteral("screen-reader"));
        const auto call = [&](const QString& service, const QString& path, const QString& interface,
                              const QString& method, const QVariantList& arguments = {}) {
            QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
            message.setArguments(arguments);
            return bus.call(message, QDBus::Block, 10000).arguments().value(0);
        };
        const QString accessible = QStringLiteral("org.a11y.atspi.Accessible");
        const auto children = [&](const QString& service, const QString& path) {
            std::vector<std::pair<QString, QString>> found;
            const QDBusArgument list =
                call(service, path, accessible, QStringLiteral("GetChildren")).value<QDBusArgument>();
            list.beginArray();
            while (!list.atEnd()) {
                QString name;
                QDBusObjectPath child;
                list.beginStructure();
                list >> name >> child;
                list.endStructure();
                found.emplace_back(name, child.path());
            }
            list.endArray();
            return found;
        };
        const auto read = [&](const QString& service, const QString& path) {
            Seen object;
            object.role = call(service, path, accessible, QStringLiteral("GetRoleName")).toString();
            object.name = call(service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                               {accessible, QStringLiteral("Name")})
                              .value<QDBusVariant>()
                              .variant()
                              .toString();
            QList<uint> bits;
            call(service, path, accessible, QStringLiteral("GetState")).value<QDBusArgument>() >> bits;
            for (int word = 0; word < bits.size(); ++word) {
                for (int bit = 0; bit < 32; ++bit) {
                    if (bits[word] & (1u << bit))
                        object.states.insert(word * 32 + bit);
                }
            }
            object.interfaces = call(service, path, accessible, QStringLiteral("GetInterfaces")).toStringList();
            if (object.interfaces.contains(QStringLiteral("org.a11y.atspi.Text")))
                object.text =
                    call(service, path, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"), {0, -1})
                        .toString();
            return object;
        };
        // The app joins the registry a moment after the bus is there.
        std::optional<std::pair<QString, QString>> app;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!app && std::chrono::steady_clock::now() < deadline) {
            for (const auto& [service, path] : children(QStringLiteral("org.a11y.atspi.Registry"),
                                                        QStringLiteral("/org/a11y/atspi/accessible/root"))) {
                if (read(service, path).name == QCoreApplication::applicationName())
                    app = {service, path};
            }
            if (!app)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (app) {
            for (const auto& [windowService, windowPath] : children(app->first, app->second)) {
                seen.push_back(read(windowService, windowPath));
                for (const auto& [childService, childPath] : children(windowService, windowPath))
                    seen.push_back(read(childService, childPath));
            }
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("screen-reader"));
        done = true;
    });
    const bool finished = waitFor([&] { return done.load(); }, 60000);
    reader.join();
    EXPECT_TRUE(finished);
    return seen;
}

std::optional<Seen> find(const std::vector<Seen>& objects, const QString& role, const QString& name)
{
    for (const Seen& object : objects) {
        if (object.role == role && object.name == name)
            return object;
    }
    return std::nullopt;
}

// Under the real AT-SPI stack: the window is a frame, and the link field is read-only text whose
// link can be read.
TEST_F(DesktopTest, AScreenReaderMeetsAFrameAndAReadOnlyLinkField)
{
    ASSERT_TRUE(shownAndActive(*m_controller));
    const QString link = QStringLiteral("https://files.example.org/t/0123456789abcdef");
    m_controller->resultField()->setText(link);
    m_controller->resultField()->show();

    const std::vector<Seen> objects = readAsAScreenReader();
    ASSERT_FALSE(objects.empty()) << "the window is not on the accessibility bus";
    const QString title = QStringLiteral("Quillane — secure send");
    EXPECT_TRUE(find(objects, QStringLiteral("frame"), title))
        << "the window is a " << (objects.front().role + QLatin1Char(' ') + objects.front().name).toStdString();

    const std::optional<Seen> field = find(objects, QStringLiteral("text"), QStringLiteral("Secure link"));
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->states.count(readOnlyState));
    EXPECT_FALSE(field->states.count(editableState));
    EXPECT_FALSE(field->interfaces.contains(QStringLiteral("org.a11y.atspi.EditableText")));
    EXPECT_EQ(field->text, link) << "the link can be read";

    // The key field stays what it was: editable, and masked.
    const std::optional<Seen> key = find(objects, QStringLiteral("text"), QStringLiteral("Your Quillane API key"));
    ASSERT_TRUE(key);
    EXPECT_TRUE(key->states.count(editableState));
}

} // namespace
} // namespace quillane
