// The window: its construction, its Return key, the pending list, the alert and the send flow.
#include "mainwindowcontroller.h"

#include "appicon.h"
#include "brand.h"
#include "dropview.h"
#include "elidedlabel.h"
#include "sendform.h"
#include "sendtask.h"
#include "store.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace quillane {
namespace {

const QString windowTitle = QStringLiteral("Quillane — secure send");
const QString dropPrompt = QStringLiteral("Drop files here  (or click to choose)");
const QString keyCaption = QStringLiteral("Your Quillane API key");
const QString serverCaption = QStringLiteral("Server (leave as default unless told otherwise)");
const QString recipientsCaption = QStringLiteral("Email to (optional — comma separated; blank = link only)");
const QString passwordCaption = QStringLiteral("Download password (optional)");
const QString daysCaption = QStringLiteral("Expires (days)");
const QString sendTitle = QStringLiteral("Upload & get secure link");
const QString keyMissing = QStringLiteral("Enter your Quillane API key (Settings → API access in the web app).");
const QString noFiles = QStringLiteral("Drop or choose at least one file first.");
const QString doneStatus = QStringLiteral("Done. Your secure link:");
const QString sentStatus = QStringLiteral("Sent. Secure link (also emailed):");
const QString chooserTitle = QStringLiteral("Choose files to send");
const QString blankFailure = QStringLiteral("Something went wrong. Try again.");

constexpr int captionPixels = 11;
constexpr int headerPixels = 18;

QColor grey()
{
    return QColor::fromRgbF(0.4f, 0.4f, 0.4f, 1.0f);
}

QColor successGreen()
{
    return QColor::fromRgbF(0.1f, 0.5f, 0.22f, 1.0f);
}

QColor failureRed()
{
    return QColor::fromRgbF(0.65f, 0.2f, 0.17f, 1.0f);
}

// True when text would show nothing: only white space, control and format characters, or none at all.
bool showsNothing(const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(), [](uint c) {
        const QChar::Category category = QChar::category(c);
        return QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Format;
    });
}

// Frames are given with the origin at the parent's bottom-left corner and y growing upwards;
// the parent must already have its final size.
void place(QWidget* widget, int x, int y, int width, int height)
{
    const int parentHeight = widget->parentWidget()->height();
    widget->setGeometry(x, parentHeight - y - height, width, height);
}

void setPixelSize(QWidget* widget, int pixels, bool bold = false)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    widget->setFont(font);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Static text; plain, so nothing in it is read as markup.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int width, int height)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    place(label, x, y, width, height);
    return label;
}

QLabel* addCaption(QWidget* parent, const char* name, const QString& text, int x, int y, int width, int height)
{
    QLabel* caption = addLabel(parent, name, text, x, y, width, height);
    setPixelSize(caption, captionPixels);
    return caption;
}

QLineEdit* addField(QWidget* parent, const char* name, const QString& caption, int x, int y, int width, int height)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setAccessibleName(caption);
    place(field, x, y, width, height);
    return field;
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& title, int x, int y, int width, int height)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    // A single "&" would mark the next letter as a shortcut and vanish from the title.
    button->setText(QString(title).replace(QLatin1Char('&'), QLatin1String("&&")));
    button->setAccessibleName(title);
    // Return belongs to the send button alone, wherever the focus is.
    button->setAutoDefault(false);
    place(button, x, y, width, height);
    return button;
}

} // namespace

MainWindowController::MainWindowController(QObject* parent) : QObject(parent)
{
    // Minimise and close only: no maximise button, and the fixed size rules out resizing.
    m_window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                      Qt::WindowCloseButtonHint);
    m_window->setObjectName(QStringLiteral("mainWindow"));
    m_window->setWindowTitle(windowTitle);
    m_window->setWindowIcon(applicationIcon());
    m_window->setFixedSize(contentWidth, contentHeight);
    // Centres the content: the frame is not known before the window is first shown.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_window->setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, m_window->size(), screen->availableGeometry()));
    build();
}

MainWindowController::~MainWindowController()
{
    // Stops and joins a running send while the controls it reports to still exist.
    m_task.reset();
}

void MainWindowController::build()
{
    QWidget* content = m_window.get();

    QLabel* header = addLabel(content, "header", QString::fromUtf8(Brand::appName), 18, 540, 400, 28);
    setPixelSize(header, headerPixels, true);
    setTextColour(header, Brand::ink());

    QLabel* subtitle =
        addLabel(content, "subtitle",
                 QStringLiteral("Drag files below, or click to choose. We encrypt and give you a secure link."), 18,
                 516, 524, 18);
    setPixelSize(subtitle, captionPixels);
    setTextColour(subtitle, grey());

    addCaption(content, "keyCaption", keyCaption, 18, 488, 524, 18);
    m_keyField = addField(content, "keyField", keyCaption, 16, 462, 528, 24);
    m_keyField->setEchoMode(QLineEdit::Password);
    m_keyField->setText(Store::apiKey());

    addCaption(content, "serverCaption", serverCaption, 18, 434, 524, 18);
    m_serverField = addField(content, "serverField", serverCaption, 16, 408, 528, 24);
    m_serverField->setText(Store::server());

    m_drop = new DropView(content);
    m_drop->setObjectName(QStringLiteral("drop"));
    m_drop->setAccessibleName(QStringLiteral("Files to send"));
    place(m_drop, 16, 280, 528, 116);
    m_dropLabel = new ElidedLabel(m_drop);
    m_dropLabel->setObjectName(QStringLiteral("dropLabel"));
    place(m_dropLabel, 0, 44, 528, 28);
    m_dropLabel->setAlignment(Qt::AlignCenter);
    // A long file name is cut short of the zone's rounded border instead of running into it.
    m_dropLabel->setContentsMargins(12, 0, 12, 0);
    m_dropLabel->setText(dropPrompt);
    setTextColour(m_dropLabel, grey());
    // Presses on the prompt are presses on the zone.
    m_dropLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Weak: a late drop or click after the controller is gone does nothing.
    const QPointer<MainWindowController> self(this);
    m_drop->setOnDrop([self](const QStringList& paths) {
        if (self)
            self->setPending(paths);
    });
    m_drop->setOnClick([self] {
        if (self)
            self->chooseFiles();
    });

    addCaption(content, "recipientsCaption", recipientsCaption, 18, 252, 524, 18);
    m_recipientsField = addField(content, "recipientsField", recipientsCaption, 16, 226, 528, 24);

    addCaption(content, "passwordCaption", passwordCaption, 18, 198, 524, 18);
    m_passwordField = addField(content, "passwordField", passwordCaption, 16, 172, 420, 24);
    m_passwordField->setEchoMode(QLineEdit::Password);

    addCaption(content, "daysCaption", daysCaption, 446, 198, 110, 18);
    m_daysField = addField(content, "daysField", daysCaption, 446, 172, 98, 24);
    m_daysField->setText(QStringLiteral("14"));

    m_sendButton = addButton(content, "sendButton", sendTitle, 16, 128, 528, 34);
    m_sendButton->setDefault(true);
    connect(m_sendButton, &QPushButton::clicked, this, &MainWindowController::startOrCancel);

    m_bar = new QProgressBar(content);
    m_bar->setObjectName(QStringLiteral("bar"));
    m_bar->setAccessibleName(QStringLiteral("Upload progress"));
    place(m_bar, 16, 108, 528, 12);
    m_bar->setRange(0, barMaximum);
    m_bar->setValue(0);
    // Twelve pixels leave no room for a percentage.
    m_bar->setTextVisible(false);

    m_statusLabel = new ElidedLabel(content);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    place(m_statusLabel, 18, 78, 526, 20);
    setTextColour(m_statusLabel, grey());

    m_resultField = addField(content, "resultField", QStringLiteral("Secure link"), 16, 44, 440, 24);
    m_resultField->setReadOnly(true);
    // A line edit keeps only its first 32767 characters by default: a longer link would be cut, and
    // copied cut.
    m_resultField->setMaxLength(std::numeric_limits<int>::max());
    m_resultField->hide();

    m_copyButton = addButton(content, "copyButton", QStringLiteral("Copy"), 462, 42, 82, 28);
    m_copyButton->hide();
    connect(m_copyButton, &QPushButton::clicked, this, &MainWindowController::copyLink);

    QWidget::setTabOrder(m_keyField, m_serverField);
    QWidget::setTabOrder(m_serverField, m_recipientsField);
    QWidget::setTabOrder(m_recipientsField, m_passwordField);
    QWidget::setTabOrder(m_passwordField, m_daysField);
    QWidget::setTabOrder(m_daysField, m_sendButton);
    QWidget::setTabOrder(m_sendButton, m_resultField);
    QWidget::setTabOrder(m_resultField, m_copyButton);

    // Return anywhere in the window presses the send button, as a default button does in a dialog.
    m_window->installEventFilter(this);
}

void MainWindowController::showWindow()
{
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

bool MainWindowController::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses reach the window only when the focused control did not take them.
    if (watched == m_window.get() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (isReturn && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (m_sendButton->isEnabled())
                m_sendButton->animateClick();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void MainWindowController::setPending(const QStringList& paths)
{
    m_pending = paths;
    if (paths.isEmpty()) {
        m_dropLabel->setText(dropPrompt);
        return;
    }
    const bool one = paths.size() == 1;
    QString text = QString::number(paths.size()) + QStringLiteral(" file");
    if (!one)
        text += QLatin1Char('s');
    text += QStringLiteral(" ready — ") + QFileInfo(paths.first()).fileName();
    if (!one)
        text += QStringLiteral(", …");
    m_dropLabel->setText(text);
}

void MainWindowController::alert(const QString& message)
{
    const QString appName = QString::fromUtf8(Brand::appName);
    QMessageBox box(m_window.get());
    box.setWindowTitle(appName);
    box.setTextFormat(Qt::PlainText);
    box.setText(appName);
    box.setInformativeText(message);
    // The message box reads its informative text as markup unless told otherwise.
    if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void MainWindowController::startOrCancel()
{
    if (m_running)
        return;
    // QString::trimmed() drops exactly the Unicode white space and line breaks (QChar::isSpace).
    const QString key = m_keyField->text().trimmed();
    QString server = m_serverField->text().trimmed();
    if (server.isEmpty())
        server = QString::fromLatin1(Brand::defaultServer);
    if (key.isEmpty()) {
        alert(keyMissing);
        return;
    }
    if (m_pending.isEmpty()) {
        alert(noFiles);
        return;
    }
    // Set before the key is stored: the keychain is waited for in a local event loop, and a second
    // start reaching this action meanwhile must find a send under way.
    m_running = true;
    Store::setApiKey(key);
    Store::setServer(server);

    SendTask::Request request;
    request.server = server;
    request.apiKey = key;
    request.recipients = m_recipientsField->text().trimmed();
    request.password = m_passwordField->text(); // spaces may be part of a password
    request.expiryDays = expiryDays(m_daysField->text());
    request.paths = m_pending; // a drop during the send replaces m_pending, not this copy
    m_sendHasRecipients = !request.recipients.isEmpty();

    // The status text stays until the first report replaces it; only its colour says a send runs.
    m_resultField->hide();
    m_copyButton->hide();
    m_bar->setValue(0);
    m_sendButton->setEnabled(false);
    setTextColour(m_statusLabel, grey());

    m_task = std::make_unique<SendTask>(std::move(request));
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
    m_bar->setValue(qRound(percent * barMaximum / 100.0));
    m_statusLabel->setText(text);
}

void MainWindowController::showSucceeded(const QString& link)
{
    endSend();
    m_bar->setValue(barMaximum);
    setTextColour(m_statusLabel, successGreen());
    m_statusLabel->setText(m_sendHasRecipients ? sentStatus : doneStatus);
    m_resultField->setText(link);
    // The start of the link, not its end, is what tells the user where it points.
    m_resultField->setCursorPosition(0);
    m_resultField->show();
    m_copyButton->show();
    m_sendButton->setEnabled(true);
}

void MainWindowController::showFailed(const QString& message)
{
    // The bar stays where the last report left it.
    endSend();
    setTextColour(m_statusLabel, failureRed());
    // A service may send a blank message; a failed send must still say that it failed.
    m_statusLabel->setText(showsNothing(message) ? blankFailure : message);
    m_sendButton->setEnabled(true);
}

void MainWindowController::endSend()
{
    // The worker has delivered its outcome and is ending: joining it takes no time.
    m_task.reset();
    m_running = false;
}

void MainWindowController::copyLink()
{
    const QString link = m_resultField->text();
    if (link.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(link);
}

void MainWindowController::chooseFiles()
{
    if (m_running)
        return;
    // Created on the heap and watched: the dialog is a child of the window and must not be deleted twice.
    const QPointer<QFileDialog> dialog = new QFileDialog(m_window.get(), chooserTitle);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Where the files waiting to be sent are, else the home folder rather than wherever the app was started.
    dialog->setDirectory(m_pending.isEmpty() ? QDir::homePath() : QFileInfo(m_pending.first()).absolutePath());
    const bool chosen = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return;
    const QStringList paths = dialog->selectedFiles();
    delete dialog;
    if (chosen && !paths.isEmpty())
        setPending(paths);
}

} // namespace quillane
