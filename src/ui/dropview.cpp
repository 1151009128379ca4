// The drop zone's look, drag handling and clicks.
#include "ui/dropview.h"

#include "ui/fileselection.h"
#include "ui/look.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace quillane {
namespace {

bool carriesLocalFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return false;
    const QList<QUrl> urls = mime->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return !localPath(url).isEmpty(); });
}

// A push button to assistive technology: its press action is a click.
class DropViewAccessible : public QAccessibleWidget {
public:
    explicit DropViewAccessible(DropView* view) : QAccessibleWidget(view, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action != pressAction())
            return;
        // Later, from the event loop: the click may open a modal dialog, and the caller (a screen
        // reader, over D-Bus) waits for this call to return.
        QTimer::singleShot(0, widget(), [view = static_cast<DropView*>(widget())] { emit view->clicked(); });
    }
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<DropView*>(object))
        return new DropViewAccessible(view);
    return nullptr;
}

} // namespace

DropView::DropView(QWidget* parent) : QWidget(parent)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(accessibleInstalled)
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    // Tells the user the zone can be clicked as well as dropped on.
    setCursor(Qt::PointingHandCursor);
}

QColor DropView::backgroundColour()
{
    return QColor::fromRgbF(0.97f, 0.97f, 0.97f, 1.0f);
}

QColor DropView::restBorderColour()
{
    return QColor::fromRgbF(0.85f, 0.85f, 0.85f, 1.0f);
}

QColor DropView::borderColour() const
{
    return m_highlighted ? Look::accent() : restBorderColour();
}

void DropView::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    // While a drag is under way the window system sends the window drag events, not pointer motion.
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = highlighted ? window()->windowHandle() : nullptr;
    if (m_watchedWindow)
        m_watchedWindow->installEventFilter(this);
    update();
}

bool DropView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::MouseMove)
        setHighlighted(false);
    return QWidget::eventFilter(watched, event);
}

void DropView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so the one-pixel border falls on whole pixels instead of blurring over two.
    const qreal inset = borderWidth / 2;
    const QRectF frame = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPen pen(borderColour(), borderWidth);
    painter.setPen(pen);
    painter.setBrush(backgroundColour());
    painter.drawRoundedRect(frame, cornerRadius - inset, cornerRadius - inset);
    if (showsFocusRing()) {
        // Just inside the border, which keeps its own colour.
        const qreal ringInset = borderWidth + focusRingWidth / 2;
        painter.setPen(QPen(palette().color(QPalette::Highlight), focusRingWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(ringInset, ringInset, -ringInset, -ringInset),
                                cornerRadius - ringInset, cornerRadius - ringInset);
    }
}

void DropView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!carriesLocalFile(event->mimeData())) {
        event->ignore();
        return;
    }
    if (event->possibleActions() & Qt::CopyAction) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
    setHighlighted(true);
}

void DropView::dragLeaveEvent(QDragLeaveEvent* event)
{
    setHighlighted(false);
    event->accept();
}

void DropView::dropEvent(QDropEvent* event)
{
    setHighlighted(false);
    const QStringList paths = selectFiles(event->mimeData() ? event->mimeData()->urls() : QList<QUrl>()).paths;
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit dropped(paths);
}

void DropView::mousePressEvent(QMouseEvent* event)
{
    // The primary button only: a middle press pastes on Linux and a right press asks for a menu, and
    // neither means "choose files". It counts on the press rather than the release.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    emit clicked();
}

void DropView::keyPressEvent(QKeyEvent* event)
{
    // Space presses it, as it does a button; Return goes on to the window, whose default button it presses.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            emit clicked();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DropView::focusInEvent(QFocusEvent* event)
{
    // A ring after Tab, a shortcut or a programmatic focus; none after a click, which already shows where
    // the focus went. Coming back to the window keeps what was shown before.
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        m_focusRing = false;
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        break;
    default:
        m_focusRing = true;
        break;
    }
    update();
    QWidget::focusInEvent(event);
}

void DropView::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

} // namespace quillane
