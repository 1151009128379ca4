// Shows the app's window as start-up does and saves a picture of it: quillane-screenshot OUTPUT.png [FILE...]
// With files, the window is the one quillane-share opens for them.
#include "share/share.h"
#include "ui/appdelegate.h"
#include "ui/mainwindowcontroller.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [FILE...]\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QStringList files;
    for (int i = 2; i < argc; ++i)
        files.append(QFile::decodeName(argv[i]));

    int result = 1;
    const int ended = quillane::runWindowProgram(argv, [&](quillane::AppDelegate& delegate) {
        quillane::share::openWindow(delegate, files);
        QWidget* window = delegate.controller()->window();
        // Waits for the display to show the window, so the picture has its focus and active colours.
        auto* poll = new QTimer(&delegate);
        QObject::connect(poll, &QTimer::timeout, [&, window, poll] {
            if (!window->windowHandle() || !window->windowHandle()->isExposed())
                return;
            poll->stop();
            const QPixmap picture = window->grab();
            result = picture.save(output, "PNG") ? 0 : 1;
            if (result != 0)
                std::fprintf(stderr, "cannot write %s\n", argv[1]);
            QApplication::quit();
        });
        poll->start(50);
    });
    return ended == 0 ? result : ended;
}
