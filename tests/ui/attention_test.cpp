// The window brought back without a token, on a desktop of the test's own (an X server and a window manager):
// it is marked as wanting the user, which a dock or panel shows where the window system will not raise it
// (Wayland). With a token it is not: the raise is for the window system to grant.
#include "memorysettings.h"
#include "ui/activation.h"
#include "ui/mainwindowcontroller.h"
#include "uisupport/windowsupport.h"
#include "uisupport/xcbatom.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <xcb/xcb.h>

namespace quillane {
namespace {

using namespace test;

// What a window asks the window manager of its state, heard from a connection of the test's own: the requests
// go to the root window for any client that listens there, as a panel may. The window manager may take the
// mark away again as soon as it gives the window the keyboard; the request stays heard.
class AttentionWatch {
public:
    explicit AttentionWatch(xcb_window_t window)
        : m_connection(xcb_connect(nullptr, nullptr), &xcb_disconnect), m_window(window)
    {
        m_state = internedAtom(m_connection.get(), "_NET_WM_STATE");
        m_attention = internedAtom(m_connection.get(), "_NET_WM_STATE_DEMANDS_ATTENTION");
        const xcb_setup_t* setup = xcb_get_setup(m_connection.get());
        // Qt sends them to structure-notify listeners, others to substructure-notify ones.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection.get(), xcb_setup_roots_iterator(setup).data->root, XCB_CW_EVENT_MASK,
                                     &mask);
        // A round trip: once answered, the server listens for us, before the window asks anything.
        std::free(xcb_get_input_focus_reply(m_connection.get(), xcb_get_input_focus(m_connection.get()), nullptr));
    }

    bool failed() const { return xcb_connection_has_error(m_connection.get()) != 0 || m_attention == XCB_ATOM_NONE; }

    // Whether the window has asked to be marked as demanding attention since the watch began.
    bool asked()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection.get())) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                const uint32_t* data = message->data.data32;
                const bool add = data[0] == 1;
                if (message->window == m_window && message->type == m_state && add &&
                    (data[1] == m_attention || data[2] == m_attention))
                    m_asked = true;
            }
            std::free(event);
        }
        return m_asked;
    }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection;
    xcb_window_t m_window;
    xcb_atom_t m_state = XCB_ATOM_NONE;
    xcb_atom_t m_attention = XCB_ATOM_NONE;
    bool m_asked = false;
};

TEST(Attention, WithoutATokenTheWindowIsMarkedAsWantingTheUserAndWithOneItIsNot)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    MemorySettings settings;
    MainWindowController controller(settings, settings.apiKeyAtOnce());
    QWidget* window = controller.window();
    QWidget elsewhere;
    for (const QString& token : {QString(), QStringLiteral("token-from-the-service")}) {
        SCOPED_TRACE(token.isEmpty() ? "no token" : "a token");
        controller.showWindow();
        ASSERT_TRUE(activeOnceAsked(window));
        // The user turns to another window, as when the notification comes.
        elsewhere.show();
        ASSERT_TRUE(activeOnceAsked(&elsewhere));

        AttentionWatch watch(window->winId());
        ASSERT_FALSE(watch.failed());
        activateWithToken(window, token, [&] { controller.showWindow(); });
        // X11 raises it either way.
        ASSERT_TRUE(waitFor([&] { return window->isActiveWindow(); })) << "the window was not brought back";
        if (token.isEmpty()) {
            EXPECT_TRUE(waitFor([&] { return watch.asked(); })) << "not marked as wanting the user";
        } else {
            QTest::qWait(300);
            EXPECT_FALSE(watch.asked()) << "marked, though the window system was given the token to raise it";
        }
    }
}

} // namespace
} // namespace quillane
