// The end of a send in the window: a failure always says so, and a link is shown and copied whole.
#include "memorysettings.h"
#include "ui/elidedlabel.h"
#include "ui/mainwindowcontroller.h"
#include "uisupport/sendfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace quillane {
namespace {

using namespace test;

// One window and a scripted service whose transfer call answers as the test says.
class SendEnd {
public:
    explicit SendEnd(ScriptedResponse transferAnswer)
        : m_server([answer = std::move(transferAnswer)](const RecordedRequest& request) {
              if (request.target == "/quillane/api/v1/transfers")
                  return answer;
              return answerAsTheService(request);
          })
    {
        m_controller.showWindow();
    }

    MainWindowController& window() { return m_controller; }

    // Sends one small file and waits until the send has ended.
    ::testing::AssertionResult send()
    {
        if (!QTest::qWaitForWindowExposed(m_controller.window()))
            return ::testing::AssertionFailure() << "the window was not shown";
        m_controller.keyField()->setText(QStringLiteral("qk_live_1"));
        m_controller.serverField()->setText(QString::fromStdString(m_server.baseUrl()));
        m_controller.setPending({QString::fromStdString(m_files.write("a.txt", "alpha"))});
        QTest::mouseClick(m_controller.sendButton(), Qt::LeftButton);
        if (!m_controller.isRunning())
            return ::testing::AssertionFailure() << "no send started";
        if (!waitFor([&] { return !m_controller.isRunning(); }))
            return ::testing::AssertionFailure() << "the send did not end";
        return ::testing::AssertionSuccess();
    }

private:
    TempDir m_files;
    LoopbackServer m_server;
    MemorySettings m_settings;
    MainWindowController m_controller{m_settings, m_settings.apiKeyAtOnce()};
};

std::string compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

ScriptedResponse serviceError(const QString& message)
{
    const QJsonObject error{{QStringLiteral("message"), message}};
    return ScriptedResponse::json(400, compact({{QStringLiteral("error"), error}}));
}

ScriptedResponse serviceError(const char* message)
{
    return serviceError(QString::fromUtf8(message));
}

// 150 KB, with the key SendEnd sends ("qk_live_1") quoted across the 300th character, where a one-line
// status would cut; keyInside goes inside the quoted key.
ScriptedResponse longServiceError(const QString& keyInside)
{
    return serviceError(QString(295, QLatin1Char('A')) + QStringLiteral("qk_live") + keyInside + QStringLiteral("_1") +
                        QString(150'000, QLatin1Char('B')));
}
const QString longServiceErrorShown = QString(295, QLatin1Char('A')) + QStringLiteral("\u2022\u2022\u2022\u2022B\u2026");

ScriptedResponse linkAnswer(const std::string& link)
{
    return ScriptedResponse::json(200, compact({{QStringLiteral("url"), QString::fromStdString(link)}}));
}

const QString blankFailure = QStringLiteral("Something went wrong. Try again.");

struct FailedEnd {
    const char* name;
    ScriptedResponse answer;
    QString status;
};

void PrintTo(const FailedEnd& row, std::ostream* out)
{
    *out << row.name;
}

class FailureDisplay : public ::testing::TestWithParam<FailedEnd> {};

TEST_P(FailureDisplay, AlwaysSaysThatTheSendFailed)
{
    SendEnd end(GetParam().answer);
    ASSERT_TRUE(end.send());
    const WindowState failed = WindowState::of(end.window());
    EXPECT_EQ(failed.status, GetParam().status);
    EXPECT_EQ(failed.statusColour, red());
    EXPECT_FALSE(failed.resultVisible || failed.copyVisible) << ::testing::PrintToString(failed);
    EXPECT_TRUE(failed.sendEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FailureDisplay,
    ::testing::Values(FailedEnd{"emptyMessage", serviceError(""), blankFailure},
                      FailedEnd{"blankMessage", serviceError("  "), blankFailure},
                      FailedEnd{"tabsAndLineBreaks", serviceError("\t\r\n \u2028"), blankFailure},
                      FailedEnd{"wideAndNoBreakSpaces", serviceError("\u00A0\u3000\u2003"), blankFailure},
                      FailedEnd{"invisibleFormatCharacters", serviceError("\u200B\u200E\uFEFF"), blankFailure},
                      // A message with something to read stays word for word, blanks included.
                      FailedEnd{"visibleMessage", serviceError(" Quota exceeded. "),
                                QStringLiteral(" Quota exceeded. ")},
                      FailedEnd{"oneDot", serviceError("."), QStringLiteral(".")},
                      // Cut as the command cuts it, the key hidden first.
                      FailedEnd{"longMessage", longServiceError(QString()), longServiceErrorShown},
                      FailedEnd{"longMessageWithTheKeySplitByAnInvisibleSpace",
                                longServiceError(QStringLiteral("\u200B")), longServiceErrorShown},
                      FailedEnd{"disguisedLink", linkAnswer("https://files.example.org/t/invoice\u202Egnp.exe"),
                                QStringLiteral("The server did not return a link.")}),
    [](const auto& row) { return std::string(row.param.name); });

class LongLink : public ::testing::TestWithParam<int> {};

TEST_P(LongLink, IsShownAndCopiedWhole)
{
    // A pattern, so that a link cut anywhere, or put together wrongly, differs from the original.
    std::string link = "https://files.example.org/t/";
    for (int i = 0; link.size() < static_cast<std::size_t>(GetParam()); ++i)
        link += std::to_string(i % 10);
    SendEnd end(linkAnswer(link));
    ASSERT_TRUE(end.send());
    ASSERT_TRUE(end.window().resultField()->isVisible()) << end.window().statusLabel()->text().toStdString();

    const QString expected = QString::fromStdString(link);
    EXPECT_EQ(end.window().resultField()->text().size(), expected.size());
    EXPECT_TRUE(end.window().resultField()->text() == expected);
    EXPECT_EQ(end.window().resultField()->cursorPosition(), 0) << "the field shows the link's start, not its end";
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(end.window().copyButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().size(), expected.size());
    EXPECT_TRUE(QGuiApplication::clipboard()->text() == expected);

    // Tabbed into, it still shows the start, the whole link selected for a copy by keyboard.
    end.window().copyButton()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(end.window().copyButton(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(end.window().resultField()->hasFocus());
    EXPECT_EQ(end.window().resultField()->cursorPosition(), 0) << "the field shows the link's end";
    EXPECT_EQ(end.window().resultField()->selectedText().size(), expected.size());

    // A part the user selected stays as it is when the window becomes active again.
    end.window().resultField()->setSelection(8, 5);
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    end.window().window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(end.window().window()));
    ASSERT_TRUE(end.window().resultField()->hasFocus());
    EXPECT_TRUE(end.window().resultField()->selectedText() == expected.mid(8, 5))
        << end.window().resultField()->selectedText().size() << " characters selected";
}

// Just past what a line edit holds by default (32,767 characters), and a link of 3 MB.
INSTANTIATE_TEST_SUITE_P(Lengths, LongLink, ::testing::Values(32'768, 3'000'000),
                         [](const auto& row) { return "characters" + std::to_string(row.param); });

} // namespace
} // namespace quillane
