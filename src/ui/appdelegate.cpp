// Start-up of the one window.
#include "ui/appdelegate.h"

#include "client/processprotection.h"
#include "frontend/translations.h"
#include "settings/brand.h"
#include "ui/activation.h"
#include "ui/appicon.h"
#include "ui/clipboardkeeper.h"
#include "ui/mainwindowcontroller.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QTimer>
#include <optional>
#include <thread>

namespace quillane {

namespace {

void nameApplication()
{
    QApplication::setApplicationName(QString::fromUtf8(Brand::appName));
    QApplication::setOrganizationName(QString::fromUtf8(Brand::organization));
    QApplication::setApplicationVersion(QString::fromUtf8(Brand::version));
    // No display name: Qt would append it to the window title.
    // The desktop file's name, so the desktop can match the window to its launcher entry.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(Brand::desktopEntryId));
}

} // namespace

int runWindowProgram(char** argv, const std::function<void(AppDelegate&)>& launched)
{
    // Before anything reads the API key into memory.
    protectProcessMemory();
    // Networking (libcurl) starts with the first send's client, not here: the window shows without it.

    // Before the application object: Qt's X11 plugin reads DESKTOP_STARTUP_ID as it starts, the Wayland one
    // XDG_ACTIVATION_TOKEN when the window is first activated.
    adoptLauncherToken();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The window's first controls need the font database, and reading it (fontconfig's files, every font
    // installed) is the largest part of the start: another thread reads it while the keychain is asked.
    const std::jthread fonts([] { (void)QFontDatabase::families(); });
    nameApplication();
    // Before the window is built, so that it is built in the user's language, and mirrored where that is written
    // right to left: Qt's own translations would say so too, but they are only recommended.
    frontend::installTranslations(frontend::Shown::InWindow);
    QGuiApplication::setLayoutDirection(frontend::writtenRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);

    AppDelegate delegate;
    QTimer::singleShot(0, &delegate, [&] {
        launched(delegate);
        // The window has been shown and activated with the launcher's token: spent.
        forgetLauncherToken();
        // For the windows to come (the file chooser, an alert): the main window's own, which is shared, so the
        // bitmaps are not read again.
        const MainWindowController* controller = delegate.controller();
        QApplication::setWindowIcon(controller ? controller->window()->windowIcon() : applicationIcon());
    });
    return QApplication::exec();
}

AppDelegate::AppDelegate(QObject* parent) : QObject(parent)
{
    // The last window's closing ends the program, unless the link copied from it would go with it.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(qApp, &QGuiApplication::lastWindowClosed, this, [this] {
        const QString link = m_controller ? m_controller->resultField()->text() : QString();
        if (!clipboardNeedsKeeping(link)) {
            QCoreApplication::quit();
            return;
        }
        // Long enough to paste it somewhere.
        quitOnceClipboardIsTaken(std::chrono::minutes(10));
        // Nothing stays but the clipboard: the window goes, with the key in its field. Not from inside the
        // window's own close.
        QTimer::singleShot(0, this, [this] { m_controller.reset(); });
    });
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::didFinishLaunching()
{
    // There is one window per process; a second call keeps it.
    if (m_controller)
        return;
    // Before the window is built, while the font database its controls need is still being read on its thread;
    // where the key cannot be had at once, the controller asks the keychain once the window is on its way.
    const std::optional<QString> storedKey = m_settings.apiKeyAtOnce();
    m_controller = std::make_unique<MainWindowController>(m_settings, storedKey);
    m_controller->showWindow();
}

} // namespace quillane
