// The one window's behaviour: the send flow behind its controls.
#pragma once

#include "ui/desktopnotifier.h"
#include "ui/mainwindowlayout.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace quillane {

class DropView;
struct FileSelection;
class ElidedLabel;
class SendTask;
class SettingsStore;

// Owns its one top-level window (built by MainWindowLayout) and the state behind it. The server field is
// filled from the settings when the window is built, the key field with the key given, else from the
// settings' keychain once it answers (into the field only while it is still empty); the settings must
// outlive the controller. Everything here
// runs on the main thread. At most one send runs at a time, on a worker thread of its SendTask, which
// the controller owns: destroying the controller (the app quits) stops the send.
class MainWindowController : public QObject {
    Q_OBJECT

public:
    // storedKey is the key as the settings have it at once (SettingsStore::apiKeyAtOnce), read by whoever makes
    // the controller before the window is built; without one, the keychain is asked while the window comes.
    MainWindowController(SettingsStore& settings, const std::optional<QString>& storedKey, QObject* parent = nullptr);
    ~MainWindowController() override;
    Q_DISABLE_COPY_MOVE(MainWindowController)

    QWidget* window() const { return m_ui.window.get(); }
    // Shows the window in front of the others and gives it the keyboard.
    void showWindow();

    QLineEdit* keyField() const { return m_ui.keyField; }
    QLineEdit* serverField() const { return m_ui.serverField; }
    QLineEdit* recipientsField() const { return m_ui.recipientsField; }
    QLineEdit* passwordField() const { return m_ui.passwordField; }
    QLineEdit* daysField() const { return m_ui.daysField; }
    DropView* drop() const { return m_ui.drop; }
    ElidedLabel* dropLabel() const { return m_ui.dropLabel; }
    QProgressBar* bar() const { return m_ui.bar; }
    ElidedLabel* statusLabel() const { return m_ui.statusLabel; }
    QLineEdit* resultField() const { return m_ui.resultField; }
    QPushButton* copyButton() const { return m_ui.copyButton; }
    QPushButton* sendButton() const { return m_ui.sendButton; }

    // The files waiting to be sent, in order.
    const QStringList& pending() const { return m_pending; }
    bool isRunning() const { return m_running; }

    // Replaces the files waiting to be sent and describes them in the drop zone.
    void setPending(const QStringList& paths);
    // Files handed to the window from outside it (quillane-share): those kept become pending as a drop's
    // do, and what was left out is said on the status line, in grey.
    void takeFiles(const FileSelection& selection);
    // For a start with files on the command line, which this program does not take (a desktop that offers
    // it to open files): says on the status line, in grey, where files are sent from; a drop replaces it.
    void sayFilesAreSentFromTheFileManager();
    // A modal message under the app's name with one "OK" button; returns once it is dismissed.
    void alert(const QString& message);

    // One progress report of the running send: the bar shows done of total (clamped to 0..100 %),
    // the status line the text, which the task has put in the user's language. The status colour stays
    // as it is.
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
    // The drop zone's click.
    void chooseFiles();
    void showSucceeded(const QString& link);
    void showFailed(const QString& message);
    // On the status line, in grey, until the pending files change: what was not taken, and why.
    void showLeftOut(const QString& line);
    // Ends the finished send's task and leaves the running state.
    void endSend();
    // After a send, with the focus back on the control that had it when the send started (the button, the link or
    // Copy), if it is shown again and the user has not moved the focus meanwhile.
    void enableSendButton();
    // A desktop notification of how the send ended, unless the user is looking at the window.
    void notifyIfOutOfSight(const QString& summary, const QString& body);

    SettingsStore& m_settings;
    MainWindowLayout m_ui;
    DesktopNotifier m_notifier;
    QStringList m_pending;
    bool m_running = false;
    bool m_sendHasRecipients = false;
    // The status line's account of what takeFiles left out, while it shows it.
    QString m_leftOutLine;
    // The control that had the focus when the send started, where hiding or disabling it would have moved it.
    QPointer<QWidget> m_focusBack;
    // The running send's files, as its notification names them.
    QString m_sentFiles;
    // Declared after the window, so it goes first: its worker may still be reporting to the controls.
    std::unique_ptr<SendTask> m_task;
};

} // namespace quillane
