// A desktop notification when a send ends while the window is not the active one, through a
// notification service of the test's own on the test's private session bus.
#include "memorysettings.h"
#include "notificationservice.h"
#include "settings/brand.h"
#include "ui/elidedlabel.h"
#include "ui/mainwindowcontroller.h"
#include "uisupport/sendfixture.h"

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <qpa/qwindowsysteminterface.h>
#include <string>
#include <vector>

namespace quillane {
namespace {

using namespace test;

const QString linkReady = QStringLiteral("Your secure link is ready");
const QString sendFailed = QStringLiteral("The send failed");

class NotificationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "the test's private session bus";
        m_settings.setApiKey(QStringLiteral("qk_live_1"));
        m_settings.setServer(QString::fromStdString(m_server.baseUrl()));
        m_controller = std::make_unique<MainWindowController>(m_settings, m_settings.apiKeyAtOnce());
        m_controller->setPending({QString::fromStdString(m_dir.write("a.txt", "alpha"))});
        m_controller->showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    }

    QWidget* window() const { return m_controller->window(); }

    // Another window takes the keyboard, as when the user turns to another app during the send.
    void lookAway()
    {
        m_elsewhere.show();
        m_elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_elsewhere));
        ASSERT_FALSE(window()->isActiveWindow());
    }

    void answer(std::string link)
    {
        m_server.setHandler([link](const RecordedRequest& r) { return answerAsTheService(r, link); });
    }
    void fail(const std::string& message)
    {
        const std::string body = R"({"error": {"message": ")" + message + R"("}})";
        m_server.setHandler([body](const RecordedRequest&) { return ScriptedResponse::json(400, body); });
    }

    ::testing::AssertionResult send()
    {
        m_controller->startOrCancel();
        if (!m_controller->isRunning())
            return ::testing::AssertionFailure() << "no send started";
        if (!waitFor([&] { return !m_controller->isRunning(); }))
            return ::testing::AssertionFailure() << "the send did not end";
        return ::testing::AssertionSuccess();
    }

    TempDir m_dir;
    LoopbackServer m_server;
    MemorySettings m_settings;
    QWidget m_elsewhere;
    std::unique_ptr<MainWindowController> m_controller;
};

struct Outcome {
    const char* name;
    bool succeeds;
    std::string text; // the link, or the service's message
    bool markup;      // the service reads markup in the body
    QString summary;
    QString body;
    QStringList files = {QStringLiteral("a.txt")}; // the names of the files sent
};

void PrintTo(const Outcome& o, std::ostream* out)
{
    *out << o.name;
}

class NotificationOutcomes : public NotificationTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(NotificationOutcomes, SendEndingOutOfSightIsNotified)
{
    const Outcome& o = GetParam();
    NotificationService service(o.markup ? QStringList{QStringLiteral("actions"), QStringLiteral("body-markup")}
                                         : QStringList{QStringLiteral("actions")});
    ASSERT_TRUE(service.isRegistered());
    if (o.succeeds)
        answer(o.text);
    else
        fail(o.text);
    QStringList paths;
    for (const QString& name : o.files)
        paths << QString::fromStdString(m_dir.write(name.toStdString(), "some bytes"));
    m_controller->setPending(paths);
    lookAway();

    ASSERT_TRUE(send());
    ASSERT_TRUE(waitFor([&] { return !service.shown().isEmpty(); })) << "no notification";
    const NotificationService::Shown& shown = service.shown().first();
    EXPECT_EQ(shown.summary, o.summary);
    EXPECT_EQ(shown.body, o.body) << shown.body.toStdString();
    EXPECT_EQ(shown.appName, QStringLiteral("Quillane"));
    EXPECT_EQ(shown.icon, QString::fromLatin1(Brand::desktopEntryId));
    EXPECT_EQ(shown.hints.value(QStringLiteral("desktop-entry")).toString(),
              QString::fromLatin1(Brand::desktopEntryId));
    ASSERT_GE(shown.actions.size(), 2);
    EXPECT_EQ(shown.actions.first(), QStringLiteral("default")) << "activating it is its default action";
    EXPECT_EQ(shown.replacesId, 0u);
    // A capability link does not belong in the desktop's notification history or on its lock screen.
    if (o.succeeds) {
        EXPECT_FALSE(shown.body.contains(QStringLiteral("https://"))) << shown.body.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, NotificationOutcomes,
    ::testing::Values(Outcome{"LinkReadySaysWhatWasSent",
                              true,
                              exampleLink,
                              false,
                              linkReady,
                              QStringLiteral("2 files — report.pdf, …"),
                              {QStringLiteral("report.pdf"), QStringLiteral("b.txt")}},
                      Outcome{"OneFile", true, exampleLink, false, linkReady, QStringLiteral("1 file — a.txt")},
                      Outcome{"FileNameEscapedForAServiceThatReadsMarkup",
                              true,
                              exampleLink,
                              true,
                              linkReady,
                              QStringLiteral("1 file — a&amp;&lt;b&gt;.txt"),
                              {QStringLiteral("a&<b>.txt")}},
                      Outcome{"SendFailed", false, "Quota exceeded.", false, sendFailed,
                              QStringLiteral("Quota exceeded.")},
                      Outcome{"MessageShownAsTextByAServiceThatReadsMarkup", false, "Quota: <b>2 GB</b> & more.", true,
                              sendFailed, QStringLiteral("Quota: &lt;b&gt;2 GB&lt;/b&gt; &amp; more.")}),
    [](const ::testing::TestParamInfo<Outcome>& row) { return std::string(row.param.name); });

TEST_F(NotificationTest, NoneWhileTheWindowIsActiveAndEachReplacesTheLast)
{
    NotificationService service;
    ASSERT_TRUE(service.isRegistered());
    answer("https://files.example.org/t/seen-in-the-window");
    ASSERT_TRUE(send());
    EXPECT_TRUE(window()->isActiveWindow());

    // Calls reach the service in the order they were made: a notification of the first send would
    // come before this one.
    lookAway();
    fail("Quota exceeded.");
    ASSERT_TRUE(send());
    ASSERT_TRUE(waitFor([&] { return service.shown().size() == 1; }));
    EXPECT_EQ(service.shown().first().summary, sendFailed);

    answer(exampleLink);
    ASSERT_TRUE(send());
    ASSERT_TRUE(waitFor([&] { return service.shown().size() == 2; }));
    EXPECT_EQ(service.shown().last().summary, linkReady);
    EXPECT_EQ(service.shown().last().replacesId, service.shown().first().id) << "one notification, not a pile";
}

TEST_F(NotificationTest, NamesTheFilesThatWereSentNotThoseDroppedSince)
{
    NotificationService service;
    ASSERT_TRUE(service.isRegistered());
    HeldService held;
    m_controller->serverField()->setText(held.url());
    lookAway();
    m_controller->startOrCancel();
    ASSERT_TRUE(waitFor([&] { return held.held() == 1; }));
    m_controller->setPending({QString::fromStdString(m_dir.write("later.txt", "later"))});
    held.release();
    ASSERT_TRUE(waitFor([&] { return !m_controller->isRunning(); }));
    ASSERT_TRUE(waitFor([&] { return service.shown().size() == 1; }));
    EXPECT_EQ(service.shown().first().summary, linkReady);
    EXPECT_EQ(service.shown().first().body, QStringLiteral("1 file — a.txt"))
        << service.shown().first().body.toStdString();
}

TEST_F(NotificationTest, ActivatingTheNotificationBringsTheWindowBack)
{
    NotificationService service;
    ASSERT_TRUE(service.isRegistered());
    answer(exampleLink);
    lookAway();
    window()->showMinimized();
    ASSERT_TRUE(send());
    ASSERT_TRUE(waitFor([&] { return service.shown().size() == 1; }));
    const uint id = service.shown().first().id;

    // Another notification's activation, and another action of ours, are not ours to answer. This test
    // hears the same signals after the app does (it listens later), so once it has heard both, the app
    // has had them too.
    QAction heard;
    QSignalSpy heardSpy(&heard, &QAction::triggered);
    ASSERT_TRUE(QDBusConnection::sessionBus().connect(QString(), QStringLiteral("/org/freedesktop/Notifications"),
                                                      QStringLiteral("org.freedesktop.Notifications"),
                                                      QStringLiteral("ActionInvoked"), &heard, SLOT(trigger())));
    service.invoke(id + 1, QStringLiteral("default"));
    service.invoke(id, QStringLiteral("other"));
    EXPECT_TRUE(waitFor([&] { return heardSpy.count() == 2; })) << heardSpy.count();
    EXPECT_FALSE(window()->isActiveWindow());

    service.invoke(id, QStringLiteral("default"));
    EXPECT_TRUE(waitFor([&] { return window()->isActiveWindow(); }));
    EXPECT_FALSE(window()->isMinimized());
    EXPECT_TRUE(window()->isVisible());
}

// What Qt's Wayland plugin reads when the window's activation is asked for: XDG_ACTIVATION_TOKEN at that
// moment. With the window system's events delivered at once, the offscreen platform activates the window
// inside the request, so the window hears of its activation while the request is being made.
class ActivationWitness : public QObject {
public:
    explicit ActivationWitness(QWidget* window) : m_window(window)
    {
        QWindowSystemInterface::setSynchronousWindowSystemEvents(true);
        window->installEventFilter(this);
    }
    ~ActivationWitness() override { QWindowSystemInterface::setSynchronousWindowSystemEvents(false); }

    // The token each activation saw, "(none)" where there was none.
    std::vector<std::string> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowActivate)
            seen.push_back(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN")
                               ? qgetenv("XDG_ACTIVATION_TOKEN").toStdString()
                               : "(none)");
        return false;
    }

private:
    QWidget* m_window;
};

struct Tokens {
    const char* name;
    // Before the click on the notification: tokens the service sends (for ours, for ours + 1) and actions
    // on ours other than the default one.
    std::vector<std::pair<int, QString>> before;
    std::vector<QString> otherActions;
    std::string seen; // what the window's activation sees
};

void PrintTo(const Tokens& t, std::ostream* out)
{
    *out << t.name;
}

class NotificationTokens : public NotificationTest, public ::testing::WithParamInterface<Tokens> {};

TEST_P(NotificationTokens, TheServicesTokenGoesWithTheActivationOfTheWindowAndNoFurther)
{
    const Tokens& t = GetParam();
    qunsetenv("XDG_ACTIVATION_TOKEN");
    NotificationService service;
    ASSERT_TRUE(service.isRegistered());
    answer(exampleLink);
    lookAway();
    ASSERT_TRUE(send());
    ASSERT_TRUE(waitFor([&] { return service.shown().size() == 1; }));
    const uint id = service.shown().first().id;

    ActivationWitness witness(window());
    for (const auto& [offset, token] : t.before)
        service.sendToken(id + uint(offset), token);
    for (const QString& action : t.otherActions)
        service.invoke(id, action);
    service.invoke(id, QStringLiteral("default"));
    ASSERT_TRUE(waitFor([&] { return !witness.seen.empty(); })) << "the window was not activated";
    EXPECT_EQ(witness.seen, std::vector<std::string>{t.seen});
    EXPECT_TRUE(window()->isActiveWindow());
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN")) << "the token outlived the activation";
}

INSTANTIATE_TEST_SUITE_P(
    Show, NotificationTokens,
    ::testing::Values(
        Tokens{"TheTokenSentForIt", {{0, QStringLiteral("token-for-ours")}}, {}, "token-for-ours"},
        Tokens{"NoToken", {}, {}, "(none)"},
        Tokens{"NotATokenSentForAnotherNotification", {{1, QStringLiteral("token-of-another")}}, {}, "(none)"},
        Tokens{"TheLatestOfTwo",
               {{0, QStringLiteral("token-first")}, {0, QStringLiteral("token-second")}},
               {},
               "token-second"},
        Tokens{"NotOneThatCameWithAnotherAction",
               {{0, QStringLiteral("token-of-another-action")}},
               {QStringLiteral("other")},
               "(none)"}),
    [](const ::testing::TestParamInfo<Tokens>& row) { return std::string(row.param.name); });

TEST_F(NotificationTest, WithoutANotificationServiceNothingHappens)
{
    answer(exampleLink);
    lookAway();
    ASSERT_TRUE(send());
    EXPECT_EQ(m_controller->statusLabel()->text(), QStringLiteral("Done. Your secure link:"));
    EXPECT_EQ(m_controller->resultField()->text(), QString::fromStdString(exampleLink));

    // A service that starts later is used from then on.
    NotificationService service;
    ASSERT_TRUE(service.isRegistered());
    ASSERT_TRUE(send());
    ASSERT_TRUE(waitFor([&] { return service.shown().size() == 1; }));
    EXPECT_EQ(service.shown().first().summary, linkReady);
}

} // namespace
} // namespace quillane
