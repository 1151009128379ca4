// Keeping the copied link on the clipboard after the window.
#include "ui/clipboardkeeper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <string_view>

#if QUILLANE_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace quillane {
namespace {

// Whether the desktop keeps the clipboard's contents once their owner has ended.
bool desktopKeepsTheClipboard()
{
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return false;
    if (platform != QLatin1String("xcb"))
        return true; // the system's clipboard outlives its programs (macOS, Windows)
#if QUILLANE_HAVE_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    constexpr std::string_view name = "CLIPBOARD_MANAGER";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, name.size(), name.data()), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr),
        &std::free);
    return owner && owner->owner != XCB_NONE;
#else
    return false;
#endif
}

} // namespace

bool clipboardNeedsKeeping(const QString& text)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return !text.isEmpty() && clipboard->ownsClipboard() && clipboard->text() == text && !desktopKeepsTheClipboard();
}

void quitOnceClipboardIsTaken(std::chrono::milliseconds bound)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::dataChanged, qApp, [clipboard] {
        if (!clipboard->ownsClipboard())
            QCoreApplication::quit();
    });
    QTimer::singleShot(bound, qApp, &QCoreApplication::quit);
}

} // namespace quillane
