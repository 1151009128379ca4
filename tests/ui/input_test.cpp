// Keyboard and pointer in the window: the drop zone in the tab order with its focus ring, Space and
// Ctrl+O for the chooser, Return for the send button, the zone as a button to screen readers, and
// which mouse buttons open the chooser.
#include "memorysettings.h"
#include "settings/store.h"
#include "support/tempdir.h"
#include "ui/dropview.h"
#include "ui/elidedlabel.h"
#include "ui/mainwindowcontroller.h"
#include "uisupport/windowsupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace quillane {
namespace {

using namespace test;

const QString chooserTitle = QStringLiteral("Choose files to send");
const QString keyAlert = QStringLiteral("Enter your Quillane API key (Settings → API access in the web app).");

class InputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_controller = std::make_unique<MainWindowController>(m_settings, m_settings.apiKeyAtOnce());
        m_controller->showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    }

    QWidget* window() const { return m_controller->window(); }
    DropView* zone() const { return m_controller->drop(); }
    QString focused() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("none");
    }

    // The colour painted just inside the zone's top border, where the focus ring runs.
    QColor insideTheBorder() const
    {
        return zone()->grab().toImage().pixelColor(zone()->width() / 2, int(DropView::borderWidth));
    }

    MemorySettings m_settings;
    std::unique_ptr<MainWindowController> m_controller;
};

TEST_F(InputTest, TabReachesTheZoneBetweenServerAndRecipientsWithAFocusRing)
{
    const QColor ring = zone()->palette().color(QPalette::Highlight);
    const QColor background = DropView::backgroundColour();
    ASSERT_NE(ring.rgb(), background.rgb());
    EXPECT_EQ(insideTheBorder().rgb(), background.rgb());

    m_controller->serverField()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("drop"));
    EXPECT_EQ(insideTheBorder().rgb(), ring.rgb());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("recipientsField"));
    EXPECT_EQ(insideTheBorder().rgb(), background.rgb()) << "the ring goes with the focus";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focused(), QStringLiteral("drop"));
    EXPECT_EQ(insideTheBorder().rgb(), ring.rgb());
    // That a click focuses it without a ring is seen on a desktop (desktop_test.cpp): here no window
    // manager gives the window back the keyboard when the chooser the click opens has closed.
}

TEST_F(InputTest, SpaceOnTheZoneOpensTheChooserAndReturnStillSends)
{
    zone()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(choosersOpenedBy([&] { QTest::keyClick(zone(), Qt::Key_Space); }), QStringList{chooserTitle});
    EXPECT_EQ(choosersOpenedBy([&] { QTest::keyClick(zone(), Qt::Key_Space, Qt::ShiftModifier); }), QStringList())
        << "Shift+Space is not a press";

    // With no key typed, the send button's action shows the key alert.
    QSignalSpy sent(m_controller->sendButton(), &QPushButton::clicked);
    const ChooserWatch chooser;
    const QStringList alerts = answerAlerts([&] {
        QTest::keyClick(zone(), Qt::Key_Return);
        EXPECT_TRUE(waitFor([&] { return sent.count() == 1 && QApplication::activeModalWidget() == nullptr; }));
    });
    EXPECT_EQ(alerts, QStringList{keyAlert});
    EXPECT_TRUE(chooser.titles().isEmpty());
}

TEST_F(InputTest, CtrlOOpensTheChooserFromAnyControl)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_controller->keyField(), m_controller->daysField(), zone(),
                                                            m_controller->sendButton()}) {
        SCOPED_TRACE(control->objectName().toStdString());
        // As the desktop gives the window back the keyboard once the chooser before has closed.
        m_controller->showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
        control->setFocus();
        EXPECT_EQ(choosersOpenedBy([&] { QTest::keyClick(control, Qt::Key_O, Qt::ControlModifier); }),
                  QStringList{chooserTitle});
    }
    EXPECT_EQ(m_controller->keyField()->text(), QString()) << "Ctrl+O types nothing";
}

TEST_F(InputTest, OnlyThePrimaryButtonOpensTheChooser)
{
    // Through the window, so each press goes to whatever lies under the pointer, as on a desktop.
    const QPoint onZone = zone()->mapTo(window(), QPoint(30, 20));
    const auto click = [&](Qt::MouseButton button) {
        return choosersOpenedBy([&] { QTest::mouseClick(window()->windowHandle(), button, Qt::NoModifier, onZone); });
    };
    EXPECT_EQ(click(Qt::MiddleButton), QStringList()) << "a middle click pastes on Linux, it does not choose";
    EXPECT_EQ(click(Qt::RightButton), QStringList());
    EXPECT_EQ(click(Qt::LeftButton), QStringList{chooserTitle});
}

TEST_F(InputTest, ScreenReadersSeeAButtonThatChoosesFiles)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(zone());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Choose files to send"));
    EXPECT_EQ(accessible->text(QAccessible::Description), m_controller->dropLabel()->text());
    EXPECT_TRUE(accessible->state().focusable);

    m_controller->setPending({QStringLiteral("/home/u/report.pdf")});
    EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("1 file ready — report.pdf"));

    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    const ChooserWatch chooser;
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(chooser.titles().isEmpty()) << "the call returns before the chooser opens";
    EXPECT_TRUE(waitFor([&] { return chooser.titles() == QStringList{chooserTitle}; }))
        << chooser.titles().join(QStringLiteral(", ")).toStdString();
}

// Qt's file chooser keeps a history of folders in a settings file that every Qt program shares; the
// app writes no file but its server setting, and that one still goes where it always did.
TEST_F(InputTest, TheChooserLeavesNoSettingsFileAndTheServerSettingStaysWhereItWas)
{
    const QDir config(qEnvironmentVariable("XDG_CONFIG_HOME"));
    ASSERT_TRUE(config.exists()) << "the test's own settings folder";
    const TempDir files;
    const QString chosen = QString::fromStdString(files.write("report.pdf", "pdf"));

    EXPECT_EQ(choosersOpenedBy([&] { QTest::mouseClick(zone(), Qt::LeftButton); }), QStringList{chooserTitle});
    QTimer choose;
    QObject::connect(&choose, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Typed, as the dialog's file list fills in later.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            return;
        name->setText(chosen);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    choose.start(10);
    QTest::mouseClick(zone(), Qt::LeftButton);
    choose.stop();
    EXPECT_EQ(m_controller->pending(), QStringList{chosen});

    EXPECT_FALSE(config.exists(QStringLiteral("QtProject.conf")))
        << config.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(QLatin1Char(' ')).toStdString();
    SystemSettings().setServer(QStringLiteral("https://files.example.org"));
    QFile stored(config.filePath(QStringLiteral("Quillane/Quillane.conf")));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << stored.fileName().toStdString();
    EXPECT_TRUE(stored.readAll().contains("QuillaneServer=https://files.example.org"));
}

} // namespace
} // namespace quillane
