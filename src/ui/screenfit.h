// The window on a screen with too little room for it: its designed content, scrolled.
#pragma once

#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <utility>
#include <vector>

class QScreen;
class QScrollBar;
class QWidget;

namespace quillane {

// Keeps every control of a fixed-size window within reach where its screen's available area, less the
// window's frame, is smaller than the form: the window then shrinks to that area and scrolls its content,
// unchanged, behind scroll bars of its own; the focused control and a control that is shown are scrolled
// into view. The controls stay the window's own children, so the tab order and what assistive technology
// sees of them stay as they are. Where the area holds the form, nothing changes. The window's screen, its
// available area and the window manager's frame are followed as they change.
class ScreenFit : public QObject {
    Q_OBJECT

public:
    // window: at its designed size, every control at its designed place. A child of the window.
    explicit ScreenFit(QWidget& window);

    // Fits the window to its screen as it now is.
    void fit() { refit(Move::ifResized); }
    // Scrolls control into view whenever it is shown.
    void revealWhenShown(QWidget* control);
    // Whether the content scrolls.
    bool scrolls() const { return m_vertical || m_horizontal; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // When a shown window is moved back within the area: only once it has been resized, or also when the
    // area has changed under it (a panel that comes may cover its title bar).
    enum class Move { ifResized, ifOutside };
    void refit(Move move);
    QMargins frameMargins() const;
    void watchScreen(QScreen* screen);
    int barExtent() const;
    // The part of the window the content shows in, beside the bars.
    QSize viewSize() const;
    // Places the controls and the bars for the current offset, clamped to the content.
    void arrange();
    void ensureVisible(const QWidget* widget);

    QWidget& m_window;
    const QSize m_designed;
    // Down to the lowest control and the designed margin below it: what must be on the screen.
    int m_formHeight = 0;
    std::vector<std::pair<QPointer<QWidget>, QRect>> m_controls; // at their designed frames
    QScrollBar* m_vertical = nullptr;
    QScrollBar* m_horizontal = nullptr;
    QPoint m_offset;
    // The frame the last fit allowed for.
    QMargins m_frame;
    QPointer<QScreen> m_screen;
    QMetaObject::Connection m_areaWatch;
    bool m_watchingWindow = false;
    bool m_busy = false;
};

} // namespace quillane
