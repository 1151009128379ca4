// The window's look that more than one control shares: its size, the brand colours and the texts' colours.
#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace quillane::Look {

// The window's content size; it cannot be resized.
inline constexpr int contentWidth = 560;
inline constexpr int contentHeight = 580;
// The bar counts tenths of a percent, so a fractional percent still moves it.
inline constexpr int barMaximum = 1000;

// The brand colours, each one shared object. Border of the drop zone while files hover over it (#F25022).
const QColor& accent();
// Text of the window's header (#1F2A52).
const QColor& ink();

// The subtitle, the drop prompt and the status line at rest and while sending.
QColor grey();
QColor successGreen();
QColor failureRed();

// What the drop zone says while no file is waiting.
QString dropPrompt();

// Sets the colour a label's text is painted in.
void setTextColour(QWidget* widget, const QColor& colour);

} // namespace quillane::Look
