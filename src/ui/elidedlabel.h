// A one-line label that cuts a text too long for it at the tail, with an ellipsis.
#pragma once

#include <QLabel>

namespace quillane {

// text() keeps the whole text; only what is painted is cut, so a later resize or font change shows
// as much as fits. When the text is cut, its tooltip shows it whole. Always plain text: what it shows
// may come from a file name or a server.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The text as painted, on one line: all of text(), or its head and "…" when it does not fit.
    QString shownText() const;
    bool isElided() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString oneLine() const;
};

} // namespace quillane
