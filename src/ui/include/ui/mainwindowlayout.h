// The window's look: the window itself and its nineteen controls at their fixed places, without behaviour.
#pragma once

#include <QtGlobal>
#include <memory>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace quillane {

class DropView;
class ElidedLabel;
class ScreenFit;

// The window and its controls, built in code at their designed places: the frames, texts, fonts and
// colours, the tab order and the accessible names. What the controls do is the controller's.
struct MainWindowLayout {
    // The key and server fields start empty, the result field and copy button hidden.
    MainWindowLayout();
    ~MainWindowLayout();
    Q_DISABLE_COPY_MOVE(MainWindowLayout)

    // Centred on the screen, not yet shown, and fitted to it; it owns every control below.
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
    // Scrolls the content where the screen has too little room for the window; owned by the window.
    ScreenFit* screenFit = nullptr;
};

} // namespace quillane
