// Bringing the window to the front where the window system asks for a token: a Wayland compositor raises
// a window only for a request that carries an xdg-activation token from whoever the user acted on.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quillane {

// Before the application object exists. A launcher that speaks X11 startup notification (GNOME Shell among
// them) passes its token as DESKTOP_STARTUP_ID alone, while Qt's Wayland plugin reads only
// XDG_ACTIVATION_TOKEN: the one is copied into the other when only it is set. Qt's X11 plugin still reads
// DESKTOP_STARTUP_ID as it was.
void adoptLauncherToken();

// Once the first window has been shown and activated, when Qt has read what it needs: a token is good for
// one activation, so no program started from here (a browser, a file chooser's helper) gets either.
void forgetLauncherToken();

// Runs activate (the window's raise and activateWindow) with token where Qt's Wayland plugin reads it, and
// takes it away afterwards. Without a token there is nothing to show the compositor: the window is marked
// as wanting the user instead, which the dock or panel shows, before the request to raise it (on X11 the
// request goes through, and the mark goes with the window's activation).
void activateWithToken(QWidget* window, const QString& token, const std::function<void()>& activate);

} // namespace quillane
