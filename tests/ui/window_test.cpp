// The main window as built: layout, fields, keys, the pending list, the drop zone's wiring and the alert.
#include "memorysettings.h"
#include "settings/brand.h"
#include "settings/store.h"
#include "support/tempdir.h"
#include "ui/appdelegate.h"
#include "ui/appicon.h"
#include "ui/dropview.h"
#include "ui/elidedlabel.h"
#include "ui/look.h"
#include "ui/mainwindowcontroller.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quillane {
namespace {

QColor grey()
{
    return QColor::fromRgbF(0.4f, 0.4f, 0.4f);
}

// A button's title as the user reads it: "&&" shows as "&", a single "&" only underlines the next letter.
QString withoutMnemonics(const QString& title)
{
    QString shown;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title[i] == QLatin1Char('&') && i + 1 < title.size())
            ++i;
        shown += title[i];
    }
    return shown;
}

QString shownText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return field->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return withoutMnemonics(button->text());
    return QString();
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_controller = std::make_unique<MainWindowController>(m_settings, m_settings.apiKeyAtOnce());
        m_window = m_controller->window();
    }

    template <typename T = QWidget> T* find(const char* name) const
    {
        T* widget = m_window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << "no " << name;
        return widget;
    }

    void showActive()
    {
        m_controller->showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    }

    test::MemorySettings m_settings;
    std::unique_ptr<MainWindowController> m_controller;
    QWidget* m_window = nullptr;
};

// One control of the window, as the user sees it.
struct Control {
    const char* name;
    const char* kind;
    QRect frame; // in the parent's coordinates, origin top-left
    QString text;
    int pixelSize = 0; // 0: the platform's default font
    bool bold = false;
    std::optional<QColor> colour = {}; // for labels; absent: the default text colour
    bool visible = true;
};

TEST_F(WindowTest, EveryControlWhereTheLayoutPutsIt)
{
    const std::vector<Control> layout = {
        {"header", "QLabel", {18, 12, 400, 28}, QStringLiteral("Quillane"), 18, true, Look::ink()},
        {"subtitle",
         "QLabel",
         {18, 46, 524, 18},
         QStringLiteral("Drag files below, or click to choose. We encrypt and give you a secure link."),
         11,
         false,
         grey()},
        {"keyCaption", "QLabel", {18, 74, 524, 18}, QStringLiteral("Your Quillane API key"), 11},
        {"keyField", "QLineEdit", {16, 94, 528, 24}, QString()},
        {"serverCaption",
         "QLabel",
         {18, 128, 524, 18},
         QStringLiteral("Server (leave as default unless told otherwise)"),
         11},
        {"serverField", "QLineEdit", {16, 148, 528, 24}, QString::fromUtf8(Brand::defaultServer)},
        {"drop", "quillane::DropView", {16, 184, 528, 116}, QString()},
        {"dropLabel",
         "QLabel",
         {0, 44, 528, 28},
         QStringLiteral("Drop files here  (or click to choose)"),
         0,
         false,
         grey()},
        {"recipientsCaption",
         "QLabel",
         {18, 310, 524, 18},
         QStringLiteral("Email to (optional — comma separated; blank = link only)"),
         11},
        {"recipientsField", "QLineEdit", {16, 330, 528, 24}, QString()},
        {"passwordCaption", "QLabel", {18, 364, 524, 18}, QStringLiteral("Download password (optional)"), 11},
        {"passwordField", "QLineEdit", {16, 384, 420, 24}, QString()},
        {"daysCaption", "QLabel", {446, 364, 110, 18}, QStringLiteral("Expires (days)"), 11},
        {"daysField", "QLineEdit", {446, 384, 98, 24}, QStringLiteral("14")},
        {"sendButton", "QPushButton", {16, 418, 528, 34}, QStringLiteral("Upload & get secure link")},
        {"bar", "QProgressBar", {16, 460, 528, 12}, QString()},
        {"statusLabel", "QLabel", {18, 482, 526, 20}, QString(), 0, false, grey()},
        {"resultField", "QLineEdit", {16, 512, 440, 24}, QString(), 0, false, {}, false},
        {"copyButton", "QPushButton", {462, 510, 82, 28}, QStringLiteral("Copy"), 0, false, {}, false},
    };
    m_controller->showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));

    // Creation order is stacking order; the drop label alone sits inside the drop zone.
    QStringList expectedOrder;
    for (const Control& c : layout) {
        if (QLatin1String(c.name) != QLatin1String("dropLabel"))
            expectedOrder << QLatin1String(c.name);
    }
    QStringList order;
    for (const QObject* child : m_window->children()) {
        if (child->isWidgetType())
            order << child->objectName();
    }
    EXPECT_EQ(order, expectedOrder);

    for (const Control& c : layout) {
        SCOPED_TRACE(c.name);
        const QWidget* widget = find(c.name);
        if (!widget)
            continue;
        EXPECT_TRUE(widget->inherits(c.kind)) << widget->metaObject()->className();
        EXPECT_EQ(widget->parentWidget(),
                  QLatin1String(c.name) == QLatin1String("dropLabel") ? find("drop") : m_window);
        EXPECT_EQ(widget->geometry(), c.frame);
        EXPECT_EQ(shownText(widget), c.text);
        if (c.pixelSize) {
            EXPECT_EQ(widget->font().pixelSize(), c.pixelSize);
        } else {
            EXPECT_EQ(widget->font(), QApplication::font(widget)) << "the platform's default font";
        }
        EXPECT_EQ(widget->font().bold(), c.bold);
        EXPECT_EQ(widget->isVisible(), c.visible);
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            const QColor expected = c.colour.value_or(QApplication::palette().color(QPalette::WindowText));
            EXPECT_EQ(label->palette().color(QPalette::WindowText), expected);
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << "no text of a label is read as markup";
        }
    }
    EXPECT_EQ(find<QLabel>("dropLabel")->alignment(), Qt::AlignCenter);
}

// A right-to-left language mirrors the window as a layout would: each frame from the other side, and the
// texts start at their frames' right edges, so a caption that shares its row keeps clear of the other.
TEST(WindowRightToLeft, FramesAreMirroredAndTextsStartOnTheRight)
{
    // As a translation into such a language sets it; the other tests' windows are left to right.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const std::shared_ptr<void> restore(nullptr, [](void*) { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    test::MemorySettings settings;
    const auto controller = std::make_unique<MainWindowController>(settings, settings.apiKeyAtOnce());
    const QWidget* window = controller->window();
    const struct {
        const char* name;
        QRect frame; // the left-to-right frame, mirrored
    } mirrored[] = {
        {"keyCaption", {560 - 18 - 524, 74, 524, 18}},
        {"passwordField", {560 - 16 - 420, 384, 420, 24}},
        {"daysCaption", {560 - 446 - 110, 364, 110, 18}},
        {"daysField", {560 - 446 - 98, 384, 98, 24}},
        {"resultField", {560 - 16 - 440, 512, 440, 24}},
        {"copyButton", {560 - 462 - 82, 510, 82, 28}},
        {"dropLabel", {0, 44, 528, 28}},
    };
    for (const auto& m : mirrored) {
        const auto* widget = window->findChild<QWidget*>(QLatin1String(m.name));
        ASSERT_NE(widget, nullptr) << m.name;
        EXPECT_EQ(widget->geometry(), m.frame) << m.name;
    }
    // The texts here are English, left to right, as the brand is in every language. A label aligns plain text
    // by the text's own direction, the status line (which draws itself) by the window's.
    for (const char* name : {"header", "subtitle", "keyCaption", "passwordCaption", "daysCaption", "statusLabel"}) {
        const auto* label = window->findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        const bool drawnByItself = qobject_cast<const ElidedLabel*>(label) != nullptr;
        const Qt::LayoutDirection direction = drawnByItself                   ? label->layoutDirection()
                                              : label->text().isRightToLeft() ? Qt::RightToLeft
                                                                              : Qt::LeftToRight;
        EXPECT_TRUE(QStyle::visualAlignment(direction, label->alignment()) & Qt::AlignRight) << name;
    }
}

TEST_F(WindowTest, WindowHasAFixedSizeAndNoMaximiseButton)
{
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Quillane — secure send"));
    EXPECT_EQ(m_window->minimumSize(), QSize(560, 580));
    EXPECT_EQ(m_window->maximumSize(), QSize(560, 580));
    const Qt::WindowFlags flags = m_window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Window));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(m_window->windowIcon().pixmap(64, 64).isNull()) << "the embedded icon draws";

    m_controller->showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    EXPECT_EQ(m_window->size(), QSize(560, 580));
}

// Asked to maximise or go full screen (by a title bar that offers it anyway), the fixed-size window stays as it was.
TEST_F(WindowTest, AskedToGrowTheWindowStaysAsItIs)
{
    m_controller->showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    const QSize designed = m_window->size();
    for (const Qt::WindowState grown : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        m_window->setWindowState(grown);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !(m_window->windowState() & grown); })) << int(grown);
        EXPECT_EQ(m_window->size(), designed);
    }
}

// The window's icon comes from bitmaps drawn at build time: falling back to the SVG would load its renderer on
// the way to the first frame.
TEST(ApplicationIcon, OffersTheBitmapsAtEverySizeAWindowIconIsShownAt)
{
    const QList<QSize> sizes = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    const QIcon icon = applicationIcon();
    EXPECT_EQ(icon.availableSizes(), sizes);
    const QImage image = icon.pixmap(QSize(64, 64)).toImage();
    EXPECT_GT(qAlpha(image.pixel(32, 32)), 0) << "the bitmap holds the drawing";
}

TEST_F(WindowTest, StartsIdle)
{
    EXPECT_TRUE(m_controller->pending().isEmpty());
    EXPECT_FALSE(m_controller->isRunning());
    const QProgressBar* bar = m_controller->bar();
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_GT(bar->maximum(), bar->minimum()) << "determinate";
    EXPECT_EQ(bar->value(), 0);
    const QPushButton* send = m_controller->sendButton();
    EXPECT_TRUE(send->isEnabled());
    EXPECT_TRUE(send->isDefault());
    EXPECT_FALSE(m_controller->copyButton()->isDefault());
    EXPECT_TRUE(m_controller->resultField()->isReadOnly());
}

// Each field, with the caption that names it for the user and for assistive technology.
TEST_F(WindowTest, FieldsAreNamedByTheirCaptions)
{
    const struct {
        const char* field;
        const char* caption;
        bool masked;
    } fields[] = {
        {"keyField", "keyCaption", true},
        {"serverField", "serverCaption", false},
        {"recipientsField", "recipientsCaption", false},
        {"passwordField", "passwordCaption", true},
        {"daysField", "daysCaption", false},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.field);
        const auto* field = find<QLineEdit>(f.field);
        const auto* caption = find<QLabel>(f.caption);
        ASSERT_TRUE(field && caption);
        EXPECT_EQ(field->accessibleName(), caption->text());
        EXPECT_EQ(field->echoMode(), f.masked ? QLineEdit::Password : QLineEdit::Normal);
        EXPECT_FALSE(field->isReadOnly());
    }
    EXPECT_EQ(m_controller->sendButton()->accessibleName(), QStringLiteral("Upload & get secure link"));
}

TEST_F(WindowTest, TabGoesThroughTheFormAndTheDropZoneToTheSendButton)
{
    showActive();
    m_controller->keyField()->setFocus();
    const QStringList expected = {QStringLiteral("serverField"),     QStringLiteral("drop"),
                                  QStringLiteral("recipientsField"), QStringLiteral("passwordField"),
                                  QStringLiteral("daysField"),       QStringLiteral("sendButton"),
                                  QStringLiteral("keyField")};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(WindowTest, ReturnInAnyFieldPressesTheSendButton)
{
    showActive();
    QSignalSpy clicked(m_controller->sendButton(), &QPushButton::clicked);
    // With no key stored, each press reaches the send action and brings its key alert: answered here.
    int alerts = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible() && !box->buttons().isEmpty()) {
            ++alerts;
            box->buttons().first()->click();
        }
    });
    answer.start(10);
    int expected = 0;
    for (const char* name : {"keyField", "serverField", "recipientsField", "passwordField", "daysField"}) {
        SCOPED_TRACE(name);
        QWidget* field = find(name);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        ++expected;
        EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.count() == expected && alerts == expected; }));
    }
    QTest::keyClick(m_controller->daysField(), Qt::Key_Enter, Qt::KeypadModifier);
    ++expected;
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.count() == expected && alerts == expected; }));
    EXPECT_EQ(m_controller->daysField()->text(), QStringLiteral("14")) << "Return types nothing into the field";
}

TEST(WindowPending, DropLabelDescribesThePendingFiles)
{
    const struct {
        const char* name;
        QStringList paths;
        QString label;
    } cases[] = {
        {"none", {}, QStringLiteral("Drop files here  (or click to choose)")},
        {"one", {QStringLiteral("/home/u/Documents/report.pdf")}, QStringLiteral("1 file ready — report.pdf")},
        {"three, named by the first",
         {QStringLiteral("/x/a.pdf"), QStringLiteral("/x/b.pdf"), QStringLiteral("/x/c.pdf")},
         QStringLiteral("3 files ready — a.pdf, …")},
        {"markup in a file name",
         {QStringLiteral("/tmp/<img src=x>&amp;.txt")},
         QStringLiteral("1 file ready — <img src=x>&amp;.txt")},
    };
    test::MemorySettings settings;
    MainWindowController controller(settings, settings.apiKeyAtOnce());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller.setPending(c.paths);
        EXPECT_EQ(controller.pending(), c.paths);
        EXPECT_EQ(controller.dropLabel()->text(), c.label);
        EXPECT_EQ(controller.dropLabel()->shownText(), c.label) << "the label is wide enough";
    }
}

// The label names only the first file; hovering the zone lists them all in order, and a screen reader reads them
// after the label's text. Names are isolated from each other's direction marks and shown as plain text.
TEST(WindowPending, TheZoneListsEveryPendingFile)
{
    const auto isolated = [](const QString& name) -> QString { return QChar(0x2068) + name + QChar(0x2069); };
    QStringList many;
    QStringList firstTwenty;
    for (int i = 1; i <= 25; ++i) {
        many << QStringLiteral("/x/file %1.txt").arg(i);
        if (i <= 20)
            firstTwenty << isolated(QStringLiteral("file %1.txt").arg(i));
    }
    const QString longName = QString(100, QLatin1Char('n'));
    const struct {
        const char* name;
        QStringList paths;
        QString listed; // the tooltip's text, and the description's after the label's line
    } cases[] = {
        {"none", {}, QString()},
        {"a long name, cut", {QStringLiteral("/x/") + longName}, isolated(longName.left(79) + QChar(0x2026))},
        {"three, one with markup and one turned right to left",
         {QStringLiteral("/x/a.pdf"), QStringLiteral("/x/<b>b<i>.pdf"), QStringLiteral("/x/\u202Efdp.c")},
         QStringList{isolated(QStringLiteral("a.pdf")), isolated(QStringLiteral("<b>b<i>.pdf")),
                     isolated(QStringLiteral("\u202Efdp.c"))}
             .join(QLatin1Char('\n'))},
        {"twenty-five, the first twenty", many, (firstTwenty << QString(QChar(0x2026))).join(QLatin1Char('\n'))},
    };
    test::MemorySettings settings;
    MainWindowController controller(settings, settings.apiKeyAtOnce());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller.setPending(c.paths);
        const QString tip = controller.drop()->toolTip();
        EXPECT_EQ(QTextDocumentFragment::fromHtml(tip).toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n')),
                  c.listed);
        const QString description = controller.drop()->accessibleDescription();
        EXPECT_EQ(description, c.paths.size() > 1 ? controller.dropLabel()->text() + QLatin1Char('\n') + c.listed
                                                  : controller.dropLabel()->text());
    }
}

class WindowDropTest : public WindowTest {
protected:
    QString path(const char* name) const { return QString::fromStdString((m_dir.path() / name).string()); }

    bool drop(std::initializer_list<const char*> names)
    {
        QList<QUrl> urls;
        for (const char* name : names)
            urls << QUrl::fromLocalFile(path(name));
        QMimeData mime;
        mime.setUrls(urls);
        DropView* zone = m_controller->drop();
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &enter);
        QDropEvent dropped(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &dropped);
        return dropped.isAccepted();
    }

    test::TempDir m_dir;
};

TEST_F(WindowDropTest, DroppedFilesBecomeThePendingList)
{
    m_dir.write("a.txt", "a");
    m_dir.write("b.txt", "b");
    m_dir.write("folder/c.txt", "c");
    ASSERT_TRUE(m_controller->drop()->acceptDrops());

    EXPECT_TRUE(drop({"a.txt", "folder", "b.txt"}));
    EXPECT_EQ(m_controller->pending(), (QStringList{path("a.txt"), path("b.txt")}));
    EXPECT_EQ(m_controller->dropLabel()->text(), QStringLiteral("2 files ready — a.txt, …"));

    EXPECT_FALSE(drop({"folder"}));
    EXPECT_EQ(m_controller->pending(), (QStringList{path("a.txt"), path("b.txt")})) << "a refused drop keeps the list";
}

TEST_F(WindowDropTest, PressOnThePromptIsAPressOnTheZone)
{
    showActive();
    QSignalSpy clicks(m_controller->drop(), &DropView::clicked);
    // The press opens the chooser; it is dismissed as soon as it shows.
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    dismiss.start(10);
    // Through the window, so the press goes to whatever control lies under the pointer.
    const QPoint onPrompt = m_controller->dropLabel()->mapTo(m_window, m_controller->dropLabel()->rect().center());
    QTest::mousePress(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, onPrompt);
    QTest::mouseRelease(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, onPrompt);
    EXPECT_EQ(clicks.count(), 1);
}

// A drop zone that outlives its controller (here taken out of the window) reports to nobody.
// A connection that survived the controller would touch a destroyed object (run with QUILLANE_ASAN
// to see it fail loudly).
TEST_F(WindowDropTest, DropsAndClicksAfterTheControllerIsGoneDoNothing)
{
    const QString file = QString::fromStdString(m_dir.write("a.txt", "a"));
    EXPECT_TRUE(drop({"a.txt"}));
    EXPECT_EQ(m_controller->pending(), QStringList{file}) << "while the controller lives, a drop reaches it";

    QWidget holder;
    DropView* zone = m_controller->drop();
    zone->setParent(&holder);
    m_controller.reset();
    ASSERT_TRUE(zone->acceptDrops());
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zone, &enter);
    QDropEvent dropped(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zone, &dropped);
    EXPECT_TRUE(dropped.isAccepted());
    QTest::mouseClick(zone, Qt::LeftButton);
}

TEST_F(WindowTest, StatusLineCutsALongTextAtTheTail)
{
    showActive();
    ElidedLabel* status = m_controller->statusLabel();
    const QString longText = QStringLiteral("Uploading ") + QString(300, QLatin1Char('x')) + QStringLiteral(".bin");
    status->setText(longText);
    EXPECT_EQ(status->text(), longText) << "the whole text is kept";
    const QString shown = status->shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Uploading xxx")));
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_LE(status->fontMetrics().horizontalAdvance(shown), status->contentsRect().width());

    // Hovering shows the whole text.
    const QPoint inside = status->rect().center();
    QHelpEvent hover(QEvent::ToolTip, inside, status->mapToGlobal(inside));
    QApplication::sendEvent(status, &hover);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(), longText)
        << QToolTip::text().toStdString();

    status->setText(QStringLiteral("Reading a.txt"));
    EXPECT_EQ(status->shownText(), QStringLiteral("Reading a.txt"));
    EXPECT_FALSE(status->isElided());
}

struct StoredSettings {
    const char* name;
    std::optional<QString> key;
    std::optional<QString> server;
    QString keyShown;
    QString serverShown;
};

void PrintTo(const StoredSettings& c, std::ostream* out)
{
    *out << c.name;
}

class WindowSettingsTest : public ::testing::TestWithParam<StoredSettings> {};

// Each case runs in a process of its own, with a keyring and settings of its own (uitestmain.cpp).
TEST_P(WindowSettingsTest, KeyAndServerFieldsShowWhatIsStored)
{
    const StoredSettings& c = GetParam();
    if (c.key) {
        SystemSettings().setApiKey(*c.key);
        ASSERT_EQ(SystemSettings().apiKey(), *c.key) << "the test's private keyring does not work";
    }
    if (c.server)
        SystemSettings().setServer(*c.server);

    SystemSettings settings;
    MainWindowController controller(settings, settings.apiKeyAtOnce());
    EXPECT_EQ(controller.keyField()->text(), c.keyShown);
    EXPECT_EQ(controller.serverField()->text(), c.serverShown);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, WindowSettingsTest,
    ::testing::Values(StoredSettings{"Nothing", {}, {}, QString(), QString::fromUtf8(Brand::defaultServer)},
                      StoredSettings{"KeyAndServerWithBlanks", QStringLiteral("qk_live_7f3a9"),
                                     QStringLiteral("  https://files.example.org  "), QStringLiteral("qk_live_7f3a9"),
                                     QStringLiteral("  https://files.example.org  ")},
                      StoredSettings{"EmptyServer", {}, QString(), QString(), QString::fromUtf8(Brand::defaultServer)}),
    [](const ::testing::TestParamInfo<StoredSettings>& row) { return std::string(row.param.name); });

// A keychain whose key only its own library can read, as at a start where the direct read finds no entry.
class KeyOnlyTheLongWay final : public SettingsStore {
public:
    QString apiKey() override { return QStringLiteral("qk_live_elsewhere"); }
    std::optional<QString> apiKeyAtOnce() override { return std::nullopt; }
    void fetchApiKey(QObject* context, std::function<void(const QString&)> done) override
    {
        QTimer::singleShot(0, context, [this, done = std::move(done)] { done(apiKey()); });
    }
    void setApiKey(const QString&) override {}
    QString server() override { return QString::fromUtf8(Brand::defaultServer); }
    void setServer(const QString&) override {}
};

TEST(WindowKeyLater, AKeyReadOnlyTheLongWayFillsTheFieldOnceTheWindowIsUpUnlessOneWasTyped)
{
    for (const QString& typed : {QString(), QStringLiteral("qk_typed")}) {
        SCOPED_TRACE(typed.toStdString());
        KeyOnlyTheLongWay settings;
        MainWindowController controller(settings, settings.apiKeyAtOnce());
        controller.keyField()->setText(typed);
        QCoreApplication::processEvents();
        EXPECT_EQ(controller.keyField()->text(), typed.isEmpty() ? settings.apiKey() : typed);
    }
}

// In a Plasma session QtKeychain may keep the key in KWallet, so the direct read leaves it alone; no KWallet answers
// here, so QtKeychain reads the real Secret Service: the window shows first and the key follows.
TEST(WindowKeyLater, AKeyOnlyQtKeychainReadsComesFromTheRealKeychain)
{
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    qputenv("KDE_SESSION_VERSION", "5");
    const QString key = QStringLiteral("qk_live_plasma");
    SystemSettings().setApiKey(key);
    SystemSettings settings;
    ASSERT_EQ(settings.apiKeyAtOnce(), std::nullopt);
    MainWindowController controller(settings, settings.apiKeyAtOnce());
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller.keyField()->text() == key; }, 10000))
        << controller.keyField()->text().toStdString();
}

// On a desktop whose keychain is the Secret Service, the delegate reads the key itself before it builds the window:
// the window shows with the key in its field, before any event could bring it the long way.
TEST(WindowKeyAtOnce, TheDelegateHandsTheWindowTheKeyItReadBeforeBuildingIt)
{
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    const QString key = QStringLiteral("qk_live_at_once");
    SystemSettings().setApiKey(key);
    AppDelegate delegate;
    delegate.didFinishLaunching();
    ASSERT_NE(delegate.controller(), nullptr);
    EXPECT_TRUE(delegate.controller()->window()->isVisible());
    EXPECT_EQ(delegate.controller()->keyField()->text().toStdString(), key.toStdString());
}

// What the alert showed, read from the dialog while it was up.
struct AlertSeen {
    bool handled = false;
    QString text;
    QString informative;
    QStringList buttons;
    bool applicationModal = false;
    std::optional<Qt::TextFormat> informativeFormat;
    int width = 0;
    int titleWidth = 0;       // of the title, in the font Qt gives title bars
    int informativeLines = 0; // as the message wraps at the width it was given
};

// Answers the next modal dialog by pressing its first button, after noting what it showed.
AlertSeen answerAlert(const std::function<void()>& showAlert)
{
    AlertSeen seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        seen.handled = true;
        seen.text = box->text();
        seen.informative = box->informativeText();
        seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
        for (const QAbstractButton* button : box->buttons())
            seen.buttons << withoutMnemonics(button->text());
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
            seen.informativeFormat = label->textFormat();
            const QFontMetrics metrics(label->font());
            const QRect wrapped = metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 100000),
                                                       Qt::TextWordWrap, label->text());
            seen.informativeLines = qRound(double(wrapped.height()) / metrics.lineSpacing());
        }
        seen.width = box->width();
        seen.titleWidth =
            QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box->windowTitle());
        if (!box->buttons().isEmpty())
            box->buttons().first()->click();
    });
    poll.start(10);
    showAlert();
    return seen;
}

TEST_F(WindowTest, AlertShowsTheMessageUnderTheAppNameWithOneOkButton)
{
    const QString messages[] = {
        QStringLiteral("Enter your Quillane API key (Settings → API access in the web app)."),
        QString(),
        QStringLiteral("<b>not bold</b> <a href=\"https://example.com\">not a link</a>"),
    };
    for (const QString& message : messages) {
        SCOPED_TRACE(message.toStdString());
        const AlertSeen seen = answerAlert([&] { m_controller->alert(message); });
        ASSERT_TRUE(seen.handled) << "no modal dialog appeared";
        EXPECT_EQ(seen.text, QStringLiteral("Quillane"));
        EXPECT_EQ(seen.informative, message);
        EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
        EXPECT_TRUE(seen.applicationModal);
        if (!message.isEmpty()) {
            EXPECT_EQ(seen.informativeFormat, Qt::PlainText);
        }
    }
}

// As wide as a desktop's own alert: the title whole in the title bar, beside the window manager's
// buttons, and each sentence of the form on one or two lines.
TEST_F(WindowTest, FormAlertsAreAsWideAsADesktopsOwn)
{
    showActive();
    for (const QString& message :
         {QStringLiteral("Enter your Quillane API key (Settings → API access in the web app)."),
          QStringLiteral("Drop or choose at least one file first.")}) {
        SCOPED_TRACE(message.toStdString());
        const AlertSeen seen = answerAlert([&] { m_controller->alert(message); });
        ASSERT_TRUE(seen.handled) << "no modal dialog appeared";
        EXPECT_GE(seen.informativeLines, 1);
        EXPECT_LE(seen.informativeLines, 2) << "at " << seen.width << " wide";
        // Room for a title bar's icon and its three buttons beside the title.
        EXPECT_GE(seen.width, seen.titleWidth + 150);
        EXPECT_LE(seen.width, QGuiApplication::primaryScreen()->availableGeometry().width());
    }
}

} // namespace
} // namespace quillane
