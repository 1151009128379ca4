// The window and its controls as designed: frames, texts, fonts, colours.
#include "ui/mainwindowlayout.h"

#include "frontend/formrules.h"
#include "frontend/translations.h"
#include "settings/brand.h"
#include "ui/appicon.h"
#include "ui/dropview.h"
#include "ui/elidedlabel.h"
#include "ui/look.h"
#include "ui/screenfit.h"
#include "ui/windowaccessibility.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace quillane {
namespace {

using frontend::Window;

constexpr int captionPixels = 11;
constexpr int headerPixels = 18;

// Frames are given with the origin at the parent's bottom-left corner and y growing upwards;
// the parent must already have its final size. In a right-to-left language the frames are mirrored,
// as a layout would mirror them: the days stand left of the password, the copy button left of the link.
void place(QWidget* widget, int x, int y, int width, int height)
{
    const QWidget* parent = widget->parentWidget();
    if (parent->isRightToLeft())
        x = parent->width() - x - width;
    widget->setGeometry(x, parent->height() - y - height, width, height);
}

void setPixelSize(QWidget* widget, int pixels, bool bold = false)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    widget->setFont(font);
}

// Static text; plain, so nothing in it is read as markup.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int width, int height)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // At the window's leading edge: a label aligns plain text by the text's own direction, which would leave
    // a Latin text ("Quillane") at the far side of its mirrored frame in a right-to-left window.
    label->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                        (parent->isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
    place(label, x, y, width, height);
    return label;
}

QLabel* addCaption(QWidget* parent, const char* name, const QString& text, int x, int y, int width, int height)
{
    QLabel* caption = addLabel(parent, name, text, x, y, width, height);
    setPixelSize(caption, captionPixels);
    return caption;
}

enum class Editing { allowed, readOnly };

QLineEdit* addField(QWidget* parent, const char* name, const QString& caption, int x, int y, int width, int height,
                    Editing editing = Editing::allowed)
{
    auto* field = new QLineEdit(parent);
    // First: what assistive technology is told of the field is settled when it is first described.
    field->setReadOnly(editing == Editing::readOnly);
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

// The light look the design's colours were chosen for, whatever the desktop's theme: on a dark theme
// the navy title and the grey texts would otherwise land on a dark window. Every role of every group
// is set, so nothing of the theme's palette shows through.
QPalette lightPalette()
{
    // A touch lighter than the usual light grey (#efefef): there the success green reaches only 4.4:1,
    // short of the 4.5:1 every text should have.
    const QColor window(0xf5, 0xf5, 0xf5);
    const QColor text(Qt::black);
    const QColor disabledText(0xbe, 0xbe, 0xbe);
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, disabled ? disabledText : text);
        palette.setColor(group, QPalette::Base, disabled ? window : QColor(Qt::white));
        palette.setColor(group, QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
        palette.setColor(group, QPalette::Text, disabled ? disabledText : text);
        palette.setColor(group, QPalette::PlaceholderText, QColor(0, 0, 0, 0x80));
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, disabled ? disabledText : text);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        palette.setColor(group, QPalette::Light, Qt::white);
        palette.setColor(group, QPalette::Midlight, QColor(0xca, 0xca, 0xca));
        palette.setColor(group, QPalette::Mid, QColor(0xb8, 0xb8, 0xb8));
        palette.setColor(group, QPalette::Dark, disabled ? disabledText : QColor(0x9f, 0x9f, 0x9f));
        palette.setColor(group, QPalette::Shadow, disabled ? QColor(0xb1, 0xb1, 0xb1) : QColor(0x76, 0x76, 0x76));
        palette.setColor(group, QPalette::Highlight, disabled ? QColor(0x91, 0x91, 0x91) : QColor(0x30, 0x8c, 0xc6));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Link, Qt::blue);
        palette.setColor(group, QPalette::LinkVisited, Qt::magenta);
        palette.setColor(group, QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
        palette.setColor(group, QPalette::ToolTipText, text);
    }
    return palette;
}

// Room above the content for a window manager's title bar, whose height is not known before the
// window is first shown.
constexpr int titleBarAllowance = 48;

// Centred on the screen's available area. On a screen too small for it (a laptop at 150 %), its
// top-left corner, title bar included, stays inside that area, so the window can still be moved; the
// size stays as ScreenFit left it.
void placeOnScreen(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), area);
    if (centred.left() >= area.left() && centred.top() >= area.top() + titleBarAllowance) {
        window.setGeometry(centred);
        return;
    }
    // No room above the centred content for a title bar: the window is placed by its frame instead (a
    // window not yet shown is moved by its frame's corner), no higher or further left than the area.
    window.move(std::max(centred.left(), area.left()), std::max(centred.top(), area.top()));
}

} // namespace

MainWindowLayout::MainWindowLayout()
{
    installWindowAccessibility();
    // Minimise and close only: no maximise button, and the fixed size rules out resizing.
    window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                    Qt::WindowCloseButtonHint);
    window->setObjectName(QStringLiteral("mainWindow"));
    // Before any control exists, so that each inherits it.
    window->setPalette(lightPalette());
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The font the frames are laid out for, Qt's own on a plain X11 or Wayland session. A desktop's theme
    // (GNOME's through GTK, KDE's) would give the controls its own, larger one, which the fixed frames do not
    // hold.
    window->setFont(QFont(QStringLiteral("Sans Serif"), 9));
#endif
    window->setWindowTitle(Window::tr("Quillane — secure send"));
    window->setWindowIcon(applicationIcon());
    // The controls are placed for this size; ScreenFit shrinks the window afterwards where it must.
    window->setFixedSize(Look::contentWidth, Look::contentHeight);

    QWidget* content = window.get();

    QLabel* header = addLabel(content, "header", QString::fromUtf8(Brand::appName), 18, 540, 400, 28);
    setPixelSize(header, headerPixels, true);
    Look::setTextColour(header, Look::ink());

    QLabel* subtitle = addLabel(
        content, "subtitle", Window::tr("Drag files below, or click to choose. We encrypt and give you a secure link."),
        18, 516, 524, 18);
    setPixelSize(subtitle, captionPixels);
    Look::setTextColour(subtitle, Look::grey());

    const QString keyCaption = Window::tr("Your Quillane API key");
    addCaption(content, "keyCaption", keyCaption, 18, 488, 524, 18);
    keyField = addField(content, "keyField", keyCaption, 16, 462, 528, 24);
    keyField->setEchoMode(QLineEdit::Password);

    const QString serverCaption = Window::tr("Server (leave as default unless told otherwise)");
    addCaption(content, "serverCaption", serverCaption, 18, 434, 524, 18);
    serverField = addField(content, "serverField", serverCaption, 16, 408, 528, 24);

    drop = new DropView(content);
    drop->setObjectName(QStringLiteral("drop"));
    //: What a screen reader calls the drop zone, a button that opens the file chooser.
    drop->setAccessibleName(Window::tr("Choose files to send"));
    drop->setAccessibleDescription(Look::dropPrompt());
    place(drop, 16, 280, 528, 116);
    dropLabel = new ElidedLabel(drop);
    dropLabel->setObjectName(QStringLiteral("dropLabel"));
    place(dropLabel, 0, 44, 528, 28);
    dropLabel->setAlignment(Qt::AlignCenter);
    // A long file name is cut short of the zone's rounded border instead of running into it.
    dropLabel->setContentsMargins(12, 0, 12, 0);
    dropLabel->setText(Look::dropPrompt());
    Look::setTextColour(dropLabel, Look::grey());
    // Presses on the prompt are presses on the zone.
    dropLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QString recipientsCaption = Window::tr("Email to (optional — comma separated; blank = link only)");
    addCaption(content, "recipientsCaption", recipientsCaption, 18, 252, 524, 18);
    recipientsField = addField(content, "recipientsField", recipientsCaption, 16, 226, 528, 24);

    //: Shares its row with the days caption: at most about 420 pixels at 11 pixels.
    const QString passwordCaption = Window::tr("Download password (optional)");
    addCaption(content, "passwordCaption", passwordCaption, 18, 198, 524, 18);
    passwordField = addField(content, "passwordField", passwordCaption, 16, 172, 420, 24);
    passwordField->setEchoMode(QLineEdit::Password);

    //: Caption of the field with the days until the link expires; 110 pixels wide at 11 pixels.
    const QString daysCaption = Window::tr("Expires (days)");
    addCaption(content, "daysCaption", daysCaption, 446, 198, 110, 18);
    daysField = addField(content, "daysField", daysCaption, 446, 172, 98, 24);
    daysField->setText(QString::number(frontend::defaultExpiryDays));

    //: The "&" is shown as it is: it marks no shortcut.
    sendButton = addButton(content, "sendButton", Window::tr("Upload & get secure link"), 16, 128, 528, 34);
    sendButton->setDefault(true);

    bar = new QProgressBar(content);
    bar->setObjectName(QStringLiteral("bar"));
    bar->setAccessibleName(Window::tr("Upload progress"));
    place(bar, 16, 108, 528, 12);
    bar->setRange(0, Look::barMaximum);
    bar->setValue(0);
    // Twelve pixels leave no room for a percentage.
    bar->setTextVisible(false);

    statusLabel = new ElidedLabel(content);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    place(statusLabel, 18, 78, 526, 20);
    Look::setTextColour(statusLabel, Look::grey());

    resultField = addField(content, "resultField", Window::tr("Secure link"), 16, 44, 440, 24, Editing::readOnly);
    // Qt cuts a line edit at 32,767 characters by default; a cut link is a broken link.
    resultField->setMaxLength(std::numeric_limits<int>::max());
    resultField->hide();

    //: Copies the link; the button is 82 pixels wide.
    copyButton = addButton(content, "copyButton", Window::tr("Copy"), 462, 42, 82, 28);
    copyButton->hide();

    QWidget::setTabOrder(keyField, serverField);
    QWidget::setTabOrder(serverField, drop);
    QWidget::setTabOrder(drop, recipientsField);
    QWidget::setTabOrder(recipientsField, passwordField);
    QWidget::setTabOrder(passwordField, daysField);
    QWidget::setTabOrder(daysField, sendButton);
    QWidget::setTabOrder(sendButton, resultField);
    QWidget::setTabOrder(resultField, copyButton);

    screenFit = new ScreenFit(*window);
    // The link is what a send is for: where the content scrolls, it comes into view when it is shown.
    screenFit->revealWhenShown(resultField);
    screenFit->revealWhenShown(copyButton);
    screenFit->fit();
    placeOnScreen(*window);
}

MainWindowLayout::~MainWindowLayout() = default;

} // namespace quillane
