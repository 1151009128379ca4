// The window's behaviour: its Return key, the pending list, the alert and the send flow.
#include "ui/mainwindowcontroller.h"

#include "frontend/formrules.h"
#include "frontend/sendrules.h"
#include "frontend/translations.h"
#include "settings/brand.h"
#include "settings/store.h"
#include "ui/activation.h"
#include "ui/dropview.h"
#include "ui/elidedlabel.h"
#include "ui/fileselection.h"
#include "ui/look.h"
#include "ui/nativepath.h"
#include "ui/sendtask.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace quillane {
namespace {

using frontend::Window;

// Destroys a file chooser without letting it write the settings file that every Qt program shares
// (~/.config/QtProject.conf): its destructor keeps the folders it showed there, and Qt has no switch
// for that. Meanwhile user settings of the native format go to a folder of their own, removed here;
// the app's own server setting is written only when a send starts, never during this.
void destroyLeavingNoSettings(QFileDialog* dialog)
{
    const QTemporaryDir aside;
    if (aside.isValid())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, aside.path());
    delete dialog;
    if (aside.isValid())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

// Every pending file's name, one a line and in order, for the zone's tooltip and screen readers: the label names
// only the first. At most 20 names of at most 80 characters; each isolated, so that a name's own direction marks
// cannot turn the lines after it.
QString pendingList(const QStringList& paths)
{
    constexpr qsizetype shownNames = 20;
    constexpr qsizetype nameLength = 80;
    const QChar ellipsis(0x2026);
    QStringList lines;
    for (const QString& path : paths.first(std::min(paths.size(), shownNames))) {
        QString name = shownName(path);
        if (name.size() > nameLength) {
            qsizetype cut = nameLength - 1;
            if (name.at(cut - 1).isHighSurrogate())
                --cut; // not between the halves of one character
            name = name.left(cut) + ellipsis;
        }
        lines << QChar(0x2068) + name + QChar(0x2069);
    }
    if (paths.size() > shownNames)
        lines << QString(ellipsis);
    return lines.join(QLatin1Char('\n'));
}

// Sentences one after another, as the language writes them: Japanese and Chinese put nothing between them.
QString oneAfterAnother(const QStringList& sentences)
{
    QString text;
    for (const QString& sentence : sentences) {
        //: Two sentences one after the other on the status line: %1 those before, %2 the next. Japanese and
        //: Chinese put nothing between them (%1%2); languages that space their sentences keep the space.
        text = text.isEmpty() ? sentence : Window::tr("%1 %2", "sentences").arg(text, sentence);
    }
    return text;
}

QString firstName(const QStringList& paths)
{
    return frontend::isolated(shownName(paths.value(0)));
}

// What the drop zone says of the files waiting: "1 file ready — report.pdf", "3 files ready — a.pdf, …".
// One file has a text of its own, which says nothing of more to come in any language, even those with one
// plural form for every number.
QString pendingFiles(const QStringList& paths)
{
    if (paths.size() == 1)
        //: %1 is the file's name; a long one is cut at the end of the text.
        return Window::tr("1 file ready — %1").arg(firstName(paths));
    //: Two files or more (the one-file text is its own): %n the number, %1 the first file's name.
    return Window::tr("%n files ready — %1, …", nullptr, int(paths.size())).arg(firstName(paths));
}

// What a notification names of the files sent: "1 file — report.pdf", "3 files — a.pdf, …".
QString sentFiles(const QStringList& paths)
{
    if (paths.size() == 1)
        return Window::tr("1 file — %1").arg(firstName(paths));
    //: Two files or more: %n the number, %1 the first file's name.
    return Window::tr("%n files — %1, …", nullptr, int(paths.size())).arg(firstName(paths));
}

} // namespace

MainWindowController::MainWindowController(SettingsStore& settings, const std::optional<QString>& storedKey,
                                           QObject* parent)
    : QObject(parent), m_settings(settings)
{
    if (storedKey) {
        m_ui.keyField->setText(*storedKey);
    } else {
        // Only the keychain's own library can tell (another keychain, an entry it names its own way, a locked
        // one): it is asked while the window comes, rather than holding the window back. A key typed in the
        // meantime stays.
        m_settings.fetchApiKey(this, [this](const QString& stored) {
            if (m_ui.keyField->text().isEmpty())
                m_ui.keyField->setText(stored);
        });
    }
    m_ui.serverField->setText(m_settings.server());

    connect(m_ui.drop, &DropView::dropped, this, &MainWindowController::setPending);
    connect(m_ui.drop, &DropView::clicked, this, &MainWindowController::chooseFiles);
    connect(m_ui.sendButton, &QPushButton::clicked, this, &MainWindowController::startOrCancel);
    connect(m_ui.copyButton, &QPushButton::clicked, this, &MainWindowController::copyLink);
    // The chooser from anywhere in the window, as a click on the drop zone opens it.
    auto* open = new QShortcut(QKeySequence::Open, m_ui.window.get());
    connect(open, &QShortcut::activated, this, &MainWindowController::chooseFiles);
    connect(&m_notifier, &DesktopNotifier::activated, this, [this](const QString& token) {
        m_ui.window->setWindowState(m_ui.window->windowState() & ~Qt::WindowMinimized);
        activateWithToken(m_ui.window.get(), token, [this] { showWindow(); });
    });
    // Return anywhere in the window presses the send button, as a default button does in a dialog.
    m_ui.window->installEventFilter(this);
    // Tabbed into, a line edit selects its text with the cursor at the end, which scrolls a long link to its
    // end: the start tells where it points. The whole link stays selected, the cursor at its start. A part the
    // user selected, kept while the window was inactive, stays as it is.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != m_ui.resultField)
            return;
        const auto length = static_cast<int>(m_ui.resultField->text().size());
        if (length == 0 || m_ui.resultField->selectionLength() != length)
            return;
        m_ui.resultField->setSelection(length, -length);
    });
}

MainWindowController::~MainWindowController()
{
    // Stops and joins a running send while the controls it reports to still exist.
    m_task.reset();
}

void MainWindowController::showWindow()
{
    m_ui.window->show();
    m_ui.window->raise();
    m_ui.window->activateWindow();
}

bool MainWindowController::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses reach the window only when the focused control did not take them.
    if (watched == m_ui.window.get() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (isReturn && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (m_ui.sendButton->isEnabled())
                m_ui.sendButton->animateClick();
            return true;
        }
    }
    // A window of fixed size has nothing to grow into, yet a title bar that Qt draws itself (GNOME's, on
    // Wayland) offers to maximise it: the state is taken back at once.
    constexpr Qt::WindowStates grown = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (watched == m_ui.window.get() && event->type() == QEvent::WindowStateChange &&
        (m_ui.window->windowState() & grown)) {
        QTimer::singleShot(0, m_ui.window.get(), [window = m_ui.window.get(), grown] {
            window->setWindowState(window->windowState() & ~grown);
        });
    }
    return QObject::eventFilter(watched, event);
}

void MainWindowController::setPending(const QStringList& paths)
{
    m_pending = paths;
    // What was left out of an earlier selection no longer describes the files waiting.
    if (!m_leftOutLine.isEmpty() && m_ui.statusLabel->text() == m_leftOutLine)
        m_ui.statusLabel->clear();
    m_leftOutLine.clear();
    const QString text = paths.isEmpty() ? Look::dropPrompt() : pendingFiles(paths);
    m_ui.dropLabel->setText(text);
    // What a screen reader says about the zone follows what it shows, and names every file where the label
    // names only the first; so does the tooltip (as plain text: a name is not markup).
    const QString names = paths.isEmpty() ? QString() : pendingList(paths);
    m_ui.drop->setToolTip(names.isEmpty() ? QString() : Qt::convertFromPlainText(names));
    m_ui.drop->setAccessibleDescription(paths.size() > 1 ? text + QLatin1Char('\n') + names : text);
}

void MainWindowController::takeFiles(const FileSelection& selection)
{
    // As a drop: a selection with no file leaves the pending list as it is.
    if (!selection.paths.isEmpty())
        setPending(selection.paths);
    if (!selection.leftOut.isEmpty())
        showLeftOut(oneAfterAnother(selection.leftOut));
}

void MainWindowController::sayFilesAreSentFromTheFileManager()
{
    //: Shown when the window was started with files, which it does not take; the quoted name is the file
    //: managers' menu entry ("Send with Quillane" as translated there).
    showLeftOut(Window::tr("Files are sent with “Send with Quillane” in the file manager's menu."));
}

void MainWindowController::showLeftOut(const QString& line)
{
    m_leftOutLine = line;
    Look::setTextColour(m_ui.statusLabel, Look::grey());
    m_ui.statusLabel->setText(m_leftOutLine);
}

void MainWindowController::alert(const QString& message)
{
    const QString appName = QString::fromUtf8(Brand::appName);
    QMessageBox box(m_ui.window.get());
    box.setWindowTitle(appName);
    box.setTextFormat(Qt::PlainText);
    box.setText(appName);
    box.setInformativeText(message);
    // The message box reads its informative text as markup unless told otherwise.
    if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    // As wide as a desktop's own alert, whose text runs about fifty characters to the line: alone, the
    // message box makes itself as narrow as its longest word allows, cutting the title short in the
    // title bar and wrapping a sentence onto four lines.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int textWidth = 50 * box.fontMetrics().averageCharWidth();
        grid->addItem(new QSpacerItem(textWidth, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    QPushButton* ok = box.addButton(Window::tr("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void MainWindowController::startOrCancel()
{
    if (m_running)
        return;
    const frontend::FormVerdict verdict =
        frontend::checkForm({m_ui.keyField->text(), m_ui.serverField->text(), m_ui.recipientsField->text(),
                             m_ui.passwordField->text(), m_ui.daysField->text()},
                            m_pending);
    if (!verdict.request) {
        alert(verdict.alert);
        return;
    }
    const frontend::SendRequest& form = *verdict.request;
    // Set before the key is stored: the keychain is waited for in a local event loop, and a second
    // start reaching this action meanwhile must find a send under way.
    m_running = true;
    m_settings.setApiKey(form.apiKey);
    m_settings.setServer(form.server);

    m_sendHasRecipients = !form.recipients.isEmpty();
    m_sentFiles = sentFiles(form.paths);

    // Hiding the focused link or Copy, or disabling the focused button, would send the focus on along the
    // chain, which wraps to the key field with its text selected: the next key typed would replace the key.
    // The window holds the focus meanwhile, and gives it back once the send has ended.
    QWidget* focused = m_ui.window->focusWidget();
    if (focused == m_ui.sendButton || focused == m_ui.resultField || focused == m_ui.copyButton) {
        m_focusBack = focused;
        m_ui.window->setFocus(Qt::OtherFocusReason);
    }
    // The status text stays until the first report replaces it; only its colour says a send runs.
    m_ui.resultField->hide();
    m_ui.copyButton->hide();
    m_ui.bar->setValue(0);
    m_ui.sendButton->setEnabled(false);
    Look::setTextColour(m_ui.statusLabel, Look::grey());

    // The task keeps its own copy of the paths: a drop during the send replaces m_pending, not this.
    m_task = std::make_unique<SendTask>(form);
    connect(m_task.get(), &SendTask::progress, this, &MainWindowController::showProgress);
    // Queued, so the task is not destroyed from inside its own signal.
    connect(m_task.get(), &SendTask::succeeded, this, &MainWindowController::showSucceeded, Qt::QueuedConnection);
    connect(m_task.get(), &SendTask::failed, this, &MainWindowController::showFailed, Qt::QueuedConnection);
    m_task->start();
}

void MainWindowController::showProgress(qint64 done, qint64 total, const QString& text)
{
    double percent = total > 0 ? static_cast<double>(done) * 100.0 / static_cast<double>(total) : 0.0;
    percent = std::max(std::min(percent, 100.0), 0.0);
    m_ui.bar->setValue(qRound(percent * Look::barMaximum / 100.0));
    m_ui.statusLabel->setText(text);
}

void MainWindowController::showSucceeded(const QString& link)
{
    endSend();
    m_ui.bar->setValue(Look::barMaximum);
    Look::setTextColour(m_ui.statusLabel, Look::successGreen());
    m_ui.statusLabel->setText(m_sendHasRecipients ? Window::tr("Sent. Secure link (also emailed):")
                                                  : Window::tr("Done. Your secure link:"));
    m_ui.resultField->setText(link);
    // The start of the link, not its end, is what tells the user where it points.
    m_ui.resultField->setCursorPosition(0);
    m_ui.resultField->show();
    m_ui.copyButton->show();
    enableSendButton();
    // What was sent, not the link: a notification stays in the desktop's history and shows on the lock
    // screen, and the link is a key to the files. Activating it brings the window, which shows the link.
    notifyIfOutOfSight(Window::tr("Your secure link is ready"), m_sentFiles);
}

void MainWindowController::showFailed(const QString& message)
{
    // The bar stays where the last report left it.
    endSend();
    Look::setTextColour(m_ui.statusLabel, Look::failureRed());
    m_ui.statusLabel->setText(frontend::showsNothing(message) ? frontend::blankFailure() : message);
    enableSendButton();
    // What the status line shows, word for word.
    notifyIfOutOfSight(Window::tr("The send failed"), m_ui.statusLabel->text());
}

void MainWindowController::enableSendButton()
{
    m_ui.sendButton->setEnabled(true);
    // Unless the user has put the focus somewhere else meanwhile; the button takes it where the link and Copy
    // did not come back.
    if (m_focusBack && m_ui.window->focusWidget() == m_ui.window.get())
        (m_focusBack->isVisible() ? m_focusBack.data() : m_ui.sendButton)->setFocus(Qt::OtherFocusReason);
    m_focusBack = nullptr;
}

void MainWindowController::notifyIfOutOfSight(const QString& summary, const QString& body)
{
    if (!m_ui.window->isActiveWindow())
        m_notifier.notify(summary, body);
}

void MainWindowController::endSend()
{
    // The worker has delivered its outcome and is ending: joining it takes no time.
    m_task.reset();
    m_running = false;
}

void MainWindowController::copyLink()
{
    const QString link = m_ui.resultField->text();
    if (link.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(link);
}

void MainWindowController::chooseFiles()
{
    if (m_running)
        return;
    // Created on the heap and watched: the dialog is a child of the window and must not be deleted twice.
    const QPointer<QFileDialog> dialog = new QFileDialog(m_ui.window.get(), Window::tr("Choose files to send"));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Where the files waiting to be sent are, else the home folder rather than wherever the app was started.
    dialog->setDirectory(m_pending.isEmpty() ? QDir::homePath() : shownPath(QFileInfo(m_pending.first()).absolutePath()));
    const bool chosen = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return;
    // As addresses, which keep a name that is not UTF-8 where the chooser is the desktop's own (the portal's).
    QStringList paths;
    for (const QUrl& url : dialog->selectedUrls()) {
        if (const QString path = localPath(url); !path.isEmpty())
            paths.append(path);
    }
    destroyLeavingNoSettings(dialog);
    if (chosen && !paths.isEmpty())
        setPending(paths);
}

} // namespace quillane
