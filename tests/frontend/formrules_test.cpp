// The form's rules without a window: which fields start which send, and which bring which alert.
#include "frontend/formrules.h"
#include "settings/brand.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace quillane::frontend {

void PrintTo(const SendRequest& r, std::ostream* out)
{
    *out << "{server \"" << r.server.toStdString() << "\", key \"" << r.apiKey.toStdString() << "\", paths "
         << r.paths.join(QLatin1Char(',')).toStdString() << ", recipients \"" << r.recipients.toStdString()
         << "\", password \"" << r.password.toStdString() << "\", days " << r.expiryDays << "}";
}

namespace {

const QString keyAlert = QStringLiteral("Enter your Quillane API key (Settings → API access in the web app).");
const QString fileAlert = QStringLiteral("Drop or choose at least one file first.");
const QStringList twoFiles = {QStringLiteral("/home/u/a.pdf"), QStringLiteral("/home/u/b b.pdf")};

struct FormCase {
    const char* name;
    FormTexts texts;
    QStringList pending;
    std::optional<SendRequest> request; // absent: the alert below
    QString alert = {};
};

void PrintTo(const FormCase& c, std::ostream* out)
{
    *out << c.name;
}

SendRequest sent(QString server, QString key, QString recipients = {}, QString password = {}, qint64 days = 14)
{
    return {std::move(server), std::move(key), twoFiles, std::move(recipients), std::move(password), days};
}

const QString defaultServer = QString::fromLatin1(Brand::defaultServer);
const QString server = QStringLiteral("https://files.example.org");

class FormRules : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormRules, FieldsBecomeASendOrAnAlert)
{
    const FormCase& c = GetParam();
    const FormVerdict verdict = checkForm(c.texts, c.pending);
    EXPECT_EQ(verdict.request, c.request);
    EXPECT_EQ(verdict.alert, c.alert);
}

INSTANTIATE_TEST_SUITE_P(
    Form, FormRules,
    ::testing::Values(
        // White space and line breaks of several kinds: an ideographic space, a line separator, a
        // no-break space, NEL, a tab, a vertical tab and a paragraph separator.
        FormCase{"TrimmedWhereBlanksAreNotMeant",
                 {QStringLiteral("\u3000 qk_live_1\u2028"),
                  QStringLiteral("\u00a0\t") + server + QStringLiteral("\u0085\u000b"),
                  QStringLiteral("\u2029 ann@example.com, bo@example.com  "), QStringLiteral("  pass word  "),
                  QStringLiteral(" +7 ")},
                 twoFiles,
                 sent(server, QStringLiteral("qk_live_1"), QStringLiteral("ann@example.com, bo@example.com"),
                      QStringLiteral("  pass word  "), 7)},
        FormCase{
            "BlanksInsideStayAndAnEmptyDaysFieldIs14",
            {QStringLiteral("qk live"), QStringLiteral("https://a b"), QStringLiteral("a@x.org ,  b@x.org"), {}, {}},
            twoFiles,
            sent(QStringLiteral("https://a b"), QStringLiteral("qk live"), QStringLiteral("a@x.org ,  b@x.org"), {},
                 14)},
        FormCase{"BlankServerIsTheDefault",
                 {QStringLiteral("qk"), QStringLiteral(" \u2028 "), {}, {}, QStringLiteral("14")},
                 twoFiles,
                 sent(defaultServer, QStringLiteral("qk"))},
        FormCase{"BlankRecipientsAreNone",
                 {QStringLiteral("qk"), server, QStringLiteral(" \t\u3000 "), {}, QStringLiteral("14")},
                 twoFiles,
                 sent(server, QStringLiteral("qk"))},
        FormCase{"PasswordOfBlanksIsKept",
                 {QStringLiteral("qk"), server, {}, QStringLiteral("   "), QStringLiteral("14")},
                 twoFiles,
                 sent(server, QStringLiteral("qk"), {}, QStringLiteral("   "))},
        FormCase{"DaysNotANumberAre14",
                 {QStringLiteral("qk"), server, {}, {}, QStringLiteral("1.5")},
                 twoFiles,
                 sent(server, QStringLiteral("qk"))},
        FormCase{"ZeroAndNegativeDaysArePassedOn",
                 {QStringLiteral("qk"), server, {}, {}, QStringLiteral("-2")},
                 twoFiles,
                 sent(server, QStringLiteral("qk"), {}, {}, -2)},
        // U+200B is a format character, not white space: the key is not blank.
        FormCase{"ZeroWidthSpaceIsAKey",
                 {QStringLiteral("\u200b"), server, {}, {}, QStringLiteral("14")},
                 twoFiles,
                 sent(server, QStringLiteral("\u200b"))},
        FormCase{"EmptyKey", {{}, server, {}, {}, QStringLiteral("14")}, twoFiles, std::nullopt, keyAlert},
        FormCase{"KeyOfBlanksAndLineBreaks",
                 {QStringLiteral(" \u00a0\u2029\t\u3000 "), server, {}, {}, QStringLiteral("14")},
                 twoFiles,
                 std::nullopt,
                 keyAlert},
        FormCase{"NoFile", {QStringLiteral("qk"), server, {}, {}, QStringLiteral("14")}, {}, std::nullopt, fileAlert},
        FormCase{
            "NeitherKeyNorFileTheKeyComesFirst", {QStringLiteral("  "), {}, {}, {}, {}}, {}, std::nullopt, keyAlert}),
    [](const ::testing::TestParamInfo<FormCase>& row) { return std::string(row.param.name); });

// One reading of a days value for both front ends; what is no whole number is each one's own: the window
// sends 14 days, the command refuses it (a usage error).
TEST(FormRules, DaysAreAWholeNumberElseTheWindowSends14AndTheCommandRefuses)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    constexpr std::optional<std::int64_t> refused;
    const struct {
        QString text;
        qint64 window;
        std::optional<std::int64_t> command;
    } cases[] = {
        {QStringLiteral("7"), 7, 7},
        {QStringLiteral("  7 "), 7, 7},
        {QStringLiteral("\u30007\u2028"), 7, 7},
        {QStringLiteral("\t-7\n"), -7, -7},
        {QStringLiteral("+7"), 7, 7},
        {QStringLiteral("007"), 7, 7},
        {QStringLiteral("-2"), -2, -2},
        {QStringLiteral("0"), 0, 0},
        {QStringLiteral("-0"), 0, 0},
        {QStringLiteral("9223372036854775807"), max, max},
        {QStringLiteral("-9223372036854775808"), min, min},
        {QString(), 14, refused},
        {QStringLiteral("   "), 14, refused},
        {QStringLiteral("abc"), 14, refused},
        {QStringLiteral("1.5"), 14, refused},
        {QStringLiteral("7 days"), 14, refused},
        {QStringLiteral("7 0"), 14, refused},
        {QStringLiteral("+"), 14, refused},
        {QStringLiteral("-"), 14, refused},
        {QStringLiteral("+-7"), 14, refused},
        {QStringLiteral("-+7"), 14, refused},
        {QStringLiteral("++7"), 14, refused},
        {QStringLiteral("+ 7"), 14, refused},
        {QStringLiteral("1e3"), 14, refused},
        {QStringLiteral("0x10"), 14, refused},
        {QStringLiteral("9223372036854775808"), 14, refused},
        {QStringLiteral("-9223372036854775809"), 14, refused},
        {QStringLiteral("99999999999999999999999"), 14, refused},
        {QStringLiteral("\u0667"), 14, refused},  // ARABIC-INDIC DIGIT SEVEN
        {QStringLiteral("\uff17"), 14, refused},  // FULLWIDTH DIGIT SEVEN
        {QStringLiteral("\u200b7"), 14, refused}, // a zero-width space is no white space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(expiryDays(c.text), c.window) << "the window, \"" << c.text.toStdString() << "\"";
        EXPECT_EQ(wholeDays(c.text), c.command) << "the command, \"" << c.text.toStdString() << "\"";
    }
}

} // namespace
} // namespace quillane::frontend
