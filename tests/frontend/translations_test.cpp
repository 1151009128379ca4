// The user's language: which translation a locale installs, real plural forms, and the client's sentences
// in every language the build embeds.
#include "client/errors.h"
#include "frontend/sendrules.h"
#include "frontend/translations.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace quillane::frontend {
namespace {

class Translations : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "frontend_tests";
        static char* argv[] = {name, nullptr};
        s_app = std::make_unique<QCoreApplication>(argc, argv);
    }
    static void TearDownTestSuite() { s_app.reset(); }
    void TearDown() override { installTranslations(Shown::InWindow, QLocale::c()); }

    static std::unique_ptr<QCoreApplication> s_app;
};

std::unique_ptr<QCoreApplication> Translations::s_app;

TEST_F(Translations, ALocaleInstallsItsLanguageAndEnglishOrCNone)
{
    const struct {
        const char* locale;
        const char* installed;
    } cases[] = {
        {"de_DE", "de"}, {"de_AT", "de"},    {"fr_CA", "fr"}, {"pt_BR", "pt_BR"}, {"pt", "pt_BR"}, {"zh_CN", "zh_CN"},
        {"ja_JP", "ja"}, {"nl_BE", "nl"},    {"pl_PL", "pl"}, {"en_US", ""},      {"en_GB", ""},   {"C", ""},
        {"sv_SE", ""},   {"zh_TW", "zh_TW"}, {"cs_CZ", "cs"}, {"tr_TR", "tr"},    {"ko_KR", "ko"},
        {"ar_EG", "ar"},   {"ar_MA", "ar"},     {"he_IL", "he"}, {"ru_RU", "ru"},    {"uk_UA", "uk"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(installTranslations(Shown::InWindow, QLocale(QString::fromLatin1(c.locale))),
                  QString::fromLatin1(c.installed))
            << c.locale;
}

// Qt's own words (the chooser's, the standard buttons') follow a window's language, and only a window's.
TEST_F(Translations, QtsOwnTextsComeWithAWindowsLanguage)
{
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    installTranslations(Shown::InWindow, QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(cancel(), QStringLiteral("Abbrechen"));
    installTranslations(Shown::OnTerminal, QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    installTranslations(Shown::InWindow, QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
}

TEST_F(Translations, PluralsAreTheLanguagesOwn)
{
    const auto files = [](int n) {
        return Window::tr("%n files ready — %1, …", nullptr, n).arg(QStringLiteral("a.pdf"));
    };
    const struct {
        const char* locale;
        int count;
        const char* text;
    } cases[] = {
        {"pl_PL", 2, "2 pliki gotowe – a.pdf, …"},
        {"pl_PL", 5, "5 plików gotowych – a.pdf, …"},
        {"pl_PL", 22, "22 pliki gotowe – a.pdf, …"},
        {"pl_PL", 112, "112 plików gotowych – a.pdf, …"},
        {"fr_FR", 2, "2 fichiers prêts – a.pdf, …"},
        {"de_DE", 3, "3 Dateien bereit – a.pdf, …"},
        {"ja_JP", 3, "3 個のファイルの準備完了：a.pdf ほか"},
        {"ar_EG", 2, "2 ملفان جاهزان — a.pdf، …"},
        {"ar_EG", 3, "3 ملفات جاهزة — a.pdf، …"},
        {"ar_EG", 11, "11 ملفًا جاهزًا — a.pdf، …"},
        {"ar_EG", 100, "100 ملف جاهز — a.pdf، …"},
        {"ar_EG", 103, "103 ملفات جاهزة — a.pdf، …"},
        {"he_IL", 2, "2 קבצים מוכנים — a.pdf, …"},
        {"ru_RU", 2, "2 файла готовы — a.pdf, …"},
        {"ru_RU", 5, "5 файлов готовы — a.pdf, …"},
        {"ru_RU", 21, "21 файл готов — a.pdf, …"},
        {"ru_RU", 112, "112 файлов готовы — a.pdf, …"},
        {"uk_UA", 3, "3 файли готові — a.pdf, …"},
        {"uk_UA", 11, "11 файлів готові — a.pdf, …"},
        {"uk_UA", 31, "31 файл готовий — a.pdf, …"},
        {"cs_CZ", 3, "3 soubory připraveny – a.pdf, …"},
        {"cs_CZ", 5, "5 souborů připraveno – a.pdf, …"},
        {"cs_CZ", 22, "22 souborů připraveno – a.pdf, …"},
        {"tr_TR", 3, "3 dosya hazır — a.pdf, …"},
        {"C", 3, "3 files ready — a.pdf, …"},
    };
    for (const auto& c : cases) {
        installTranslations(Shown::InWindow, QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(files(c.count), QString::fromUtf8(c.text)) << c.locale << " " << c.count;
    }
}

// Each of the client's sentences is said in each language: a wording the front ends looked up under
// another context, or left untranslated, would stay English.
TEST_F(Translations, EveryClientSentenceIsTranslated)
{
    // The build's list: a language added there is checked here too.
    for (const QString& name : QString::fromLatin1(QUILLANE_LANGUAGES).split(QLatin1Char(','))) {
        const std::string language = name.toStdString();
        ASSERT_FALSE(name.isEmpty()) << "no language listed";
        ASSERT_EQ(installTranslations(Shown::InWindow, QLocale(name)), name);
        for (const ErrorKind kind : errorKinds) {
            if (kind == ErrorKind::Verbatim)
                continue;
            const QuillaneError error(kind, {"a.pdf", "Permission denied"});
            const QString sentence = sentenceOf(error);
            EXPECT_NE(sentence, QString::fromStdString(error.message())) << language << ": " << error.message();
            // The arguments are in it as they came.
            if (error.message().find("a.pdf") != std::string::npos) {
                EXPECT_TRUE(sentence.contains(QLatin1String("a.pdf"))) << language << ": " << sentence.toStdString();
            }
        }
        // The service's own words stay as they came.
        EXPECT_EQ(sentenceOf(QuillaneError(ErrorKind::Verbatim, {"Quota exceeded."})),
                  QStringLiteral("Quota exceeded."));
    }
    installTranslations(Shown::InWindow, QLocale::c());
    const FileError error(ErrorKind::CannotOpen, {"a.pdf", "Permission denied"});
    EXPECT_EQ(sentenceOf(error).toStdString(), error.message()) << "English is the client's own sentence";
}

// The window's status line is made from a report's phase and file, whatever its English text says: here
// the text is another language's.
TEST_F(Translations, AReportIsSaidFromItsPhaseAndFileNotItsWords)
{
    using Phase = QuillaneClient::Phase;
    const struct {
        QuillaneClient::Report report;
        const char* english;
        const char* german;
    } cases[] = {
        {{0, 5, Phase::Reading, 0, "a.pdf", "Lecture de a.pdf"}, "Reading a.pdf", "Lesen: a.pdf"},
        {{5, 5, Phase::Uploading, 0, "a.pdf", "Envoi de a.pdf"}, "Uploading a.pdf", "Hochladen: a.pdf"},
        {{5, 5, Phase::CreatingLink, 1, "", "Cr\u00E9ation du lien s\u00E9curis\u00E9"},
         "Creating secure link",
         "Sicherer Link wird erstellt"},
    };
    for (const auto& c : cases) {
        installTranslations(Shown::InWindow, QLocale::c());
        EXPECT_EQ(reportInLanguage(c.report).toStdString(), c.english) << c.report.text;
        installTranslations(Shown::InWindow, QLocale(QStringLiteral("de_DE")));
        EXPECT_EQ(reportInLanguage(c.report).toStdString(), c.german) << c.report.text;
    }
}

// The network library describes a failure in English: in another language each common outcome has a sentence of
// its own, and the rest keep the library's words in the language's frame. English keeps its words for all.
TEST_F(Translations, AConnectionFailureIsSaidInTheLanguageAndEnglishKeepsTheLibrarysWords)
{
    const char* const words = "Failed to connect to 127.0.0.1 port 9 after 0 ms: Couldn't connect to server";
    const ConnectionProblem common[] = {
        ConnectionProblem::HostNotFound,
        ConnectionProblem::CannotConnect,
        ConnectionProblem::TimedOut,
        ConnectionProblem::CertificateNotTrusted,
        ConnectionProblem::SecureConnectionFailed,
        ConnectionProblem::ConnectionBroken,
        ConnectionProblem::NothingReceived,
    };
    for (const QString& name : QString::fromLatin1(QUILLANE_LANGUAGES).split(QLatin1Char(','))) {
        const std::string language = name.toStdString();
        ASSERT_EQ(installTranslations(Shown::InWindow, QLocale(name)), name);
        QSet<QString> said;
        for (const ConnectionProblem problem : common) {
            const QString sentence = sentenceOf(TransportError(problem, words));
            EXPECT_FALSE(sentence.contains(QLatin1String("Couldn't"))) << language << ": " << sentence.toStdString();
            EXPECT_FALSE(sentence.startsWith(QLatin1String("The connection"))) << language << ": untranslated";
            EXPECT_FALSE(said.contains(sentence)) << language << ": said of two problems: " << sentence.toStdString();
            said.insert(sentence);
        }
        const QString other = sentenceOf(TransportError(ConnectionProblem::Other, "Weird server reply"));
        EXPECT_TRUE(other.endsWith(isolated(QStringLiteral("Weird server reply")))) << language << ": " << other.toStdString();
        EXPECT_FALSE(other.startsWith(QLatin1String("The connection"))) << language;
    }
    installTranslations(Shown::InWindow, QLocale::c());
    for (const ConnectionProblem problem : common) {
        const TransportError error(problem, words);
        EXPECT_EQ(sentenceOf(error).toStdString(), "The connection to the server failed: " + std::string(words));
    }
}

// A name whose digits lead ("2027 budget.csv") would read "budget.csv 2027" inside a bare right-to-left sentence:
// a window in Arabic or Hebrew isolates it. A terminal shows the marks as "?", and a left-to-right window's
// texts stay as they are written.
TEST_F(Translations, ANameInARightToLeftWindowsSentenceIsIsolated)
{
    const QString name = QStringLiteral("2027 budget.csv");
    const QString isolatedName = QChar(0x2068) + name + QChar(0x2069);
    const struct {
        Shown shown;
        const char* language;
        bool isolates;
    } cases[] = {
        {Shown::InWindow, "ar", true},    {Shown::InWindow, "he", true},  {Shown::OnTerminal, "ar", false},
        {Shown::OnTerminal, "he", false}, {Shown::InWindow, "ru", false}, {Shown::InWindow, "en_US", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.shown == Shown::InWindow ? " in a window" : " on a terminal"));
        installTranslations(c.shown, QLocale(QString::fromLatin1(c.language)));
        const QString expected = c.isolates ? isolatedName : name;
        const QString opened = sentenceOf(FileError(ErrorKind::CannotOpen, {name.toStdString(), "Permission denied"}));
        EXPECT_TRUE(opened.contains(expected)) << opened.toStdString();
        EXPECT_EQ(opened.contains(QChar(0x2068)), c.isolates) << opened.toStdString();
        const QString reading = reportInLanguage(
            {0, 1, QuillaneClient::Phase::Reading, 0, name.toStdString(), "Reading " + name.toStdString()});
        EXPECT_TRUE(reading.contains(expected)) << reading.toStdString();
        EXPECT_EQ(isolated(name), expected);
    }
}

// What the terminal takes is what the environment's locale says, whatever the process's own LC_CTYPE has become
// meanwhile: Qt 6.8's QCoreApplication switches that to UTF-8 (C.UTF-8, de_DE.UTF-8) on its own. Each case in a
// fresh process, since the answer is looked up once.
TEST(TerminalCharset, IsTheEnvironmentsLocalesNotTheProcesss)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* environment; // LC_ALL
        const char* process;     // the process's LC_CTYPE when asked
        bool utf8;
    } cases[] = {
        {"de_DE", "de_DE.UTF-8", false}, // ISO-8859-1
        {"C", "C.UTF-8", false},
        {"de_DE.UTF-8", "C", true},
        {"xx_NOWHERE.UTF-8", "C.UTF-8", false}, // no such locale: the C library stays in C
    };
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                ::setenv("LC_ALL", c.environment, 1);
                if (!std::setlocale(LC_CTYPE, c.process))
                    std::_Exit(3);
                std::_Exit(terminalTakesUtf8() ? 1 : 0);
            },
            testing::ExitedWithCode(c.utf8 ? 1 : 0), "")
            << c.environment << " with the process in " << c.process;
    }
}

} // namespace
} // namespace quillane::frontend
