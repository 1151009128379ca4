// The quillane executable: one window that sends files securely.
#include "client/networking.h"
#include "client/processprotection.h"
#include "ui/appdelegate.h"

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
    quillane::nameApplication();

    quillane::AppDelegate delegate;
    QTimer::singleShot(0, &delegate, &quillane::AppDelegate::didFinishLaunching);
    return app.exec();
}
