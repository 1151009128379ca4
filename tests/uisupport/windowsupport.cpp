// What the window's tests share.
#include "uisupport/windowsupport.h"

#include "settings/store.h"
#include "ui/dropview.h"
#include "ui/elidedlabel.h"
#include "ui/mainwindowcontroller.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <ostream>

namespace quillane::test {

ChooserWatch::ChooserWatch()
{
    QObject::connect(&m_poll, &QTimer::timeout, [this] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        m_titles << dialog->windowTitle();
        dialog->reject();
    });
    m_poll.start(10);
}

QStringList choosersOpenedBy(const std::function<void()>& action)
{
    const ChooserWatch watch;
    action();
    return watch.titles();
}

QStringList answerAlerts(const std::function<void()>& action)
{
    QStringList seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->buttons().isEmpty())
            return;
        seen << box->informativeText();
        box->buttons().first()->click();
    });
    poll.start(10);
    action();
    return seen;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

bool activeOnceAsked(QWidget* window)
{
    return waitFor([window] {
        if (!window->isActiveWindow())
            window->activateWindow();
        return window->isActiveWindow();
    });
}

QColor statusColour(const MainWindowController& controller)
{
    return controller.statusLabel()->palette().color(QPalette::WindowText);
}

QColor grey()
{
    return QColor::fromRgbF(0.4f, 0.4f, 0.4f);
}

QColor green()
{
    return QColor::fromRgbF(0.1f, 0.5f, 0.22f);
}

QColor red()
{
    return QColor::fromRgbF(0.65f, 0.2f, 0.17f);
}

WindowState WindowState::of(const MainWindowController& controller)
{
    WindowState state;
    state.status = controller.statusLabel()->text();
    state.statusColour = test::statusColour(controller);
    state.bar = controller.bar()->value();
    state.resultVisible = controller.resultField()->isVisible();
    state.result = controller.resultField()->text();
    state.copyVisible = controller.copyButton()->isVisible();
    state.sendEnabled = controller.sendButton()->isEnabled();
    state.running = controller.isRunning();
    state.pending = controller.pending();
    state.dropLabel = controller.dropLabel()->text();
    state.storedKey = SystemSettings().apiKey();
    state.storedServer = SystemSettings().server();
    return state;
}

void PrintTo(const WindowState& s, std::ostream* out)
{
    *out << "{status \"" << s.status.toStdString() << "\" in " << s.statusColour.name().toStdString() << ", bar "
         << s.bar << ", result " << (s.resultVisible ? "shown" : "hidden") << " \"" << s.result.toStdString()
         << "\", copy " << (s.copyVisible ? "shown" : "hidden") << ", send " << (s.sendEnabled ? "enabled" : "disabled")
         << (s.running ? ", running" : "") << ", pending " << s.pending.join(QLatin1Char(',')).toStdString()
         << ", stored key \"" << s.storedKey.toStdString() << "\", server \"" << s.storedServer.toStdString() << "\"}";
}

} // namespace quillane::test
