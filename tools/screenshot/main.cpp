// Shows the app's window as start-up does and saves a picture of it: quillane-screenshot OUTPUT.png
#include "appicon.h"
#include "brand.h"
#include "mainwindowcontroller.h"
#include "settingsstore.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QString::fromUtf8(quillane::Brand::appName));
    QApplication::setOrganizationName(QString::fromUtf8(quillane::Brand::organization));
    QApplication::setWindowIcon(quillane::applicationIcon());

    quillane::SystemSettings settings;
    quillane::MainWindowController controller(settings);
    controller.showWindow();
    QWidget* window = controller.window();

    int result = 1;
    // Waits for the display to show the window, so the picture has its focus and active colours.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window->windowHandle() || !window->windowHandle()->isExposed())
            return;
        poll.stop();
        const QPixmap picture = window->grab();
        result = picture.save(output, "PNG") ? 0 : 1;
        if (result != 0)
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
        QApplication::quit();
    });
    poll.start(50);
    QApplication::exec();
    return result;
}
