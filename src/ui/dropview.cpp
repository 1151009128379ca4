// The drop zone's look, drag handling and clicks.
#include "dropview.h"

#include "brand.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>
#include <algorithm>

namespace quillane {
namespace {

bool carriesLocalFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return false;
    const QList<QUrl> urls = mime->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

} // namespace

DropView::DropView(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(true);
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
    return m_highlighted ? Brand::accent() : restBorderColour();
}

QStringList DropView::droppablePaths(const QList<QUrl>& urls)
{
    QStringList paths;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // QFileInfo follows a link at the end of the path: a broken link does not exist, a link to a
        // folder is a folder. The path itself stays the link's own.
        const QFileInfo info(path);
        if (!path.isEmpty() && info.exists() && !info.isDir())
            paths.append(path);
    }
    return paths;
}

void DropView::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    update();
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
    const QStringList paths = droppablePaths(event->mimeData() ? event->mimeData()->urls() : QList<QUrl>());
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
    // Every press counts, whatever the button, and on the press rather than the release.
    event->accept();
    emit clicked();
}

} // namespace quillane
