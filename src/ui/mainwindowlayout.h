// The window's look: the window itself and its nineteen controls at their fixed places, without behaviour.
#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>
#include <memory>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace quillane {

class DropView;
class ElidedLabel;

namespace Look {

// The window's content size; it cannot be resized.
inline constexpr int contentWidth = 560;
inline constexpr int contentHeight = 580;
// The bar counts tenths of a percent, so a fractional percent still moves it.
inline constexpr int barMaximum = 1000;

// The subtitle, the drop prompt and the status line at rest and while sending.
QColor grey();
QColor successGreen();
QColor failureRed();

// What the drop zone says while no file is waiting.
QString dropPrompt();

// Sets the colour a label's text is painted in.
void setTextColour(QWidget* widget, const QColor& colour);

} // namespace Look

// The window and its controls, built in code at their designed places: the frames, texts, fonts and
// colours, the tab order and the accessible names. What the controls do is the controller's.
struct MainWindowLayout {
    // The key and server fields start empty, the result field and copy button hidden.
    MainWindowLayout();
    ~MainWindowLayout();
    Q_DISABLE_COPY_MOVE(MainWindowLayout)

    // Centred on the screen, not yet shown; it owns every control below.
    std::unique_ptr<QWidget> window;
    QLineEdit* keyField = nullptr;
    QLineEdit* serverField = nullptr;
    DropView* drop = nullptr;
    ElidedLabel* dropLabel = nullptr;
    QLineEdit* recipientsField = nullptr;
    QLineEdit* passwordField = nullptr;
    QLineEdit* daysField = nullptr;
    QPushButton* sendButton = nullptr;
    QProgressBar* bar = nullptr;
    ElidedLabel* statusLabel = nullptr;
    QLineEdit* resultField = nullptr;
    QPushButton* copyButton = nullptr;
};

} // namespace quillane
