// The window on a desktop of the test's own (an X server and a window manager, uitestmain.cpp): what
// only a real window manager shows. Each screen of tests/ui/CMakeLists.txt runs all of them.
#include "memorysettings.h"
#include "support/loopbackserver.h"
#include "support/tempdir.h"
#include "ui/dropview.h"
#include "ui/elidedlabel.h"
#include "ui/look.h"
#include "ui/mainwindowcontroller.h"
#include "uisupport/sendfixture.h"
#include "uisupport/xcbatom.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <qpa/qwindowsysteminterface.h>
#include <set>
#include <string>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace quillane {
namespace {

using namespace test;

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        m_controller = std::make_unique<MainWindowController>(m_settings, m_settings.apiKeyAtOnce());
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

// Shows the window and waits until the window manager has given it the keyboard: the click and screen-reader
// checks below start from an active window.
bool shownAndActive(MainWindowController& controller)
{
    controller.showWindow();
    return activeOnceAsked(controller.window());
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window(), 30000));
    ASSERT_TRUE(waitFor([&] { return framed(window()); })) << "the window manager drew no frame";
    const QRect frame = window()->frameGeometry();
    const QRect content = window()->geometry();
    EXPECT_TRUE(area.contains(frame.topLeft())) << "frame at " << describe(frame) << " on " << describe(area);
    // The designed size where the area is as tall as the content; where it is shorter, the window takes the
    // area's height, frame and all, once the frame is known, and scrolls (below).
    if (area.height() >= Look::contentHeight) {
        EXPECT_EQ(content.size(), QSize(Look::contentWidth, Look::contentHeight));
    } else {
        EXPECT_TRUE(waitFor(
            [&] {
                const QRect fitted = window()->frameGeometry();
                return area.contains(fitted) && fitted.height() == area.height();
            },
            5000))
            << "frame at " << describe(window()->frameGeometry()) << " on " << describe(area);
    }
    // Centred across where it fits; on a narrower screen its left edge stays on it, as the top does.
    if (area.width() >= frame.width()) {
        EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 2) << describe(frame);
    }
    // With room to spare, the content is centred exactly.
    if (area.height() >= content.height() + 200) {
        EXPECT_LE((content.center() - area.center()).manhattanLength(), 1) << describe(content);
    }
}

// The actions the window manager offers for a window (_NET_WM_ALLOWED_ACTIONS), by name.
std::vector<std::string> allowedActions(xcb_window_t window)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    std::vector<std::string> names;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window,
                                                internedAtom(connection, "_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM, 0,
                                                64),
                               nullptr),
        &std::free);
    if (property) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(property.get()));
        for (int i = 0; i < xcb_get_property_value_length(property.get()) / 4; ++i) {
            const std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> name(
                xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atoms[i]), nullptr), &std::free);
            if (name)
                names.emplace_back(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
        }
    }
    xcb_disconnect(connection);
    return names;
}

// A window of fixed size: the window manager offers to move, minimise and close it, never to maximise it. (Openbox
// still offers full screen from its menu; the window takes that state back, see the window tests.)
TEST_F(DesktopTest, TheWindowManagerOffersNoMaximise)
{
    m_controller->showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window(), 30000));
    ASSERT_TRUE(waitFor([&] { return framed(window()); })) << "the window manager drew no frame";
    std::vector<std::string> actions;
    ASSERT_TRUE(waitFor([&] {
        actions = allowedActions(static_cast<xcb_window_t>(window()->winId()));
        return !actions.empty();
    }));
    std::string all;
    for (const std::string& action : actions)
        all += action + " ";
    EXPECT_NE(all.find("_NET_WM_ACTION_CLOSE "), std::string::npos) << all;
    for (const char* grown : {"_NET_WM_ACTION_MAXIMIZE_HORZ ", "_NET_WM_ACTION_MAXIMIZE_VERT "})
        EXPECT_EQ(all.find(grown), std::string::npos) << all;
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
        << "the window is a " << QString(objects.front().role + QLatin1Char(' ') + objects.front().name).toStdString();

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

// Screens too small for the window, at every scale from 1.0 to 2.0: whatever does not fit scrolls,
// and nothing is out of reach.

// Why the user cannot see the whole control: off the screen's available area, outside the window, or
// under one of the window's scroll bars. Empty when it can be seen. A control wider than what the window
// shows of the content (on a screen narrower than the form) need only fill that width. Only the
// directions asked for are checked.
std::string outOfView(const QWidget* control, Qt::Orientations directions = Qt::Horizontal | Qt::Vertical)
{
    const QWidget* window = control->window();
    const QRect rect(control->mapToGlobal(QPoint(0, 0)), control->size());
    QRect view = window->geometry() & window->screen()->availableGeometry();
    for (const QScrollBar* bar : window->findChildren<QScrollBar*>()) {
        if (!bar->isVisible())
            continue;
        const QRect barRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        if (bar->orientation() == Qt::Horizontal)
            view.setBottom(std::min(view.bottom(), barRect.top() - 1));
        else if (barRect.left() > view.center().x())
            view.setRight(std::min(view.right(), barRect.left() - 1));
        else
            view.setLeft(std::max(view.left(), barRect.right() + 1));
    }
    const std::string where = control->objectName().toStdString() + " at " + describe(rect);
    if (!control->isVisible())
        return where + " is hidden";
    // Wider than the view: it starts within the view, no further in than a form's margin, and fills the rest.
    const bool sideways = rect.width() > view.width()
                              ? rect.left() >= view.left() && rect.left() <= view.left() + 16 && rect.right() >= view.right()
                              : rect.left() >= view.left() && rect.right() <= view.right();
    const bool upright = rect.top() >= view.top() && rect.bottom() <= view.bottom();
    if ((directions.testFlag(Qt::Horizontal) && !sideways) || (directions.testFlag(Qt::Vertical) && !upright))
        return where + " is out of what the window shows on the screen's area, " + describe(view);
    return {};
}

// Once the window manager has framed the window and the window has fitted itself to the frame: at its
// designed size, or wholly within the area.
bool settled(const QWidget* window)
{
    return waitFor(
        [&] {
            return framed(window) && (window->size() == QSize(Look::contentWidth, Look::contentHeight) ||
                                      window->screen()->availableGeometry().contains(window->frameGeometry()));
        },
        10000);
}

// The focusable controls in tab order, each with the caption that names it, if any.
struct Stop {
    const char* control;
    const char* caption;
};
constexpr Stop tabStops[] = {
    {"keyField", "keyCaption"},
    {"serverField", "serverCaption"},
    {"drop", nullptr},
    {"recipientsField", "recipientsCaption"},
    {"passwordField", "passwordCaption"},
    {"daysField", "daysCaption"},
    {"sendButton", nullptr},
    {"resultField", nullptr},
    {"copyButton", nullptr},
};

// Focuses the key field and tabs through the whole form: each control, and its caption, comes into view
// as it takes the focus.
void expectEveryControlInViewWhenTabbedTo(QWidget* window)
{
    window->findChild<QWidget*>(QStringLiteral("keyField"))->setFocus(Qt::TabFocusReason);
    for (const Stop& stop : tabStops) {
        SCOPED_TRACE(stop.control);
        const QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        ASSERT_EQ(focused->objectName(), QLatin1String(stop.control));
        EXPECT_EQ(outOfView(focused), "");
        if (stop.caption) {
            EXPECT_EQ(outOfView(window->findChild<QWidget*>(QLatin1String(stop.caption))), "");
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

// After a real send (to a scripted service), the link and Copy are in view without scrolling, and Tab
// brings every other control into view.
TEST_F(DesktopTest, AfterASendTheLinkIsInViewAndTabReachesEveryControl)
{
    ASSERT_TRUE(shownAndActive(*m_controller));
    ASSERT_TRUE(settled(window())) << "frame at " << describe(window()->frameGeometry());
    LoopbackServer service([](const RecordedRequest& request) { return answerAsTheService(request); });
    const TempDir files;
    m_controller->keyField()->setText(QStringLiteral("qk_live_1"));
    m_controller->serverField()->setText(QString::fromStdString(service.baseUrl()));
    m_controller->setPending({QString::fromStdString(files.write("a.txt", "alpha"))});
    m_controller->sendButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_controller->sendButton(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return m_controller->resultField()->isVisible() && !m_controller->isRunning(); }))
        << m_controller->statusLabel()->text().toStdString();
    EXPECT_EQ(m_controller->resultField()->text().toStdString(), exampleLink);

    // Up and down: on a screen narrower than the form, the send button, which has the focus back, and Copy
    // cannot both be in view side by side.
    EXPECT_EQ(outOfView(m_controller->resultField(), Qt::Vertical), "");
    EXPECT_EQ(outOfView(m_controller->copyButton(), Qt::Vertical), "");
    EXPECT_EQ(outOfView(m_controller->statusLabel(), Qt::Vertical), "") << "what the link is";
    EXPECT_EQ(outOfView(m_controller->sendButton(), Qt::Vertical), "") << "the focus came back to it";
    expectEveryControlInViewWhenTabbedTo(window());
}

std::vector<QRect> framesOf(const QWidget* window)
{
    std::vector<QRect> frames;
    for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        frames.push_back(child->geometry());
    return frames;
}

// The link comes into view when it is shown, but not at the cost of the field being typed into.
TEST_F(DesktopTest, ALinkShownWhileTheKeyIsTypedLeavesTheKeyFieldInView)
{
    ASSERT_TRUE(shownAndActive(*m_controller));
    ASSERT_TRUE(settled(window()));
    m_controller->keyField()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(m_controller->keyField(), QStringLiteral("qk_"));
    m_controller->resultField()->setText(QString::fromStdString(exampleLink));
    m_controller->resultField()->show();
    m_controller->copyButton()->show();
    EXPECT_EQ(outOfView(m_controller->keyField()), "");
    EXPECT_EQ(QApplication::focusWidget(), m_controller->keyField());
}

// In a right-to-left language the window scrolls as a scroll area would there: the bar on the left,
// the content beside it, and Tab still brings every control into view.
TEST(DesktopRightToLeft, TheBarStandsLeftOfTheContentAndTabReachesEveryControl)
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const std::shared_ptr<void> restore(nullptr, [](void*) { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    if (QGuiApplication::primaryScreen()->availableGeometry().width() < Look::contentWidth)
        GTEST_SKIP() << "narrower than the form: sideways, the window starts at the form's left end";
    MemorySettings settings;
    MainWindowController controller(settings, settings.apiKeyAtOnce());
    QWidget* window = controller.window();
    ASSERT_TRUE(shownAndActive(controller));
    ASSERT_TRUE(settled(window));
    controller.resultField()->setText(QString::fromStdString(exampleLink));
    controller.resultField()->show();
    controller.copyButton()->show();
    const QScrollBar* bar = nullptr;
    for (const QScrollBar* candidate : window->findChildren<QScrollBar*>()) {
        if (candidate->orientation() == Qt::Vertical)
            bar = candidate;
    }
    if (!bar) {
        EXPECT_EQ(framesOf(window).front(), QRect(560 - 18 - 400, 12, 400, 28)) << "the header, as designed";
        return;
    }
    EXPECT_EQ(bar->geometry().left(), 0);
    // The content starts right of the bar: the header's right edge stays 18 pixels short of the window's.
    const QWidget* header = window->findChild<QWidget*>(QStringLiteral("header"));
    EXPECT_EQ(window->width() - header->geometry().right() - 1, 18);
    expectEveryControlInViewWhenTabbedTo(window);
}

// Turns the wheel over the window's middle by notches (positive: up), as the window system reports it:
// to the control under the pointer first, and on to the window where the control does not take it.
void turnWheel(QWidget* window, int notches)
{
    const QPointF inside(window->width() / 2.0, window->height() / 2.0);
    for (int i = 0; i < std::abs(notches); ++i) {
        QWindowSystemInterface::handleWheelEvent(window->windowHandle(), inside, window->mapToGlobal(inside),
                                                 QPoint(), QPoint(0, notches > 0 ? 120 : -120));
        QWindowSystemInterface::flushWindowSystemEvents();
    }
}


// Every control on a list, in view up and down.
bool allInView(const std::vector<QWidget*>& controls)
{
    return std::all_of(controls.begin(), controls.end(),
                       [](const QWidget* control) { return outOfView(control, Qt::Vertical).empty(); });
}

// Where the form is not in view from the header down to Copy, the wheel scrolls to either end; where it
// is, the wheel moves nothing.
TEST_F(DesktopTest, TheWheelReachesTheTopAndTheBottomAndMovesNothingThatFits)
{
    ASSERT_TRUE(shownAndActive(*m_controller));
    ASSERT_TRUE(settled(window()));
    m_controller->resultField()->setText(QString::fromStdString(exampleLink));
    m_controller->resultField()->show();
    m_controller->copyButton()->show();
    const std::vector<QRect> before = framesOf(window());
    const std::vector<QWidget*> top = {window()->findChild<QWidget*>(QStringLiteral("header")),
                                       m_controller->keyField()};
    const std::vector<QWidget*> bottom = {m_controller->resultField(), m_controller->copyButton()};

    if (allInView(top) && allInView(bottom)) {
        turnWheel(window(), 30);
        turnWheel(window(), -30);
        EXPECT_EQ(framesOf(window()), before);
        return;
    }
    // Sideways, what was scrolled to stays.
    turnWheel(window(), 30);
    for (const QWidget* control : top)
        EXPECT_EQ(outOfView(control, Qt::Vertical), "");
    turnWheel(window(), -30);
    for (const QWidget* control : bottom)
        EXPECT_EQ(outOfView(control, Qt::Vertical), "");
}

// A window of the desktop's own along the top of the screen, such as a top bar, that keeps the room it
// takes from other windows (a dock with a strut), for as long as it lives.
class Panel {
public:
    explicit Panel(int height) : m_connection(xcb_connect(nullptr, nullptr))
    {
        const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen.root, 0, 0, screen.width_in_pixels,
                          static_cast<uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual, 0,
                          nullptr);
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                            32, 1, &dock);
        const uint32_t strut[12] = {0, 0, static_cast<uint32_t>(height), 0, 0, 0, 0, 0, 0,
                                    static_cast<uint32_t>(screen.width_in_pixels - 1), 0, 0};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, atom("_NET_WM_STRUT_PARTIAL"),
                            XCB_ATOM_CARDINAL, 32, 12, strut);
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL,
                            32, 4, strut);
        xcb_map_window(m_connection, m_window);
        xcb_flush(m_connection);
    }
    ~Panel()
    {
        xcb_destroy_window(m_connection, m_window);
        xcb_flush(m_connection);
        xcb_disconnect(m_connection);
    }
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

private:
    xcb_atom_t atom(const char* name) { return internedAtom(m_connection, name); }

    xcb_connection_t* m_connection;
    xcb_window_t m_window = 0;
};

// A panel that comes while the window is up and leaves it too little room makes it scroll, with every
// control within reach; once the panel has gone, the window is as designed again. A panel of a top bar's
// height (34 pixels, about a desktop's) leaves the title bar clear and every control within reach, as a
// top bar at 125 % on a 1366x768 screen does.
TEST_F(DesktopTest, FollowsTheRoomAPanelTakesAndGivesBack)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect fullArea = screen->availableGeometry();
    ASSERT_TRUE(shownAndActive(*m_controller));
    ASSERT_TRUE(settled(window()));
    m_controller->resultField()->setText(QString::fromStdString(exampleLink));
    m_controller->resultField()->show();
    m_controller->copyButton()->show();
    const QSize sizeBefore = window()->size();
    const std::vector<QRect> framesBefore = framesOf(window());
    const struct {
        const char* name;
        int height; // in the screen's own pixels
    } panels[] = {
        {"a top bar", qRound(34 * screen->devicePixelRatio())},
        {"half the screen", qRound(fullArea.height() * screen->devicePixelRatio() / 2)},
    };
    for (const auto& p : panels) {
        SCOPED_TRACE(p.name);
        {
            const Panel panel(p.height);
            ASSERT_TRUE(waitFor([&] { return screen->availableGeometry() != fullArea; }, 10000))
                << "the window manager kept the whole screen for windows";
            const QRect area = screen->availableGeometry();
            EXPECT_TRUE(waitFor([&] { return area.contains(window()->frameGeometry().topLeft()); }, 10000))
                << "the title bar is under the panel: frame at " << describe(window()->frameGeometry()) << " on "
                << describe(area);
            if (area.height() < Look::contentHeight) {
                EXPECT_TRUE(waitFor([&] { return area.contains(window()->frameGeometry()); }, 10000))
                    << "frame at " << describe(window()->frameGeometry()) << " on " << describe(area);
            }
            expectEveryControlInViewWhenTabbedTo(window());
        }
        ASSERT_TRUE(waitFor([&] { return screen->availableGeometry() == fullArea; }, 10000));
        EXPECT_TRUE(waitFor([&] { return window()->size() == sizeBefore; }, 10000)) << describe(window()->geometry());
        if (sizeBefore == QSize(Look::contentWidth, Look::contentHeight)) {
            EXPECT_EQ(framesOf(window()), framesBefore);
            EXPECT_TRUE(window()->findChildren<QScrollBar*>().isEmpty());
        }
    }
}

} // namespace
} // namespace quillane
