// The application's icon, from bitmaps drawn from the SVG at build time.
#include "ui/appicon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <array>
#include <future>
#include <vector>

namespace quillane {
namespace {

// The sizes a window's icon is asked for on a desktop; any other is scaled from the nearest.
constexpr std::array bitmapSizes{16, 24, 32, 48, 64, 128};

std::vector<QImage> readBitmaps()
{
    std::vector<QImage> images;
    for (const int size : bitmapSizes) {
        QImageReader reader(QStringLiteral(":/quillane/icons/%1.png").arg(size), "png");
        // Told the format, the reader decodes the PNG itself rather than first loading every image plugin
        // installed to ask each whether it knows the file.
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (!image.isNull())
            images.push_back(std::move(image));
    }
    return images;
}

// The bitmaps being read, while an ApplicationIconLoading lives.
std::shared_future<std::vector<QImage>> g_loading;

} // namespace

ApplicationIconLoading::ApplicationIconLoading()
{
    std::packaged_task<std::vector<QImage>()> read(readBitmaps);
    g_loading = read.get_future().share();
    m_thread = std::jthread(std::move(read));
}

ApplicationIconLoading::~ApplicationIconLoading()
{
    m_thread.join();
    g_loading = {};
}

QIcon applicationIcon()
{
    // Drawn from the SVG instead, the icon would load the SVG renderer's libraries and draw each size on the
    // way to the window's first frame: a few per cent of the start.
    const std::vector<QImage> images = g_loading.valid() ? g_loading.get() : readBitmaps();
    QIcon icon;
    for (const QImage& image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

} // namespace quillane
