// The send flow in the window: from pending files and a pressed button to the link on the clipboard,
// the form's rules, the two alerts, failed sends, and what the window allows while a send runs.
#include "settings/brand.h"
#include "settings/store.h"
#include "ui/dropview.h"
#include "ui/elidedlabel.h"
#include "ui/look.h"
#include "ui/mainwindowcontroller.h"
#include "uisupport/sendfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QJsonObject>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>

namespace quillane {
namespace {

using namespace test;

const QString keyAlert = QStringLiteral("Enter your Quillane API key (Settings → API access in the web app).");
const QString fileAlert = QStringLiteral("Drop or choose at least one file first.");
const QString doneText = QStringLiteral("Done. Your secure link:");
const QString sentText = QStringLiteral("Sent. Secure link (also emailed):");
const QString keyRefused = QStringLiteral("Your Quillane API key was not accepted. Check it (Settings → API access) "
                                          "and that your plan includes the API.");

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

ScriptedResponse droppedConnection()
{
    ScriptedResponse response;
    response.dropWithoutAnswer = true;
    return response;
}

class SendFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_controller = std::make_unique<MainWindowController>(m_settings, m_settings.apiKeyAtOnce());
        m_controller->showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_controller->window()));
    }

    MainWindowController& window() { return *m_controller; }
    QString file(const char* name, std::string_view content) const { return qs(m_dir.write(name, content)); }

    void fill(const QString& key, const QString& server)
    {
        window().keyField()->setText(key);
        window().serverField()->setText(server);
    }

    void press() { QTest::mouseClick(window().sendButton(), Qt::LeftButton); }

    // Presses the send button and waits until the send it started has ended.
    ::testing::AssertionResult sendAndWait()
    {
        press();
        if (!window().isRunning())
            return ::testing::AssertionFailure() << "no send started";
        if (!waitFor([&] { return !window().isRunning(); }))
            return ::testing::AssertionFailure() << "the send did not end";
        return ::testing::AssertionSuccess();
    }

    // Through the drop zone's own handling, as a drag from a file manager arrives.
    void drop(const QStringList& paths)
    {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        drop(urls);
    }
    void drop(const QList<QUrl>& urls)
    {
        QMimeData mime;
        mime.setUrls(urls);
        DropView* zone = window().drop();
        ASSERT_TRUE(zone->acceptDrops());
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &enter);
        QDropEvent dropped(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &dropped);
        EXPECT_TRUE(dropped.isAccepted());
    }

    TempDir m_dir;
    // What a send stores is part of what these tests check: the real keychain and user settings.
    SystemSettings m_settings;
    std::unique_ptr<MainWindowController> m_controller;
};

TEST_F(SendFlowTest, SendsToTheDevserverAndHandsOverTheLink)
{
    DevServer server;
    ASSERT_FALSE(server.url().isEmpty()) << server.output().toStdString();
    const QString report = file("report.pdf", "%PDF-1.4 a short report");
    const QString photo = qs(m_dir.writePattern("photo.jpg", 70'000, 7));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    window().copyLink();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before")) << "no link yet: nothing to copy";

    fill(QStringLiteral("  qk_demo_key  "), QStringLiteral("  ") + server.url() + QStringLiteral(" "));
    window().setPending({report, photo});
    ASSERT_TRUE(sendAndWait());

    const WindowState done = WindowState::of(window());
    EXPECT_EQ(done.status, doneText);
    EXPECT_EQ(done.statusColour, green());
    EXPECT_EQ(done.bar, Look::barMaximum);
    EXPECT_TRUE(done.resultVisible && done.copyVisible && done.sendEnabled) << ::testing::PrintToString(done);
    EXPECT_TRUE(done.result.startsWith(server.url() + QStringLiteral("/t/"))) << done.result.toStdString();
    EXPECT_EQ(done.pending, (QStringList{report, photo})) << "the files stay for another send";
    EXPECT_EQ(done.dropLabel, QStringLiteral("2 files ready — report.pdf, …"));
    EXPECT_EQ(done.storedKey, QStringLiteral("qk_demo_key"));
    EXPECT_EQ(done.storedServer, server.url());
    EXPECT_EQ(window().keyField()->text(), QStringLiteral("  qk_demo_key  ")) << "the field keeps what was typed";

    QTest::mouseClick(window().copyButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), done.result);

    // The link is the transfer's page, and its files come back byte for byte.
    const Download page = download(done.result);
    ASSERT_EQ(page.status, 200) << page.body;
    EXPECT_NE(page.body.find("report.pdf"), std::string::npos) << page.body;
    EXPECT_NE(page.body.find("photo.jpg"), std::string::npos) << page.body;
    EXPECT_EQ(download(done.result + QStringLiteral("/0")).body, readFile(report.toStdString()));
    EXPECT_EQ(download(done.result + QStringLiteral("/1")).body, readFile(photo.toStdString()));

    // Pressing again sends the same files as a new transfer.
    ASSERT_TRUE(sendAndWait());
    EXPECT_EQ(window().statusLabel()->text(), doneText);
    EXPECT_TRUE(window().resultField()->text().startsWith(server.url() + QStringLiteral("/t/")));
    EXPECT_NE(window().resultField()->text(), done.result);
}

// A name in ISO-8859-1 beside the name its U+FFFD spelling encodes to: the drop sends the file dropped.
TEST_F(SendFlowTest, ADroppedNameThatIsNotUtf8SendsItsOwnFileNotALookAlike)
{
    DevServer server;
    ASSERT_FALSE(server.url().isEmpty()) << server.output().toStdString();
    m_dir.write("nonutf\xFF.txt", "n");
    m_dir.write("nonutf\xEF\xBF\xBD.txt", "r");
    fill(QStringLiteral("qk_demo_key"), server.url());

    drop(QList<QUrl>{QUrl(QStringLiteral("file://") + qs(m_dir.path().string()) + QStringLiteral("/nonutf%FF.txt"))});
    ASSERT_EQ(window().pending().size(), 1);
    EXPECT_EQ(window().dropLabel()->text(), QStringLiteral("1 file ready — nonutf\uFFFD.txt"));
    ASSERT_TRUE(sendAndWait());

    const QString link = window().resultField()->text();
    ASSERT_EQ(window().statusLabel()->text(), doneText) << link.toStdString();
    EXPECT_EQ(download(link + QStringLiteral("/0")).body, "n");
}

TEST_F(SendFlowTest, SendsTheFormAsTypedTrimmedWhereBlanksAreNotMeant)
{
    LoopbackServer server([](const RecordedRequest& request) { return answerAsTheService(request); });
    const QString url = qs(server.baseUrl());
    window().setPending({file("a.txt", "alpha")});
    // Around the key and server, white space and line breaks of several kinds: an ideographic space,
    // a line separator, a no-break space, NEL, a tab and a vertical tab.
    fill(QStringLiteral("\u3000 qk_live_1\u2028"), QStringLiteral("\u00a0\t") + url + QStringLiteral("\u0085\u000b"));

    const QJsonValue absent(QJsonValue::Undefined);
    const struct {
        const char* name;
        QString recipients;
        QString password;
        QString days;
        QJsonValue sentRecipients;
        QJsonValue sentPassword;
        QJsonValue sentDays;
        QString status;
    } cases[] = {
        {"recipients, password with spaces, signed days", QStringLiteral("\u2029 ann@example.com, bo@example.com  "),
         QStringLiteral("  pass word  "), QStringLiteral(" +7 "), QStringLiteral("ann@example.com, bo@example.com"),
         QStringLiteral("  pass word  "), 7, sentText},
        {"blank recipients count as none; days not a number", QStringLiteral(" \t\u3000 "), QString(),
         QStringLiteral("1.5"), absent, absent, 14, doneText},
        {"zero days is passed on, not replaced", QString(), QString(), QStringLiteral("0"), absent, absent, absent,
         doneText},
        {"negative days are passed on", QString(), QString(), QStringLiteral("-2"), absent, absent, absent, doneText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window().recipientsField()->setText(c.recipients);
        window().passwordField()->setText(c.password);
        window().daysField()->setText(c.days);
        ASSERT_TRUE(sendAndWait());
        EXPECT_EQ(window().statusLabel()->text(), c.status);
        const QList<QJsonObject> transfers = transfersSent(server);
        ASSERT_FALSE(transfers.isEmpty());
        const QJsonObject& sent = transfers.last();
        EXPECT_EQ(sent.value(QLatin1String("recipients")), c.sentRecipients);
        EXPECT_EQ(sent.value(QLatin1String("password")), c.sentPassword);
        EXPECT_EQ(sent.value(QLatin1String("expiry_days")), c.sentDays);
        EXPECT_FALSE(sent.contains(QLatin1String("subject")));
        EXPECT_EQ(fileNames(sent), QStringList{QStringLiteral("a.txt")});
        EXPECT_EQ(server.requests().back().header("Authorization"), "Bearer qk_live_1");
    }
    EXPECT_EQ(SystemSettings().apiKey(), QStringLiteral("qk_live_1"));
    EXPECT_EQ(SystemSettings().server(), url);
}

TEST_F(SendFlowTest, BlankServerSendsToTheDefaultServerAndStoresIt)
{
    SystemSettings().setServer(QStringLiteral("https://old.example.org"));
    fill(QStringLiteral("qk_live_1"), QStringLiteral(" \u2028 "));
    window().setPending({file("a.txt", "alpha")});
    window().startOrCancel();
    EXPECT_TRUE(window().isRunning());
    EXPECT_EQ(SystemSettings().server(), QString::fromLatin1(Brand::defaultServer));
    // The send makes its first request only once its first report has been shown, and the event loop
    // has not run since it started: destroying the window now stops it before anything reaches the
    // real service.
    m_controller.reset();
}

TEST_F(SendFlowTest, TheTwoAlertsChangeNothingAndStoreNothing)
{
    LoopbackServer server([](const RecordedRequest& request) { return answerAsTheService(request); });
    const QString a = file("a.txt", "alpha");
    fill(QStringLiteral("qk_first"), qs(server.baseUrl()));
    window().setPending({a});
    // From the state after a send, so that a display reset before the checks would show.
    ASSERT_TRUE(sendAndWait());
    const std::size_t requests = server.requests().size();

    const struct {
        const char* name;
        QString key;
        QStringList pending;
        QStringList alerts;
    } cases[] = {
        {"empty key", QString(), {a}, {keyAlert}},
        {"key of blanks and line breaks", QStringLiteral(" \u00a0\u2029\t\u3000 "), {a}, {keyAlert}},
        {"no file", QStringLiteral("qk_second"), {}, {fileAlert}},
        {"neither: the key comes first", QStringLiteral("  "), {}, {keyAlert}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.key, QStringLiteral("https://other.example.org"));
        window().setPending(c.pending);
        const WindowState before = WindowState::of(window());
        EXPECT_EQ(answerAlerts([&] { press(); }), c.alerts);
        EXPECT_EQ(WindowState::of(window()), before);
    }
    EXPECT_EQ(server.requests().size(), requests) << "no send started";
}

// The service fails the second file's check (and any retry of it); the first file is sent by then, so the bar
// stands at its share.
TEST_F(SendFlowTest, FailedSendShowsTheMessageInRedAndKeepsTheBar)
{
    LoopbackServer server;
    const QString a = file("a.txt", std::string(1000, 'a'));
    const QString b = file("b.txt", std::string(3000, 'b'));
    fill(QStringLiteral("qk_live_secret_9"), qs(server.baseUrl()));
    window().setPending({a, b});
    server.setHandler([](const RecordedRequest& request) { return answerAsTheService(request); });
    // From a shown link, which a failed send must take away.
    ASSERT_TRUE(sendAndWait());
    ASSERT_TRUE(window().resultField()->isVisible());

    const struct {
        const char* name;
        ScriptedResponse secondCheck;
        QString message;
        bool prefixOnly = false;
        bool removeB = false;
        int bar = 250;
    } cases[] = {
        {"the service's message, word for word and never read as markup",
         ScriptedResponse::json(400, R"({"error": {"message": "Quota exceeded: <b>2 GB</b> &amp; more."}})"),
         QStringLiteral("Quota exceeded: <b>2 GB</b> &amp; more.")},
        {"the key, quoted back by the service, is masked",
         ScriptedResponse::json(400, R"({"error": {"message": "Key qk_live_secret_9 is unknown."}})"),
         QStringLiteral("Key •••• is unknown.")},
        {"no message: the status", ScriptedResponse::json(502, ""), QStringLiteral("Something went wrong (HTTP 502).")},
        {"key refused", ScriptedResponse::json(401, ""), keyRefused},
        {"connection dropped", droppedConnection(), QStringLiteral("The connection to the server failed: "), true},
        {"a file gone before its turn", ScriptedResponse::json(200, R"({"have": []})"),
         QStringLiteral("Could not open “b.txt”"), true, true, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int checks = 0;
        server.setHandler([&, response = c.secondCheck](const RecordedRequest& request) {
            if (request.target == "/quillane/api/v1/chunks/check" && ++checks >= 2)
                return response;
            return answerAsTheService(request);
        });
        if (c.removeB)
            std::filesystem::remove(b.toStdString());
        EXPECT_TRUE(answerAlerts([&] { EXPECT_TRUE(sendAndWait()); }).isEmpty()) << "a failed send shows no alert";

        const WindowState failed = WindowState::of(window());
        if (c.prefixOnly) {
            EXPECT_TRUE(failed.status.startsWith(c.message)) << failed.status.toStdString();
        } else {
            EXPECT_EQ(failed.status, c.message);
        }
        EXPECT_EQ(window().statusLabel()->textFormat(), Qt::PlainText);
        EXPECT_EQ(failed.statusColour, red());
        EXPECT_EQ(failed.bar, c.bar);
        EXPECT_FALSE(failed.resultVisible || failed.copyVisible) << ::testing::PrintToString(failed);
        EXPECT_TRUE(failed.sendEnabled);
        EXPECT_EQ(failed.pending, (QStringList{a, b})) << "pressing again retries the same files";
    }
}

TEST_F(SendFlowTest, WrongKeyAndAServerThatIsDownEndInRed)
{
    DevServer server({QStringLiteral("--key"), QStringLiteral("qk_right")});
    ASSERT_FALSE(server.url().isEmpty()) << server.output().toStdString();
    window().setPending({file("a.txt", "alpha")});

    fill(QStringLiteral("qk_wrong"), server.url());
    ASSERT_TRUE(sendAndWait());
    EXPECT_EQ(window().statusLabel()->text(), keyRefused);
    EXPECT_EQ(statusColour(window()), red());
    EXPECT_FALSE(window().resultField()->isVisible());

    const RefusingPort refusing;
    fill(QStringLiteral("qk_right"), QStringLiteral("http://127.0.0.1:%1").arg(refusing.port()));
    ASSERT_TRUE(sendAndWait());
    const QString status = window().statusLabel()->text();
    EXPECT_TRUE(status.startsWith(QStringLiteral("The connection to the server failed: "))) << status.toStdString();
    EXPECT_FALSE(status.contains(QStringLiteral("qk_right")));
    EXPECT_EQ(statusColour(window()), red());
}

TEST_F(SendFlowTest, ProgressShowsTheShareDoneAndTheTextInTheColourItHas)
{
    ElidedLabel* status = window().statusLabel();
    QPalette palette = status->palette();
    palette.setColor(QPalette::WindowText, Qt::magenta);
    status->setPalette(palette);
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    const struct {
        qint64 done;
        qint64 total;
        int bar;
    } cases[] = {
        {0, 0, 0},  {5, 0, 0},    {5, -3, 0},     {1, 3, 333}, {2, 3, 667},          {3, 3, 1000},        {4, 3, 1000},
        {-1, 3, 0}, {1, 1000, 1}, {max, 1, 1000}, {1, max, 0}, {max - 1, max, 1000}, {max / 2, max, 500},
    };
    for (const auto& c : cases) {
        window().showProgress(c.done, c.total, QStringLiteral("Uploading <i>a</i>.txt"));
        EXPECT_EQ(window().bar()->value(), c.bar) << c.done << " of " << c.total;
    }
    EXPECT_EQ(status->text(), QStringLiteral("Uploading <i>a</i>.txt"));
    EXPECT_EQ(status->textFormat(), Qt::PlainText);
    EXPECT_EQ(statusColour(window()), QColor(Qt::magenta));
}

// The file chooser a click on the drop zone opens, as it appears: answered from a timer.
struct ChooserSeen {
    bool shown = false;
    QString title;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QString directory;
};

ChooserSeen answerChooser(const std::function<void()>& click, const QDir& folder, const QStringList& names)
{
    ChooserSeen seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        seen.shown = true;
        seen.title = dialog->windowTitle();
        seen.mode = dialog->fileMode();
        seen.directory = dialog->directory().absolutePath();
        if (names.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(folder);
        // Typed into its name field: selectFile() leaves that field alone once it has the focus, which
        // it gets at a moment of the platform's choosing.
        auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!nameField) {
            dialog->reject();
            return;
        }
        nameField->setText(QLatin1Char('"') + names.join(QStringLiteral("\" \"")) + QLatin1Char('"'));
        // Through its Open button, which checks that the typed names exist.
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
            buttons->button(QDialogButtonBox::Open)->click();
    });
    poll.start(10);
    click();
    return seen;
}

TEST_F(SendFlowTest, WhileASendRunsTheButtonAndTheChooserDoNothing)
{
    LoopbackServer quick([](const RecordedRequest& request) { return answerAsTheService(request); });
    HeldService held;
    fill(QStringLiteral("qk_first"), qs(quick.baseUrl()));
    window().setPending({file("a.txt", "alpha")});
    // From a shown link, which the start of the next send must take away.
    ASSERT_TRUE(sendAndWait());

    window().serverField()->setText(held.url());
    window().startOrCancel();
    // The old status text stays, in grey, until the first report replaces it.
    const WindowState started = WindowState::of(window());
    EXPECT_TRUE(started.running);
    EXPECT_FALSE(started.sendEnabled || started.resultVisible || started.copyVisible)
        << ::testing::PrintToString(started);
    EXPECT_EQ(started.status, doneText);
    EXPECT_EQ(started.statusColour, grey());
    EXPECT_EQ(started.bar, 0);
    ASSERT_TRUE(waitFor([&] { return held.held() == 1; }));
    EXPECT_EQ(window().statusLabel()->text(), QStringLiteral("Reading a.txt"));

    fill(QStringLiteral("qk_second"), QStringLiteral("https://other.example.org"));
    const WindowState changedForm = WindowState::of(window());
    const QStringList alerts = answerAlerts([&] {
        window().startOrCancel();
        press();
        QTest::keyClick(window().window(), Qt::Key_Return);
    });
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_FALSE(answerChooser([&] { emit window().drop()->clicked(); }, QDir(), {}).shown);
    EXPECT_FALSE(
        answerChooser([&] { QTest::keyClick(window().keyField(), Qt::Key_O, Qt::ControlModifier); }, QDir(), {}).shown)
        << "nor Ctrl+O";
    EXPECT_EQ(WindowState::of(window()), changedForm);

    held.release();
    ASSERT_TRUE(waitFor([&] { return !window().isRunning(); }));
    EXPECT_EQ(window().statusLabel()->text(), doneText);
    EXPECT_EQ(transfersSent(held.server()).size(), 1) << "one press, one transfer";
    EXPECT_EQ(held.held(), 1);
    EXPECT_EQ(SystemSettings().apiKey(), QStringLiteral("qk_first"));
}

// The button is disabled while the send runs, which would send the focus on to the next control: the
// key field, its text selected, where the next key typed would replace the key.
TEST_F(SendFlowTest, TheFocusStaysWhereTheUserLeftIt)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(window().window()));
    const auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none";
    };
    window().setPending({file("a.txt", "alpha")});
    const struct {
        const char* name;
        std::function<void()> start;
        std::string focusAfter;
        std::function<void()> during = [] {};
    } starts[] = {
        {"a click on the button", [&] { press(); }, "sendButton"},
        {"Return in the days field",
         [&] {
             window().daysField()->setFocus();
             QTest::keyClick(window().daysField(), Qt::Key_Return);
         },
         "daysField"},
        // The user went on to the recipients for the next send: the focus is not taken back.
        {"a click on the button, then on the recipients", [&] { press(); }, "recipientsField",
         [&] { QTest::mouseClick(window().recipientsField(), Qt::LeftButton); }},
    };
    for (const auto& c : starts) {
        SCOPED_TRACE(c.name);
        HeldService held;
        fill(QStringLiteral("qk_live_1"), held.url());
        c.start();
        ASSERT_TRUE(waitFor([&] { return held.held() == 1; }));
        EXPECT_NE(focused(), "keyField");
        EXPECT_FALSE(window().keyField()->hasSelectedText());
        QTest::keyClick(window().window()->windowHandle(), Qt::Key_X);
        EXPECT_EQ(window().keyField()->text(), QStringLiteral("qk_live_1")) << "a key typed during the send";
        c.during();

        held.release();
        ASSERT_TRUE(waitFor([&] { return !window().isRunning(); }));
        EXPECT_EQ(focused(), c.focusAfter);
        EXPECT_EQ(window().keyField()->text(), QStringLiteral("qk_live_1"));
    }
}

// Whichever control has the focus when a send starts (by Return, or by the button pressed some other way), the key
// field's text is never selected for the next key typed to replace; the focus comes back where it was. The link and
// Copy are there from the first send on: hiding them moved the focus along the chain too.
TEST_F(SendFlowTest, NoStartingFocusLeavesTheKeyToBeReplaced)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(window().window()));
    window().setPending({file("a.txt", "alpha")});
    const struct {
        const char* name;
        QWidget* control;
        bool byReturn; // else the button is clicked without taking the focus, as a shortcut would
    } starts[] = {
        {"the send button", window().sendButton(), false}, // first: the link and Copy come with its send
        {"the link", window().resultField(), true},
        {"Copy", window().copyButton(), true},
        {"the server field", window().serverField(), true},
        {"the recipients field", window().recipientsField(), true},
        {"the password field", window().passwordField(), true},
        {"the days field", window().daysField(), true},
        {"the drop zone", window().drop(), false},
    };
    for (const auto& c : starts) {
        SCOPED_TRACE(c.name);
        HeldService held;
        fill(QStringLiteral("qk_live_1"), held.url());
        c.control->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(c.control->hasFocus());
        if (c.byReturn)
            QTest::keyClick(c.control, Qt::Key_Return);
        else
            window().sendButton()->click();
        ASSERT_TRUE(waitFor([&] { return held.held() == 1; }));
        EXPECT_FALSE(window().keyField()->hasFocus());
        EXPECT_FALSE(window().keyField()->hasSelectedText());
        QTest::keyClick(window().window()->windowHandle(), Qt::Key_X);
        EXPECT_EQ(window().keyField()->text(), QStringLiteral("qk_live_1")) << "a key typed during the send";

        held.release();
        ASSERT_TRUE(waitFor([&] { return !window().isRunning(); }));
        EXPECT_TRUE(c.control->hasFocus()) << "the focus went to "
                                           << (QApplication::focusWidget()
                                                   ? QApplication::focusWidget()->objectName().toStdString()
                                                   : std::string("nothing"));
        EXPECT_EQ(SystemSettings().apiKey(), QStringLiteral("qk_live_1"));
    }
}

TEST_F(SendFlowTest, DropDuringASendReplacesTheListButNotWhatIsBeingSent)
{
    HeldService service;
    const QString a = file("a.txt", "alpha");
    const QString b = file("b.txt", "bravo");
    const QString c = file("c.txt", "charlie");
    fill(QStringLiteral("qk_live_1"), service.url());
    window().setPending({a});
    press();
    ASSERT_TRUE(waitFor([&] { return service.held() == 1; }));

    drop({b, c});
    EXPECT_EQ(window().pending(), (QStringList{b, c}));
    EXPECT_EQ(window().dropLabel()->text(), QStringLiteral("2 files ready — b.txt, …"));
    EXPECT_TRUE(window().isRunning());

    service.release();
    ASSERT_TRUE(waitFor([&] { return !window().isRunning(); }));
    ASSERT_EQ(transfersSent(service.server()).size(), 1);
    EXPECT_EQ(fileNames(transfersSent(service.server()).last()), QStringList{QStringLiteral("a.txt")});
    EXPECT_EQ(window().pending(), (QStringList{b, c}));

    ASSERT_TRUE(sendAndWait());
    EXPECT_EQ(fileNames(transfersSent(service.server()).last()),
              (QStringList{QStringLiteral("b.txt"), QStringLiteral("c.txt")}));
}

TEST_F(SendFlowTest, ClickOnTheDropZoneChoosesFiles)
{
    const QString a = file("docs/a.txt", "alpha");
    const QString b = file("docs/b.txt", "bravo");
    const QDir docs(qs((m_dir.path() / "docs").string()));
    const auto click = [&] { QTest::mouseClick(window().drop(), Qt::LeftButton); };

    const ChooserSeen chosen = answerChooser(click, docs, {QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    ASSERT_TRUE(chosen.shown) << "no file chooser appeared";
    EXPECT_EQ(chosen.title, QStringLiteral("Choose files to send"));
    EXPECT_EQ(chosen.mode, QFileDialog::ExistingFiles);
    EXPECT_EQ(chosen.directory, QDir::homePath());
    EXPECT_EQ(window().pending(), (QStringList{a, b}));
    EXPECT_EQ(window().dropLabel()->text(), QStringLiteral("2 files ready — a.txt, …"));

    const ChooserSeen cancelled = answerChooser(click, docs, {});
    ASSERT_TRUE(cancelled.shown);
    EXPECT_EQ(cancelled.directory, docs.absolutePath()) << "it opens where the pending files are";
    EXPECT_EQ(window().pending(), (QStringList{a, b})) << "a cancelled chooser changes nothing";
}

} // namespace
} // namespace quillane
