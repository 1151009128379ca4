// The one window: every control built in code at its fixed place, and the state behind them.
#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace quillane {

class DropView;
class ElidedLabel;
class SendTask;

// Owns its one top-level window and the controls on it; the window lives as long as the controller.
// The key and server fields are filled from the Store once, when the window is built.
// Everything here runs on the main thread. At most one send runs at a time, on a worker thread of
// its SendTask, which the controller owns: destroying the controller (the app quits) stops the send.
class MainWindowController : public QObject {
    Q_OBJECT

public:
    // The window's content size; it cannot be resized.
    static constexpr int contentWidth = 560;
    static constexpr int contentHeight = 580;
    // The bar counts tenths of a percent, so a fractional percent still moves it.
    static constexpr int barMaximum = 1000;

    explicit MainWindowController(QObject* parent = nullptr);
    ~MainWindowController() override;
    Q_DISABLE_COPY_MOVE(MainWindowController)

    QWidget* window() const { return m_window.get(); }
    // Shows the window in front of the others and gives it the keyboard.
    void showWindow();

    QLineEdit* keyField() const { return m_keyField; }
    QLineEdit* serverField() const { return m_serverField; }
    QLineEdit* recipientsField() const { return m_recipientsField; }
    QLineEdit* passwordField() const { return m_passwordField; }
    QLineEdit* daysField() const { return m_daysField; }
    DropView* drop() const { return m_drop; }
    ElidedLabel* dropLabel() const { return m_dropLabel; }
    QProgressBar* bar() const { return m_bar; }
    ElidedLabel* statusLabel() const { return m_statusLabel; }
    QLineEdit* resultField() const { return m_resultField; }
    QPushButton* copyButton() const { return m_copyButton; }
    QPushButton* sendButton() const { return m_sendButton; }

    // The files waiting to be sent, in order.
    const QStringList& pending() const { return m_pending; }
    bool isRunning() const { return m_running; }

    // Replaces the files waiting to be sent and describes them in the drop zone.
    void setPending(const QStringList& paths);
    // A modal message under the app's name with one "OK" button; returns once it is dismissed.
    void alert(const QString& message);

    // One progress report of the running send: the bar shows done of total (clamped to 0..100 %),
    // the status line the text. The status colour stays as it is.
    void showProgress(qint64 done, qint64 total, const QString& text);

public slots:
    // The send button's action: checks the form, stores the key and server and starts a send.
    // While a send runs it does nothing; a running send cannot be stopped from the window.
    void startOrCancel();
    // The copy button's action.
    void copyLink();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    // The drop zone's click.
    void chooseFiles();
    void showSucceeded(const QString& link);
    void showFailed(const QString& message);
    // Ends the finished send's task and leaves the running state.
    void endSend();

    std::unique_ptr<QWidget> m_window;
    QLineEdit* m_keyField = nullptr;
    QLineEdit* m_serverField = nullptr;
    QLineEdit* m_recipientsField = nullptr;
    QLineEdit* m_passwordField = nullptr;
    QLineEdit* m_daysField = nullptr;
    DropView* m_drop = nullptr;
    ElidedLabel* m_dropLabel = nullptr;
    QProgressBar* m_bar = nullptr;
    ElidedLabel* m_statusLabel = nullptr;
    QLineEdit* m_resultField = nullptr;
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_sendButton = nullptr;
    QStringList m_pending;
    bool m_running = false;
    bool m_sendHasRecipients = false;
    // Declared after the window, so it goes first: its worker may still be reporting to the controls.
    std::unique_ptr<SendTask> m_task;
};

} // namespace quillane
