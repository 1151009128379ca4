// The brand colours, made once and shared.
#include "brand.h"

namespace quillane::Brand {

// QColor keeps 16 bits a channel, and n/255 is exact in those (65535 = 255 * 257): redF() gives back 242/255.

const QColor& accent()
{
    static const QColor colour = QColor::fromRgbF(242 / 255.0, 80 / 255.0, 34 / 255.0, 1.0);
    return colour;
}

const QColor& ink()
{
    static const QColor colour = QColor::fromRgbF(31 / 255.0, 42 / 255.0, 82 / 255.0, 1.0);
    return colour;
}

} // namespace quillane::Brand
