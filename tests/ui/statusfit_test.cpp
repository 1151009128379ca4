// Every sentence the window's status line can show, in every language the build embeds: wherever the English
// sentence fits the line, its translation fits it too. The sentences come from the window's own code, with a
// short name ("Photos") where they name a file; each is measured in the real program's window under the
// locale it is shown in, with the fonts that locale's desktop picks (a Japanese desktop draws Latin letters
// too in its own font). The two texts of a finished send must fit in any case: the driver's "cut" checks them.
#include "client/errors.h"
#include "frontend/sendrules.h"
#include "frontend/translations.h"
#include "memorysettings.h"
#include "support/tempdir.h"
#include "ui/elidedlabel.h"
#include "ui/fileselection.h"
#include "ui/mainwindowcontroller.h"
#include "uisupport/appprocess.h"

#include <QLocale>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace quillane {
namespace {

using namespace test;
using frontend::installTranslations;
using frontend::Shown;

// What an error of each kind names, as short as a real send's: the file "Photos", the system's and the network
// library's words, a status code.
std::vector<std::string> argumentsOf(ErrorKind kind)
{
    const std::pair<ErrorKind, std::vector<std::string>> arguments[] = {
        {ErrorKind::FileChanged, {"Photos"}},
        {ErrorKind::NotRegular, {"Photos"}},
        {ErrorKind::CannotOpen, {"Photos", "Permission denied"}},
        {ErrorKind::CannotRead, {"Photos", "Input/output error"}},
        {ErrorKind::ConnectionFailed, {"Could not resolve host: example.com"}},
        {ErrorKind::NetworkSafeguard, {"An unknown option was passed in to libcurl"}},
        {ErrorKind::HttpStatus, {"500"}},
    };
    const auto* found = std::find_if(std::begin(arguments), std::end(arguments),
                                     [kind](const auto& entry) { return entry.first == kind; });
    return found == std::end(arguments) ? std::vector<std::string>{} : found->second;
}

// Items that the window leaves out of a selection, each named "Photos", for each sentence it says of one (but a
// FIFO's, which is the client's sentence for a file that is not a regular one).
class LeftOutItems {
public:
    LeftOutItems()
    {
        namespace fs = std::filesystem;
        const auto photos = [this](const char* folder) {
            fs::create_directory(m_dir.path() / folder);
            return m_dir.path() / folder / "Photos";
        };
        fs::create_directory(photos("folder"));
        m_urls << QUrl::fromLocalFile(QString::fromStdString(photos("folder").string()));
        m_urls << QUrl::fromLocalFile(QString::fromStdString(photos("missing").string()));
        // A link to itself cannot be followed, not even by root, whom no permission keeps from reading.
        const fs::path loop = photos("loop");
        fs::create_symlink("Photos", loop);
        m_urls << QUrl::fromLocalFile(QString::fromStdString(loop.string()));
        m_urls << QUrl(QStringLiteral("smb://nas/Photos"));
    }

    const QList<QUrl>& urls() const { return m_urls; }

private:
    TempDir m_dir;
    QList<QUrl> m_urls;
};

// The status line's sentences in the language installed now, in an order that is the same in every language.
QStringList statusSentences(const LeftOutItems& items)
{
    QStringList sentences;
    using Phase = QuillaneClient::Phase;
    for (const Phase phase : {Phase::Reading, Phase::Uploading, Phase::CreatingLink}) {
        QuillaneClient::Report report;
        report.phase = phase;
        report.fileName = phase == Phase::CreatingLink ? "" : "Photos";
        sentences << frontend::reportInLanguage(report);
    }
    for (const ErrorKind kind : errorKinds) {
        if (kind != ErrorKind::Verbatim) // the service's own words, shown as they came
            sentences << frontend::sentenceOf(QuillaneError(kind, argumentsOf(kind)));
    }
    sentences << frontend::blankFailure();
    for (void (*fail)() : {+[] { throw std::bad_alloc(); }, +[] { throw 1; }}) {
        try {
            fail();
        } catch (...) {
            sentences << frontend::sentenceOfCurrentError();
        }
    }
    MemorySettings settings;
    MainWindowController controller(settings, QString());
    for (const QUrl& url : items.urls()) {
        controller.takeFiles(selectFiles({url}, UnreadableFiles::LeftOut));
        sentences << controller.statusLabel()->text();
    }
    controller.sayFilesAreSentFromTheFileManager();
    sentences << controller.statusLabel()->text();
    return sentences;
}

struct Measured {
    struct Text {
        bool fits = false; // shown whole, not cut at its tail
        int needed = 0;    // its width
    };
    std::vector<Text> texts;
    int room = 0; // the status line's
};

// The texts measured in the status line of the real program's window under locale.
Measured measuredIn(const QString& locale, const QStringList& texts)
{
    AppProcess app(QStringLiteral(QUILLANE_APP_PROGRAM), {}, {QStringLiteral("LC_ALL=") + locale});
    Measured measured;
    if (app.nextLine() != QStringLiteral("ready")) {
        ADD_FAILURE() << "no window under " << locale.toStdString();
        return measured;
    }
    for (const QString& text : texts) {
        const QStringList answer = app.command(QStringLiteral("measure statusLabel ") + text).split(QLatin1Char(' '));
        EXPECT_EQ(answer.size(), 3) << answer.join(QLatin1Char(' ')).toStdString();
        measured.texts.push_back({answer.value(0) == QLatin1String("fits"), answer.value(1).toInt()});
        measured.room = answer.value(2).toInt();
    }
    return measured; // the program ends with app
}

std::vector<std::string> embeddedLanguages()
{
    std::vector<std::string> languages;
    for (const QString& language : QString::fromLatin1(QUILLANE_LANGUAGES).split(QLatin1Char(',')))
        languages.push_back(language.toStdString());
    return languages;
}

class StatusLine : public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override { installTranslations(Shown::InWindow, QLocale::c()); }
};

TEST_P(StatusLine, EverySentenceFitsWhereverItsEnglishFits)
{
    const QString language = QString::fromStdString(GetParam());
    const LeftOutItems items;
    installTranslations(Shown::InWindow, QLocale::c());
    const QStringList english = statusSentences(items);
    ASSERT_EQ(installTranslations(Shown::InWindow, QLocale(language)), language);
    const QStringList translated = statusSentences(items);
    ASSERT_EQ(translated.size(), english.size());
    // Each item of the fixture gave a sentence of its own.
    EXPECT_EQ(QSet<QString>(english.begin(), english.end()).size(), english.size())
        << english.join(u'\n').toStdString();

    const Measured inEnglish = measuredIn(QStringLiteral("en_US.UTF-8"), english);
    const Measured inLanguage = measuredIn(QLocale(language).name() + QStringLiteral(".UTF-8"), translated);
    ASSERT_EQ(inEnglish.texts.size(), static_cast<std::size_t>(english.size()));
    ASSERT_EQ(inLanguage.texts.size(), static_cast<std::size_t>(translated.size()));
    ASSERT_GT(inLanguage.room, 0);
    for (qsizetype i = 0; i < english.size(); ++i) {
        const Measured::Text& original = inEnglish.texts[static_cast<std::size_t>(i)];
        const Measured::Text& translation = inLanguage.texts[static_cast<std::size_t>(i)];
        if (original.fits) {
            EXPECT_TRUE(translation.fits)
                << translated[i].toStdString() << "\n  is cut (" << translation.needed << " of " << inLanguage.room
                << " px) where the English fits (" << original.needed << " px): " << english[i].toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, StatusLine, ::testing::ValuesIn(embeddedLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& row) { return row.param; });

} // namespace
} // namespace quillane
