// The activation token in the environment, where Qt 6.4's Wayland plugin looks for it.
#include "ui/activation.h"

#include <QApplication>
#include <QByteArray>
#include <QWidget>

namespace quillane {
namespace {

constexpr const char* waylandToken = "XDG_ACTIVATION_TOKEN";
constexpr const char* startupId = "DESKTOP_STARTUP_ID";

} // namespace

void adoptLauncherToken()
{
    if (qEnvironmentVariableIsEmpty(waylandToken) && !qEnvironmentVariableIsEmpty(startupId))
        qputenv(waylandToken, qgetenv(startupId));
}

void forgetLauncherToken()
{
    qunsetenv(waylandToken);
    qunsetenv(startupId);
}

void activateWithToken(QWidget* window, const QString& token, const std::function<void()>& activate)
{
    if (token.isEmpty()) {
        // Asked for first, so that the window manager has it whatever becomes of the raise; it goes once the
        // window is active.
        QApplication::alert(window);
        activate();
        return;
    }
    qputenv(waylandToken, token.toUtf8());
    activate();
    qunsetenv(waylandToken);
}

} // namespace quillane
