// Accessible interfaces for the top-level window and read-only line edits.
#include "ui/windowaccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace quillane {
namespace {

// A screen reader announces it as a window ("frame"), with its title.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// Text that can be read, walked and selected, but not changed: no editing interface, and the state
// read-only, not editable.
class ReadOnlyFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadOnlyFieldAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.selectableText = true;
        state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
        return state;
    }

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Value && !hidesText())
            return field()->text();
        return QAccessibleWidget::text(which);
    }

    QString text(int startOffset, int endOffset) const override
    {
        if (hidesText() || startOffset > endOffset)
            return QString();
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index != 0 || !field()->hasSelectedText())
            return;
        *startOffset = field()->selectionStart();
        *endOffset = *startOffset + field()->selectionLength();
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    void removeSelection(int index) override
    {
        if (index == 0)
            field()->deselect();
    }

    // Where a character is drawn, as laid out from the field's left edge: QLineEdit keeps its own
    // horizontal scrolling to itself, and the field shows the start of the text.
    QRect characterRect(int offset) const override
    {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty())
            return QRect();
        const QFontMetrics metrics(field()->font());
        const QRect inside = field()->contentsRect().marginsRemoved(field()->textMargins());
        const int x = inside.left() + metrics.horizontalAdvance(field()->text().left(offset));
        const int y = inside.top() + (inside.height() - metrics.height()) / 2;
        return QRect(field()->mapToGlobal(QPoint(x, y)), QSize(metrics.horizontalAdvance(character), metrics.height()));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
    bool hidesText() const { return field()->echoMode() != QLineEdit::Normal; }
};

QAccessibleInterface* describe(const QString&, QObject* object)
{
    // Exactly these classes: a subclass may have an account of its own.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (object->metaObject() == &QWidget::staticMetaObject && widget->isWindow())
        return new WindowAccessible(widget);
    if (object->metaObject() == &QLineEdit::staticMetaObject && static_cast<QLineEdit*>(widget)->isReadOnly())
        return new ReadOnlyFieldAccessible(static_cast<QLineEdit*>(widget));
    return nullptr;
}

} // namespace

void installWindowAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace quillane
