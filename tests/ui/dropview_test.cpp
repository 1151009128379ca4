// The drop zone: which drags it takes, what a drop delivers, how it looks, and its clicks.
#include "settings/brand.h"
#include "support/tempdir.h"
#include "ui/dropview.h"
#include "ui/look.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quillane {
namespace {

constexpr Qt::DropActions fileManagerActions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// A folder with two files, a folder, a link to a file, a link to the folder and a broken link.
class DropFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir.write("a.txt", "first");
        m_dir.write("b.txt", "second");
        m_dir.write("folder/inside.txt", "not to be found by a drop");
        std::filesystem::create_symlink(m_dir.path() / "a.txt", m_dir.path() / "link-to-a");
        std::filesystem::create_symlink(m_dir.path() / "folder", m_dir.path() / "link-to-folder");
        std::filesystem::create_symlink(m_dir.path() / "gone.txt", m_dir.path() / "broken-link");
        m_view.resize(200, 100);
        QObject::connect(&m_view, &DropView::dropped,
                         [this](const QStringList& paths) { m_delivered.push_back(paths); });
    }

    QString path(const std::string& name) const { return QString::fromStdString((m_dir.path() / name).string()); }
    QUrl url(const std::string& name) const { return QUrl::fromLocalFile(path(name)); }

    // A drag that enters the zone and, when the zone takes it, is dropped, as the window system does it.
    struct Drag {
        bool entered = false;
        bool highlightedWhileOver = false;
        std::optional<bool> dropped; // absent when the drag was refused on entering
        bool highlightedAfter = false;
    };
    Drag dragAndDrop(const QMimeData& mime)
    {
        Drag drag;
        QDragEnterEvent enter(QPoint(50, 50), fileManagerActions, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&m_view, &enter);
        drag.entered = enter.isAccepted();
        drag.highlightedWhileOver = m_view.isHighlighted();
        if (drag.entered) {
            QDropEvent drop(QPointF(50, 50), fileManagerActions, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&m_view, &drop);
            drag.dropped = drop.isAccepted();
            if (drop.isAccepted()) {
                EXPECT_EQ(drop.dropAction(), Qt::CopyAction) << "the files stay where they are";
            }
        }
        drag.highlightedAfter = m_view.isHighlighted();
        return drag;
    }

    test::TempDir m_dir;
    DropView m_view;
    std::vector<QStringList> m_delivered;
};

struct DropCase {
    const char* name;
    // Names in the fixture's folder, or URLs when they contain "://", where @DIR@ stands for the folder and
    // @HOST@ for this machine's name.
    std::vector<std::string> files = {};
    bool plainTextOnly = false;
    bool taken = false;                      // entering highlights, and the drop is taken
    std::vector<std::string> delivered = {}; // names in the fixture's folder; empty: onDrop is not called
    bool entersAtAll = true;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const DropCase& c, std::ostream* out)
{
    *out << c.name;
}

class DropCases : public DropFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropCases, DeliversExistingFilesInOrder)
{
    const DropCase& c = GetParam();
    ASSERT_TRUE(m_view.acceptDrops()) << "without it no real drag reaches the zone";

    QMimeData mime;
    if (c.plainTextOnly) {
        mime.setText(path("a.txt"));
    } else {
        QList<QUrl> urls;
        for (const std::string& file : c.files) {
            QString text = QString::fromStdString(file);
            text.replace(QStringLiteral("@DIR@"), QString::fromStdString(m_dir.path().string()));
            text.replace(QStringLiteral("@HOST@"), QSysInfo::machineHostName());
            urls.append(file.find("://") != std::string::npos ? QUrl(text) : url(file));
        }
        mime.setUrls(urls);
    }

    const Drag drag = dragAndDrop(mime);

    EXPECT_EQ(drag.entered, c.entersAtAll);
    EXPECT_EQ(drag.highlightedWhileOver, c.entersAtAll) << "the accent border shows exactly while files hover";
    if (c.entersAtAll) {
        EXPECT_EQ(drag.dropped, c.taken);
    }
    EXPECT_FALSE(drag.highlightedAfter) << "back to rest after every drop";
    if (c.delivered.empty()) {
        EXPECT_TRUE(m_delivered.empty());
    } else {
        QStringList expected;
        for (const std::string& name : c.delivered)
            expected.append(path(name));
        ASSERT_EQ(m_delivered.size(), 1u);
        EXPECT_EQ(m_delivered.front(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DropCases,
    ::testing::Values(
        DropCase{.name = "TwoFilesAroundAFolder",
                 .files = {"b.txt", "folder", "a.txt"},
                 .taken = true,
                 .delivered = {"b.txt", "a.txt"}},
        DropCase{.name = "OnlyAFolder", .files = {"folder"}},
        DropCase{
            .name = "LinkToAFileUnderItsOwnPath", .files = {"link-to-a"}, .taken = true, .delivered = {"link-to-a"}},
        DropCase{.name = "LinkToAFolderAndABrokenLink", .files = {"link-to-folder", "broken-link"}},
        DropCase{.name = "FileThatIsGone", .files = {"gone.txt"}},
        DropCase{.name = "LocalFileAmongWebLinks",
                 .files = {"https://example.com/a.txt", "a.txt", "ftp://example.com/b.txt"},
                 .taken = true,
                 .delivered = {"a.txt"}},
        // A file URI may name this machine (RFC 8089): no host, localhost or its own name.
        DropCase{.name = "FileUrisNamingThisMachine",
                 .files = {"file://localhost@DIR@/b.txt", "file://LocalHost@DIR@/link-to-a", "file://@HOST@@DIR@/a.txt",
                           "file://localhost@DIR@/folder"},
                 .taken = true,
                 .delivered = {"b.txt", "link-to-a", "a.txt"}},
        // The system reads a path only up to a NUL: "a.txt%00.pdf" would send a.txt under another name.
        DropCase{.name = "FileUriWithAnEncodedNul",
                 .files = {"file://@DIR@/a.txt%00.pdf", "file://@DIR@/b.txt"},
                 .taken = true,
                 .delivered = {"b.txt"}},
        DropCase{
            .name = "FileUriOfAnotherMachine", .files = {"file://elsewhere.example@DIR@/a.txt"}, .entersAtAll = false},
        DropCase{.name = "OnlyWebLinks", .files = {"https://example.com/a.txt"}, .entersAtAll = false},
        DropCase{.name = "PlainText", .plainTextOnly = true, .entersAtAll = false}),
    [](const ::testing::TestParamInfo<DropCase>& row) { return std::string(row.param.name); });

TEST_F(DropFixture, DropWithoutReceiverIsStillTaken)
{
    QObject::disconnect(&m_view, &DropView::dropped, nullptr, nullptr);
    QMimeData mime;
    mime.setUrls({url("a.txt")});
    EXPECT_EQ(dragAndDrop(mime).dropped, true);
}

TEST_F(DropFixture, DropAfterARefusedOneIsTaken)
{
    QMimeData folder;
    folder.setUrls({url("folder")});
    QMimeData file;
    file.setUrls({url("a.txt")});
    EXPECT_EQ(dragAndDrop(folder).dropped, false);
    EXPECT_EQ(dragAndDrop(file).dropped, true);
    ASSERT_EQ(m_delivered.size(), 1u);
    EXPECT_EQ(m_delivered.front(), QStringList{path("a.txt")});
}

// The colour painted at a point of the zone.
QColor paintedAt(DropView& view, QPoint point)
{
    return view.grab().toImage().pixelColor(point);
}

TEST_F(DropFixture, BorderTakesTheAccentOnlyWhileFilesHover)
{
    const QColor rest = QColor::fromRgbF(0.85f, 0.85f, 0.85f);
    const QColor background = QColor::fromRgbF(0.97f, 0.97f, 0.97f);
    const QPoint topEdge(100, 0);
    const QPoint middle(100, 50);
    EXPECT_EQ(paintedAt(m_view, topEdge).rgb(), rest.rgb());
    EXPECT_EQ(paintedAt(m_view, middle).rgb(), background.rgb());

    QMimeData mime;
    mime.setUrls({url("a.txt")});
    QDragEnterEvent enter(QPoint(50, 50), fileManagerActions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&m_view, &enter);
    EXPECT_EQ(paintedAt(m_view, topEdge).rgb(), Look::accent().rgb());
    EXPECT_EQ(paintedAt(m_view, middle).rgb(), background.rgb());

    QDragLeaveEvent leave;
    QApplication::sendEvent(&m_view, &leave);
    EXPECT_EQ(paintedAt(m_view, topEdge).rgb(), rest.rgb());
    EXPECT_TRUE(m_delivered.empty());
}

// A drag whose source dies over the zone ends with neither a leave nor a drop. While a drag is under way
// the window gets drag events, not pointer motion, so the first motion the window system reports over
// the window shows that the drag is over, wherever in the window it happens.
TEST_F(DropFixture, HighlightEndsWhenThePointerMovesWithNoDragUnderWay)
{
    QWidget window;
    window.resize(300, 200);
    m_view.setParent(&window);
    m_view.setGeometry(0, 0, 200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QMimeData mime;
    mime.setUrls({url("a.txt")});
    for (const QPoint pointer : {QPoint(150, 50), QPoint(250, 150)}) {
        QDragEnterEvent enter(QPoint(50, 50), fileManagerActions, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&m_view, &enter);
        QDragMoveEvent move(QPoint(60, 50), fileManagerActions, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&m_view, &move);
        EXPECT_TRUE(m_view.isHighlighted()) << "a drag moving over the zone keeps the accent";

        QTest::mouseMove(window.windowHandle(), pointer);
        EXPECT_FALSE(m_view.isHighlighted()) << "pointer at " << pointer.x() << "," << pointer.y();
    }
    EXPECT_TRUE(m_delivered.empty());
    m_view.setParent(nullptr);
}

TEST_F(DropFixture, CornersAreRounded)
{
    QWidget parent;
    QPalette black;
    black.setColor(QPalette::Window, Qt::black);
    parent.setPalette(black);
    parent.setAutoFillBackground(true);
    parent.resize(200, 100);
    m_view.setParent(&parent);
    m_view.setGeometry(0, 0, 200, 100);
    const QImage picture = parent.grab().toImage();
    // Outside the rounded corner the parent shows through; a radius of 10 clears the corner pixel.
    EXPECT_EQ(picture.pixelColor(0, 0).rgb(), QColor(Qt::black).rgb());
    EXPECT_EQ(picture.pixelColor(199, 99).rgb(), QColor(Qt::black).rgb());
    EXPECT_EQ(picture.pixelColor(100, 0).rgb(), QColor::fromRgbF(0.85f, 0.85f, 0.85f).rgb());
    m_view.setParent(nullptr);
}

TEST(DropViewClicks, OnlyAPrimaryPressIsAClick)
{
    DropView view;
    view.resize(200, 100);
    QSignalSpy clicks(&view, &DropView::clicked);
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1) << "on the press, not the release";
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(190, 90));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(190, 90));
    EXPECT_EQ(clicks.count(), 2);
    for (const Qt::MouseButton other : {Qt::MiddleButton, Qt::RightButton, Qt::BackButton}) {
        QTest::mouseClick(&view, other, Qt::NoModifier, QPoint(10, 10));
        EXPECT_EQ(clicks.count(), 2) << "button " << other;
    }
}

} // namespace
} // namespace quillane
