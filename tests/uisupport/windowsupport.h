// What the window's tests share, none of it a server: file choosers cancelled and modal alerts answered
// from a timer, bounded waits, and the window's visible state.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <iosfwd>

class QWidget;

namespace quillane {

class MainWindowController;

namespace test {

// Cancels every file chooser that opens while it lives, and notes their titles.
class ChooserWatch {
public:
    ChooserWatch();
    const QStringList& titles() const { return m_titles; }

private:
    QTimer m_poll;
    QStringList m_titles;
};

// Runs action and cancels every file chooser that opens meanwhile; returns their titles in order.
QStringList choosersOpenedBy(const std::function<void()>& action);

// Runs action and answers each modal message box that appears meanwhile with its first button.
// Returns their informative texts in order; an empty list when none appeared.
QStringList answerAlerts(const std::function<void()>& action);

// Waits, processing events, until condition holds or timeoutMs passes; returns the condition.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 30000);

// Waits until the window system has given the shown window the keyboard, asking again while waiting: a window
// mapped while a window manager is still settling in may be passed over once, on a loaded machine.
bool activeOnceAsked(QWidget* window);

QColor statusColour(const MainWindowController& controller);
QColor grey();
QColor green();
QColor red();

// Everything a send can change that the user sees, and the settings it stores.
struct WindowState {
    QString status;
    QColor statusColour;
    int bar = 0;
    bool resultVisible = false;
    QString result;
    bool copyVisible = false;
    bool sendEnabled = false;
    bool running = false;
    QStringList pending;
    QString dropLabel;
    QString storedKey;
    QString storedServer;

    static WindowState of(const MainWindowController& controller);
    bool operator==(const WindowState&) const = default;
};
void PrintTo(const WindowState& state, std::ostream* out);

} // namespace test
} // namespace quillane
