// Scrolling the window's content where the screen is too small for it.
#include "ui/screenfit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace quillane {
namespace {

// The title bar's height is not known before the window manager has framed the window: a common one's,
// in the meantime. A wrong guess is put right once the frame is known.
constexpr int titleBarGuess = 30;
// Below the lowest control, as at the form's sides.
constexpr int formMargin = 16;
// Above a focused field its caption, which should come into view with it.
constexpr int captionRoom = 24;
// Below a focused control.
constexpr int edgeRoom = 8;
// Beside a focused control: the days caption runs this far past its field.
constexpr int sideRoom = 12;
// Smaller than this the window would be of no use; the window manager may cut it then.
constexpr int smallestSide = 120;
// What an arrow of a scroll bar moves the content by; a wheel's notch moves it by three of these.
constexpr int scrollStep = 20;

} // namespace

ScreenFit::ScreenFit(QWidget& window) : QObject(&window), m_window(window), m_designed(window.size())
{
    for (QObject* child : window.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        m_controls.emplace_back(widget, widget->geometry());
        m_formHeight = std::max(m_formHeight, widget->geometry().bottom() + 1 + formMargin);
    }
    m_formHeight = std::min(m_formHeight, m_designed.height());
    window.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (scrolls() && now && now != &m_window && now->window() == &m_window)
            ensureVisible(now);
    });
}

QMargins ScreenFit::frameMargins() const
{
    const QRect frame = m_window.frameGeometry();
    const QRect content = m_window.geometry();
    if (frame == content)
        return QMargins(0, titleBarGuess, 0, 0);
    return QMargins(content.left() - frame.left(), content.top() - frame.top(), frame.right() - content.right(),
                    frame.bottom() - content.bottom());
}

void ScreenFit::watchScreen(QScreen* screen)
{
    if (screen == m_screen)
        return;
    disconnect(m_areaWatch);
    m_screen = screen;
    if (screen)
        m_areaWatch = connect(screen, &QScreen::availableGeometryChanged, this, [this] { refit(Move::ifOutside); });
}

void ScreenFit::refit(Move move)
{
    QScreen* screen = m_window.screen();
    if (!screen || m_busy)
        return;
    m_busy = true;
    const bool scrolled = scrolls();
    watchScreen(screen);
    const QRect area = screen->availableGeometry();
    m_frame = frameMargins();
    const int roomWidth = std::max(area.width() - m_frame.left() - m_frame.right(), smallestSide);
    const int roomHeight = std::max(area.height() - m_frame.top() - m_frame.bottom(), smallestSide);
    const int bar = barExtent();

    // Each bar takes room from the other direction, so one may call for the other.
    bool vertical = roomHeight < m_formHeight;
    const bool horizontal = roomWidth < m_designed.width() + (vertical ? bar : 0);
    if (horizontal && !vertical)
        vertical = roomHeight - bar < m_formHeight;
    const auto makeBar = [this](QScrollBar*& scrollBar, Qt::Orientation orientation) {
        if (scrollBar)
            return;
        scrollBar = new QScrollBar(orientation, &m_window);
        scrollBar->setObjectName(orientation == Qt::Vertical ? QStringLiteral("verticalScrollBar")
                                                             : QStringLiteral("horizontalScrollBar"));
        // Tab goes through the form alone, as it does where nothing scrolls.
        scrollBar->setFocusPolicy(Qt::NoFocus);
        scrollBar->setSingleStep(scrollStep);
        connect(scrollBar, &QScrollBar::valueChanged, this, [this, orientation](int value) {
            if (m_busy)
                return;
            (orientation == Qt::Vertical ? m_offset.ry() : m_offset.rx()) = value;
            arrange();
        });
        scrollBar->show();
    };
    const auto dropBar = [](QScrollBar*& scrollBar) {
        delete scrollBar;
        scrollBar = nullptr;
    };
    if (vertical)
        makeBar(m_vertical, Qt::Vertical);
    else
        dropBar(m_vertical);
    if (horizontal)
        makeBar(m_horizontal, Qt::Horizontal);
    else
        dropBar(m_horizontal);

    QSize size = m_designed;
    if (vertical || horizontal) {
        size = QSize(std::min(m_designed.width() + (vertical ? bar : 0), roomWidth),
                     std::min(m_designed.height() + (horizontal ? bar : 0), roomHeight));
    }
    const bool resized = size != m_window.size();
    if (resized)
        m_window.setFixedSize(size);
    m_busy = false;
    // Where the form fits and always did, the controls are left exactly as they were placed.
    if (scrolled || scrolls())
        arrange();
    // Less room may have left the focused control out of view.
    if (QWidget* focused = m_window.focusWidget(); scrolls() && focused && focused != &m_window)
        ensureVisible(focused);

    // A window that was shown stays within the area, as it was placed there.
    if ((resized || move == Move::ifOutside) && m_window.isVisible()) {
        const QSize frameSize = size.grownBy(m_frame);
        QPoint corner = m_window.frameGeometry().topLeft();
        corner.setX(std::max(std::min(corner.x(), area.right() + 1 - frameSize.width()), area.left()));
        corner.setY(std::max(std::min(corner.y(), area.bottom() + 1 - frameSize.height()), area.top()));
        if (corner != m_window.frameGeometry().topLeft())
            m_window.move(corner);
    }
}

int ScreenFit::barExtent() const
{
    return m_window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &m_window);
}

QSize ScreenFit::viewSize() const
{
    return QSize(m_window.width() - (m_vertical ? barExtent() : 0), m_window.height() - (m_horizontal ? barExtent() : 0));
}

void ScreenFit::arrange()
{
    if (m_busy)
        return;
    m_busy = true;
    const QSize view = viewSize();
    m_offset.setX(std::clamp(m_offset.x(), 0, std::max(m_designed.width() - view.width(), 0)));
    m_offset.setY(std::clamp(m_offset.y(), 0, std::max(m_designed.height() - view.height(), 0)));
    // In a right-to-left language the vertical bar stands on the left, as a scroll area puts it.
    const bool mirrored = m_window.isRightToLeft();
    const int contentLeft = mirrored && m_vertical ? m_window.width() - view.width() : 0;
    for (const auto& [control, frame] : m_controls) {
        if (control)
            control->setGeometry(frame.translated(contentLeft - m_offset.x(), -m_offset.y()));
    }
    if (m_vertical) {
        m_vertical->setGeometry(mirrored ? 0 : view.width(), 0, m_window.width() - view.width(), view.height());
        m_vertical->setRange(0, m_designed.height() - view.height());
        m_vertical->setPageStep(view.height());
        m_vertical->setValue(m_offset.y());
        m_vertical->raise();
    }
    if (m_horizontal) {
        m_horizontal->setGeometry(contentLeft, view.height(), view.width(), m_window.height() - view.height());
        m_horizontal->setRange(0, std::max(m_designed.width() - view.width(), 0));
        m_horizontal->setPageStep(view.width());
        m_horizontal->setValue(m_offset.x());
        m_horizontal->raise();
    }
    m_busy = false;
}

void ScreenFit::ensureVisible(const QWidget* widget)
{
    // Where the widget is in the content, unscrolled.
    const QRect shown(widget->mapTo(&m_window, QPoint(0, 0)), widget->size());
    const int contentLeft = m_vertical && m_window.isRightToLeft() ? m_window.width() - viewSize().width() : 0;
    const QRect inContent = shown.translated(m_offset.x() - contentLeft, m_offset.y());
    const QSize view = viewSize();
    const auto into = [](int offset, int start, int end, int before, int after, int length) {
        if (end + after - offset > length)
            offset = end + after - length;
        if (start - before < offset)
            offset = start - before;
        return offset;
    };
    m_offset.setY(into(m_offset.y(), inContent.top(), inContent.bottom() + 1, captionRoom, edgeRoom, view.height()));
    m_offset.setX(into(m_offset.x(), inContent.left(), inContent.right() + 1, sideRoom, sideRoom, view.width()));
    arrange();
}

void ScreenFit::revealWhenShown(QWidget* control)
{
    control->installEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window) {
        switch (event->type()) {
        case QEvent::Show:
            // The window exists on the screen from now on: follow it to another one.
            if (!m_watchingWindow && m_window.windowHandle()) {
                m_watchingWindow = true;
                // Moved there by the user, perhaps still being dragged: it is not moved back unless resized.
                connect(m_window.windowHandle(), &QWindow::screenChanged, this, &ScreenFit::fit);
            }
            [[fallthrough]];
        case QEvent::Move:
            // The window manager's frame is known once it has framed the window, and may change later.
            if (frameMargins() != m_frame)
                fit();
            break;
        case QEvent::Wheel:
            // What the control under the pointer did not take scrolls the content.
            if (QScrollBar* scrollBar = m_vertical ? m_vertical : m_horizontal) {
                QCoreApplication::sendEvent(scrollBar, event);
                return true;
            }
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::Show && scrolls()) {
        ensureVisible(static_cast<QWidget*>(watched));
        // Not at the cost of the control being typed into, where both do not fit.
        if (QWidget* focused = m_window.focusWidget(); focused && focused != &m_window)
            ensureVisible(focused);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quillane
