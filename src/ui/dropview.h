// The drop zone: a bordered panel that takes dropped files and reports clicks.
#pragma once

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QWindow>

namespace quillane {

// Knows nothing of sending: it reports the paths of dropped files (those selectFiles keeps) and presses
// as signals. Only drags that carry at least one local file are accepted, and only while one hovers does
// the border take the accent colour; a drag whose source dies on the way ends with neither a leave nor a
// drop, and the next pointer motion over the window ends the accent. It takes the keyboard focus like a
// button: Space presses it, and a ring in the palette's highlight colour shows the focus when it came
// from the keyboard. Assistive technology sees it as a button whose press action is a click.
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
    static constexpr qreal focusRingWidth = 2.0;

    bool showsFocusRing() const { return hasFocus() && m_focusRing; }

signals:
    // After a drop that yielded at least one file.
    void dropped(const QStringList& paths);
    // On a press of the primary mouse button (not the release), or of Space.
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setHighlighted(bool highlighted);

    bool m_highlighted = false;
    // While highlighted: the window the zone is in, whose pointer motion ends a drag that never left.
    QPointer<QWindow> m_watchedWindow;
    bool m_focusRing = false;
};

} // namespace quillane
