// The drop zone: a bordered panel that takes dropped files and reports clicks.
#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace quillane {

// Knows nothing of sending: it hands the paths of dropped files to onDrop and a press to onClick.
// Only drags that carry at least one local file are accepted, and only while one hovers does the
// border take the accent colour.
class DropView : public QWidget {
    Q_OBJECT

public:
    using DropHandler = std::function<void(const QStringList& paths)>;
    using ClickHandler = std::function<void()>;

    explicit DropView(QWidget* parent = nullptr);

    // Setting a handler replaces (and releases) the one held before; an empty handler is allowed.
    void setOnDrop(DropHandler handler) { m_onDrop = std::move(handler); }
    const DropHandler& onDrop() const { return m_onDrop; }
    void setOnClick(ClickHandler handler) { m_onClick = std::move(handler); }
    const ClickHandler& onClick() const { return m_onClick; }

    bool isHighlighted() const { return m_highlighted; }
    QColor borderColour() const;

    static QColor backgroundColour();
    static QColor restBorderColour();
    static constexpr qreal cornerRadius = 10.0;
    static constexpr qreal borderWidth = 1.0;

    // The paths among urls that a drop delivers: local files that exist and are not folders, in order.
    // A symbolic link counts as what it points to but is delivered under its own path.
    static QStringList droppablePaths(const QList<QUrl>& urls);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setHighlighted(bool highlighted);

    DropHandler m_onDrop;
    ClickHandler m_onClick;
    bool m_highlighted = false;
};

} // namespace quillane
