// The drop zone: a bordered panel that takes dropped files and reports clicks.
#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace quillane {

// Knows nothing of sending: it reports the paths of dropped files and presses as signals.
// Only drags that carry at least one local file are accepted, and only while one hovers does the
// border take the accent colour.
class DropView : public QWidget {
    Q_OBJECT

public:
    explicit DropView(QWidget* parent = nullptr);

    bool isHighlighted() const { return m_highlighted; }
    QColor borderColour() const;

    static QColor backgroundColour();
    static QColor restBorderColour();
    static constexpr qreal cornerRadius = 10.0;
    static constexpr qreal borderWidth = 1.0;

    // The paths among urls that a drop delivers: local files that exist and are not folders, in order.
    // A symbolic link counts as what it points to but is delivered under its own path.
    static QStringList droppablePaths(const QList<QUrl>& urls);

signals:
    // After a drop that yielded at least one file.
    void dropped(const QStringList& paths);
    // On a press, not the release.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setHighlighted(bool highlighted);

    bool m_highlighted = false;
};

} // namespace quillane
