// The brand colours, made once and shared.
#include "settings/brand.h"

#include <QColor>

namespace quillane::Brand {

// QColor keeps 16 bits a channel and widens 8-bit values by 257 (65535 = 255 * 257), so each component is
// exactly n/255. (redF() and the like hand out floats, so the nearest double is not kept anywhere.)
const QColor& accent()
{
    static const QColor colour = QColor::fromRgb(242, 80, 34);
    return colour;
}

const QColor& ink()
{
    static const QColor colour = QColor::fromRgb(31, 42, 82);
    return colour;
}

} // namespace quillane::Brand
