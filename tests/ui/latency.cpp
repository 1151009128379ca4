// quillane-ui-latency: how responsive the window stays during one large send to the real devserver.
//
// Usage: quillane-ui-latency [GIB]   (default 4)
// Writes a file of GIB GiB of varied bytes to a temporary folder, sends it from the real window to a
// quillane-devserver on loopback, and prints how long the main thread was ever busy, as measured by a
// 5 ms timer that records its own lateness, along with how the bar moved. Runs in a private D-Bus
// session, keyring and settings folder, like the widget tests, so it stores nothing of its own for the
// user. Run it on a display (QT_QPA_PLATFORM=xcb under Xvfb) or offscreen; it is not a test.
#include "settings/store.h"
#include "ui/dropview.h"
#include "ui/elidedlabel.h"
#include "ui/look.h"
#include "ui/mainwindowcontroller.h"
#include "uisupport/isolation.h"
#include "uisupport/sendfixture.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace quillane;

// Bytes that differ from chunk to chunk, so the service holds none of them and every chunk is sent.
void writeFile(const std::filesystem::path& path, std::int64_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::vector<std::uint64_t> block(1 << 17);
    std::uint64_t state = 0x9e3779b97f4a7c15u;
    for (std::int64_t written = 0; written < size;) {
        for (std::uint64_t& word : block) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            word = state;
        }
        const auto bytes = std::min<std::int64_t>(size - written, std::ssize(block) * 8);
        out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(bytes));
        written += bytes;
    }
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    // On disk before the measurement starts: a user's file is not 4 GiB of dirty pages being written back.
    ::sync();
}

void drop(DropView* zone, const QString& path)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zone, &enter);
    QDropEvent dropped(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zone, &dropped);
}

double percentile(std::vector<qint64> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return static_cast<double>(values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))]) / 1e6;
}

int measure(std::int64_t bytes)
{
    const test::TempDir folder;
    const std::filesystem::path file = folder.path() / "large.bin";
    std::printf("writing %.2f GiB to %s ...\n", static_cast<double>(bytes) / (1 << 30), file.c_str());
    std::fflush(stdout);
    writeFile(file, bytes);
    const QString other = QString::fromStdString(folder.write("dropped-meanwhile.txt", "x"));

    test::DevServer server;
    if (server.url().isEmpty()) {
        std::fprintf(stderr, "quillane-devserver did not start:\n%s\n", server.output().toLocal8Bit().constData());
        return 1;
    }

    SystemSettings settings;
    MainWindowController window(settings, settings.apiKeyAtOnce());
    window.showWindow();
    window.keyField()->setText(QStringLiteral("latency"));
    window.serverField()->setText(server.url());
    window.setPending({QString::fromStdString(file.string())});

    // The probe: a 5 ms timer; whatever delays a tick beyond its interval kept the main thread busy.
    constexpr int interval = 5;
    QElapsedTimer clock;
    std::vector<qint64> lateness; // nanoseconds
    qint64 lastTick = 0;
    qint64 worst = -1;
    qint64 worstAt = 0;
    int worstBar = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 late = std::max<qint64>(0, now - lastTick - interval * 1'000'000);
        if (late > worst) {
            worst = late;
            worstAt = now;
            worstBar = window.bar()->value();
        }
        lateness.push_back(late);
        lastTick = now;
    });

    // How the bar moved: the longest time it stood still, and where.
    qint64 lastMove = 0;
    qint64 longestStill = 0;
    int stillFrom = 0;
    int moves = 0;
    bool dropped = false;
    qint64 dropNs = 0;
    QObject::connect(window.bar(), &QProgressBar::valueChanged, [&](int value) {
        const qint64 now = clock.nsecsElapsed();
        if (now - lastMove > longestStill) {
            longestStill = now - lastMove;
            stillFrom = value;
        }
        lastMove = now;
        ++moves;
        // Halfway, the user drops another file and moves the window: both happen at once.
        if (!dropped && value >= Look::barMaximum / 2) {
            dropped = true;
            QElapsedTimer took;
            took.start();
            drop(window.drop(), other);
            window.window()->move(window.window()->pos() + QPoint(40, 30));
            dropNs = took.nsecsElapsed();
        }
    });

    clock.start();
    probe.start(interval);
    window.startOrCancel();
    while (window.isRunning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 total = clock.nsecsElapsed();
    probe.stop();

    std::printf("platform          %s\n", QGuiApplication::platformName().toLocal8Bit().constData());
    std::printf("outcome           %s\n", window.statusLabel()->text().toLocal8Bit().constData());
    std::printf("send              %.2f GiB in %.1f s (%.0f MiB/s)\n", static_cast<double>(bytes) / (1 << 30),
                static_cast<double>(total) / 1e9,
                static_cast<double>(bytes) / (1 << 20) / (static_cast<double>(total) / 1e9));
    std::printf("probe ticks       %zu of %d ms\n", lateness.size(), interval);
    std::printf("main thread busy  longest %.2f ms (at %.2f s, bar %.1f %%); 99.9th percentile %.2f ms; 99th %.2f ms\n",
                static_cast<double>(worst) / 1e6, static_cast<double>(worstAt) / 1e9, worstBar / 10.0,
                percentile(lateness, 0.999), percentile(lateness, 0.99));
    std::printf("bar               %d moves; longest still %.2f s, before reaching %.1f %%\n", moves,
                static_cast<double>(longestStill) / 1e9, stillFrom / 10.0);
    std::printf("drop + move       %.3f ms, label now \"%s\"\n", static_cast<double>(dropNs) / 1e6,
                window.dropLabel()->text().toLocal8Bit().constData());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const char* isolated = test::isolatedHome();
    if (!isolated)
        return test::runIsolated(argv);
    const double gib = argc > 1 ? std::atof(argv[1]) : 4.0;
    int result = 1;
    {
        QApplication app(argc, argv);
        try {
            result = measure(static_cast<std::int64_t>(gib * (1 << 30)));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(isolated, ignored);
    return result;
}
