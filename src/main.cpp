// The quillane executable: one window that sends files securely.
#include "appdelegate.h"
#include "appicon.h"
#include "brand.h"
#include "networking.h"
#include "processprotection.h"

#include <QApplication>
#include <QTimer>

int main(int, char** argv)
{
    // Before anything reads the API key into memory.
    quillane::protectProcessMemory();
    // Once, before any thread exists.
    quillane::initializeNetworking();

    // Only the program name goes to Qt: the app takes no command-line options, Qt's own included.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QString::fromUtf8(quillane::Brand::appName));
    QApplication::setOrganizationName(QString::fromUtf8(quillane::Brand::organization));
    QApplication::setApplicationVersion(QString::fromUtf8(quillane::Brand::version));
    // No display name: Qt would append it to the window title.
    // The desktop file's name, so the desktop can match the window to its launcher entry.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(quillane::Brand::desktopEntryId));
    QApplication::setWindowIcon(quillane::applicationIcon());

    quillane::AppDelegate delegate;
    QTimer::singleShot(0, &delegate, &quillane::AppDelegate::didFinishLaunching);
    return app.exec();
}
