// The application's icon, from bitmaps drawn from the SVG at build time.
#include "ui/appicon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <array>

namespace quillane {
namespace {

// The sizes a window's icon is asked for on a desktop; any other is scaled from the nearest.
constexpr std::array bitmapSizes{16, 24, 32, 48, 64, 128};

} // namespace

QIcon applicationIcon()
{
    // Drawn from the SVG instead, the icon would load the SVG renderer's libraries and draw each size on the
    // way to the window's first frame: a few per cent of the start.
    QIcon icon;
    for (const int size : bitmapSizes) {
        QImageReader reader(QStringLiteral(":/quillane/icons/%1.png").arg(size), "png");
        // Told the format, the reader decodes the PNG itself rather than first loading every image plugin
        // installed to ask each whether it knows the file.
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace quillane
