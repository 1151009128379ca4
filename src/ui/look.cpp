// The window's shared look.
#include "ui/look.h"

#include "frontend/translations.h"

#include <QPalette>
#include <QWidget>

namespace quillane::Look {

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

QColor grey()
{
    return QColor::fromRgbF(0.4f, 0.4f, 0.4f, 1.0f);
}

QColor successGreen()
{
    return QColor::fromRgbF(0.1f, 0.5f, 0.22f, 1.0f);
}

QColor failureRed()
{
    return QColor::fromRgbF(0.65f, 0.2f, 0.17f, 1.0f);
}

QString dropPrompt()
{
    //: Two spaces before the parenthesis, as in every language.
    return frontend::Window::tr("Drop files here  (or click to choose)");
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace quillane::Look
