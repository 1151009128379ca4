// quillane-bench-window: the yardstick for the app's start, the least a Qt 6 Widgets program does to
// show a window: an empty QWidget of a fixed size, centred on the screen as the app's window is.
//
//   quillane-bench-window WIDTH HEIGHT
#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int width = argc == 3 ? std::atoi(argv[1]) : 0;
    const int height = argc == 3 ? std::atoi(argv[2]) : 0;
    if (width < 1 || height < 1) {
        std::fprintf(stderr, "Usage: quillane-bench-window WIDTH HEIGHT\n");
        return 2;
    }
    // As the app does: Qt is given the program name only.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget window;
    window.setFixedSize(width, height);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen->availableGeometry()));
    window.show();
    return app.exec();
}
