// quillane-share: its arguments become the window's pending files as a drop's do, what was left out is
// on the status line, and the real program sends the files it was given.
#include "frontend/translations.h"
#include "processes/childprocess.h"
#include "settings/brand.h"
#include "share/share.h"
#include "support/helplayout.h"
#include "ui/appdelegate.h"
#include "ui/elidedlabel.h"
#include "ui/fileselection.h"
#include "ui/mainwindowcontroller.h"
#include "uisupport/appprocess.h"
#include "uisupport/sendfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QSysInfo>
#include <QTranslator>
#include <QUrl>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quillane {
namespace {

using namespace test;

const QString prompt = QStringLiteral("Drop files here  (or click to choose)");

std::vector<std::string> toStd(const QStringList& list)
{
    std::vector<std::string> result;
    for (const QString& item : list)
        result.push_back(item.toStdString());
    return result;
}

struct ShareCase {
    const char* name;
    // @DIR@ stands for the fixture's folder, which is also the working folder, and @HOST@ for this
    // machine's name.
    std::vector<std::string> arguments;
    // Names in the fixture's folder.
    std::vector<std::string> pending;
    std::string status;
};

void PrintTo(const ShareCase& c, std::ostream* out)
{
    *out << c.name;
}

// A folder with two files whose names need escaping in a URI, a plain one, a name with a colon, a
// folder, a link that points to itself and a named pipe; the working folder while a test runs.
class ShareCases : public ::testing::TestWithParam<ShareCase> {
protected:
    void SetUp() override
    {
        m_dir.write("report.pdf", "%PDF-1.4");
        m_dir.write("My Notes.txt", "notes");
        m_dir.write("ünï cødé.txt", "unicode");
        m_dir.write("notes:v2.txt", "a colon");
        m_dir.write("Photos/beach.jpg", "not to be found");
        std::filesystem::create_symlink("loop", m_dir.path() / "loop");
        ASSERT_EQ(::mkfifo((m_dir.path() / "pipe").c_str(), 0600), 0);
        m_previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder()));
    }
    void TearDown() override { QDir::setCurrent(m_previousFolder); }

    QString folder() const { return QString::fromStdString(m_dir.path().string()); }

    TempDir m_dir;
    QString m_previousFolder;
};

TEST_P(ShareCases, FilesArePendingAndWhatWasLeftOutIsSaid)
{
    const ShareCase& c = GetParam();
    const auto filledIn = [&](const std::string& text) {
        return QString::fromStdString(text)
            .replace(QStringLiteral("@DIR@"), folder())
            .replace(QStringLiteral("@HOST@"), QSysInfo::machineHostName());
    };
    QStringList arguments;
    for (const std::string& argument : c.arguments)
        arguments.append(filledIn(argument));
    QStringList expected;
    for (const std::string& name : c.pending)
        expected.append(folder() + QLatin1Char('/') + QString::fromStdString(name));

    AppDelegate delegate;
    share::openWindow(delegate, arguments);
    ASSERT_NE(delegate.controller(), nullptr);
    const MainWindowController& window = *delegate.controller();
    EXPECT_TRUE(window.window()->isVisible());
    EXPECT_EQ(toStd(window.pending()), toStd(expected));
    EXPECT_EQ(window.statusLabel()->text(), filledIn(c.status)) << window.statusLabel()->text().toStdString();
    EXPECT_EQ(statusColour(window), grey());
    if (expected.isEmpty()) {
        EXPECT_EQ(window.dropLabel()->text(), prompt) << "the usual prompt";
    }
    EXPECT_FALSE(window.isRunning()) << "nothing is sent before the button is pressed";
}

const std::string photosLine = "“Photos” is a folder: send the files in it, or an archive of it.";

INSTANTIATE_TEST_SUITE_P(
    Arguments, ShareCases,
    ::testing::Values(
        ShareCase{"PlainPaths", {"@DIR@/report.pdf", "@DIR@/My Notes.txt"}, {"report.pdf", "My Notes.txt"}, ""},
        ShareCase{"RelativePathsAgainstTheWorkingFolder",
                  {"My Notes.txt", "./report.pdf", "notes:v2.txt"},
                  {"My Notes.txt", "report.pdf", "notes:v2.txt"},
                  ""},
        ShareCase{"FileUrisEscapedAndNamingThisMachine",
                  {"file://@DIR@/%C3%BCn%C3%AF%20c%C3%B8d%C3%A9.txt", "file://localhost@DIR@/My%20Notes.txt",
                   "file://@HOST@@DIR@/report.pdf", "FILE://@DIR@/My Notes.txt"},
                  {"ünï cødé.txt", "My Notes.txt", "report.pdf", "My Notes.txt"},
                  ""},
        ShareCase{"AFolderAmongFiles",
                  {"@DIR@/report.pdf", "@DIR@/Photos", "file://@DIR@/My%20Notes.txt"},
                  {"report.pdf", "My Notes.txt"},
                  photosLine},
        ShareCase{"OnlyAFolder", {"@DIR@/Photos/"}, {}, photosLine},
        ShareCase{"MissingAndUnreadable",
                  {"@DIR@/gone.pdf", "@DIR@/report.pdf", "@DIR@/loop", "file://@DIR@/gone%20too.txt"},
                  {"report.pdf"},
                  "“gone.pdf” was not found. “loop” cannot be read. “gone too.txt” was not found."},
        ShareCase{"WhatIsNotARegularFile",
                  {"@DIR@/pipe", "@DIR@/report.pdf", "/dev/zero"},
                  {"report.pdf"},
                  "“pipe” is not a regular file. “zero” is not a regular file."},
        ShareCase{"OtherAddresses",
                  {"https://example.com/report.pdf", "file://elsewhere.example@DIR@/report.pdf", "@DIR@/report.pdf",
                   "sftp://host/My%20Notes.txt"},
                  {"report.pdf"},
                  "“https://example.com/report.pdf” is not a file on this computer. "
                  "“file://elsewhere.example@DIR@/report.pdf” is not a file on this computer. "
                  "“sftp://host/My Notes.txt” is not a file on this computer."},
        // Qt reads "file:report.pdf" as the relative path report.pdf, which would name a file of the working folder.
        ShareCase{"RelativeFileAddress",
                  {"file:report.pdf"},
                  {},
                  "“file:report.pdf” is not a file on this computer."},
        ShareCase{"FileUriWithAnEncodedNul",
                  {"file://@DIR@/report.pdf%00.txt"},
                  {},
                  "“file://@DIR@/report.pdf%00.txt” is not a file on this computer."},
        ShareCase{"Nothing", {}, {}, ""}),
    [](const ::testing::TestParamInfo<ShareCase>& row) { return std::string(row.param.name); });

// The line says what was left out of the shared files; once other files are dropped or chosen it no longer
// does, and it goes.
TEST_F(ShareCases, TheLeftOutLineGoesWithTheNextFilesDropped)
{
    AppDelegate delegate;
    share::openWindow(delegate, {folder() + QStringLiteral("/Photos"), folder() + QStringLiteral("/report.pdf")});
    ASSERT_NE(delegate.controller(), nullptr);
    MainWindowController& window = *delegate.controller();
    ASSERT_EQ(window.statusLabel()->text().toStdString(), photosLine);

    window.setPending({folder() + QStringLiteral("/My Notes.txt")});

    EXPECT_EQ(window.statusLabel()->text().toStdString(), "");
}

// The sentences for what was left out follow one another as the language writes them: Japanese and Chinese put
// nothing between them, the others a space.
TEST_F(ShareCases, TheLeftOutSentencesFollowOneAnotherAsTheLanguageWritesThem)
{
    const struct {
        const char* locale;
        QString between;
    } cases[] = {
        {"C", QStringLiteral(" ")},   {"de_DE", QStringLiteral(" ")}, {"ja_JP", QString()},
        {"zh_CN", QString()},         {"zh_TW", QString()},           {"ko_KR", QStringLiteral(" ")}};
    const QStringList arguments = {folder() + QStringLiteral("/gone.pdf"), folder() + QStringLiteral("/Photos")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        frontend::installTranslations(frontend::Shown::InWindow, QLocale(QString::fromLatin1(c.locale)));
        const QStringList sentences =
            selectFiles({share::urlOf(arguments[0]), share::urlOf(arguments[1])}, UnreadableFiles::LeftOut).leftOut;
        ASSERT_EQ(sentences.size(), 2);
        AppDelegate delegate;
        share::openWindow(delegate, arguments);
        ASSERT_NE(delegate.controller(), nullptr);
        EXPECT_EQ(delegate.controller()->statusLabel()->text().toStdString(),
                  QString(sentences[0] + c.between + sentences[1]).toStdString());
    }
    frontend::installTranslations(frontend::Shown::InWindow, QLocale::c());
}

// What a selection keeps and leaves out, in one line, made by whichever user ran it.
std::string describe(const FileSelection& selection)
{
    QStringList kept;
    for (const QString& path : selection.paths)
        kept.append(QFileInfo(path).fileName());
    return "kept: " + kept.join(QLatin1Char(' ')).toStdString() +
           " | left out: " + selection.leftOut.join(QLatin1Char(' ')).toStdString();
}

// A file that is there but cannot be read is named and left out here, before any send; a drop keeps it, as it
// keeps every file that is there. Root reads every file, so as root the selection is made by another user.
TEST(ShareSelection, AFileThatCannotBeReadIsLeftOutAndADropKeepsIt)
{
    // Below /tmp rather than the test's own folder, which another user cannot enter.
    char folderName[] = "/tmp/quillane-unreadable-XXXXXX";
    ASSERT_NE(::mkdtemp(folderName), nullptr);
    const std::filesystem::path folder = folderName;
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
    for (const char* name : {"locked.txt", "open.txt"}) {
        std::ofstream(folder / name) << "text";
        std::filesystem::permissions(folder / name,
                                     std::filesystem::perms(std::string_view(name) == "open.txt" ? 0644 : 0));
    }
    const QList<QUrl> urls = {QUrl::fromLocalFile(QString::fromStdString((folder / "locked.txt").string())),
                              QUrl::fromLocalFile(QString::fromStdString((folder / "open.txt").string()))};
    const auto select = [&](UnreadableFiles unreadable) -> std::string {
        if (::geteuid() != 0)
            return describe(selectFiles(urls, unreadable));
        // This process's own code in a child, no program started: the selection is made as nobody, which
        // setuid would make this whole process for good.
        int out[2];
        if (::pipe(out) != 0)
            return "no pipe";
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(out[0]);
            const uid_t nobody = 65534;
            if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
                ::_exit(2);
            const std::string line = describe(selectFiles(urls, unreadable));
            ::_exit(::write(out[1], line.data(), line.size()) == static_cast<ssize_t>(line.size()) ? 0 : 3);
        }
        ::close(out[1]);
        std::string line;
        char buffer[512];
        for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;)
            line.append(buffer, static_cast<std::size_t>(got));
        ::close(out[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? line : "the other user's selection failed";
    };

    EXPECT_EQ(select(UnreadableFiles::LeftOut), "kept: open.txt | left out: \u201Clocked.txt\u201D cannot be read.");
    EXPECT_EQ(select(UnreadableFiles::Kept), "kept: locked.txt open.txt | left out: ");
    std::filesystem::remove_all(folder);
}

// The real program, as a file manager starts it.
class ShareProgram : public ::testing::Test {
protected:
    static QString program() { return QStringLiteral(QUILLANE_SHARE_PROGRAM); }
    TempDir m_dir;
};

struct Finished {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Without a display: what ends before the window must not need one. In the locale given, else the tests' own.
Finished runWithoutDisplay(const QStringList& arguments, const QString& locale = {})
{
    std::vector<std::string> argv{QUILLANE_SHARE_PROGRAM};
    for (const QString& argument : arguments)
        argv.push_back(argument.toStdString());
    std::vector<std::string> given;
    if (!locale.isEmpty())
        given.push_back("LC_ALL=" + locale.toStdString());
    const ChildResult run =
        runChild(argv, {.environment = environmentWith(given, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})},
                 std::chrono::seconds(30));
    return {run.exitCode, run.out, run.err};
}

TEST_F(ShareProgram, HelpVersionAndUnknownOptions)
{
    const Finished help = runWithoutDisplay({QStringLiteral("report.pdf"), QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0) << help.err;
    EXPECT_EQ(help.out.rfind("Usage: quillane-share [FILE]...\n", 0), 0u) << help.out;

    const Finished version = runWithoutDisplay({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out, std::string("quillane-share ") + Brand::version + "\n");

    for (const char* option : {"-x", "--days", "-h7", "--help=all"}) {
        const Finished unknown = runWithoutDisplay({QString::fromLatin1(option), QStringLiteral("report.pdf")});
        EXPECT_EQ(unknown.exitCode, 2) << option;
        EXPECT_EQ(unknown.out, "");
        EXPECT_NE(unknown.err.find(std::string("unknown option “") + option + "”"), std::string::npos) << unknown.err;
    }
}

// Types a key and the server into the program's window, presses the button and returns the link it shows
// once the send is done.
QString sendFromTheWindow(AppProcess& app, const DevServer& server)
{
    EXPECT_EQ(app.command(QStringLiteral("type keyField qk_share_key")), QStringLiteral("typed"));
    EXPECT_EQ(app.command(QStringLiteral("type serverField ") + server.url()), QStringLiteral("typed"));
    EXPECT_EQ(app.command(QStringLiteral("click sendButton")), QStringLiteral("clicked"));
    QString status;
    EXPECT_TRUE(waitFor([&] {
        status = app.command(QStringLiteral("text statusLabel"));
        return status == QStringLiteral("Done. Your secure link:") || !app.process().running();
    })) << status.toStdString();
    return app.command(QStringLiteral("text resultField"));
}

// --help in a pipe fits 80 columns in every language, and its lines break where its text, as the language writes
// it, can break: never inside a word, nor inside a Japanese term.
TEST_F(ShareProgram, HelpFitsEightyColumnsAndBreaksNoWord)
{
    const struct {
        const char* language;
        const char* locale;
    } cases[] = {{"", "C.UTF-8"},       {"de", "de_DE.UTF-8"},    {"fr", "fr_FR.UTF-8"}, {"es", "es_ES.UTF-8"},
                 {"it", "it_IT.UTF-8"}, {"pt_BR", "pt_BR.UTF-8"}, {"nl", "nl_NL.UTF-8"}, {"pl", "pl_PL.UTF-8"},
                 {"ja", "ja_JP.UTF-8"}, {"zh_CN", "zh_CN.UTF-8"}, {"cs", "cs_CZ.UTF-8"}, {"tr", "tr_TR.UTF-8"},
                 {"ko", "ko_KR.UTF-8"}, {"zh_TW", "zh_TW.UTF-8"}, {"ar", "ar_EG.UTF-8"}, {"he", "he_IL.UTF-8"},
                 {"ru", "ru_RU.UTF-8"}, {"uk", "uk_UA.UTF-8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const Finished help = runWithoutDisplay({QStringLiteral("--help")}, QString::fromLatin1(c.locale));
        ASSERT_EQ(help.exitCode, 0) << help.err;
        const std::string faults =
            layoutFaults(help.out, writtenText(c.language, "Usage: quillane-share [FILE]..."), 80);
        EXPECT_TRUE(faults.empty()) << faults << help.out;
    }
}

// What a file manager passes for a selection, sent to the real devserver: the files come back byte for
// byte, in the order given, and the window is the app's own.
TEST_F(ShareProgram, SendsTheFilesItWasGiven)
{
    DevServer server;
    ASSERT_FALSE(server.url().isEmpty()) << server.output().toStdString();
    const QString first = QString::fromStdString(m_dir.writePattern("Quarterly report.pdf", 7'000'000, 11));
    const QString second = QString::fromStdString(m_dir.write("notes #2.txt", "the second file"));
    const QString folder = QString::fromStdString((m_dir.path() / "Photos").string());
    std::filesystem::create_directory(folder.toStdString());

    // After "--", as the file managers' entries pass them.
    AppProcess app(program(),
                   {QStringLiteral("--"), first, QUrl::fromLocalFile(second).toString(QUrl::FullyEncoded), folder});
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().err();
    EXPECT_EQ(app.command(QStringLiteral("desktopentry")).toStdString(), Brand::desktopEntryId);
    EXPECT_EQ(app.command(QStringLiteral("text mainWindow")).toStdString(), "Quillane — secure send");
    EXPECT_EQ(app.command(QStringLiteral("text dropLabel")).toStdString(), "2 files ready — Quarterly report.pdf, …");
    EXPECT_EQ(app.command(QStringLiteral("text statusLabel")).toStdString(), photosLine);

    const QString link = sendFromTheWindow(app, server);
    ASSERT_TRUE(link.startsWith(server.url() + QStringLiteral("/t/"))) << link.toStdString();

    EXPECT_EQ(download(link + QStringLiteral("/0")).body, readFile(first.toStdString()));
    EXPECT_EQ(download(link + QStringLiteral("/1")).body, readFile(second.toStdString()));
    EXPECT_EQ(download(link + QStringLiteral("/2")).status, 404) << "the folder was left out";

    ASSERT_EQ(app.command(QStringLiteral("close")), QStringLiteral("closing"));
    ASSERT_TRUE(app.process().waitForEnd(std::chrono::seconds(30))) << "closing the window did not end the program";
    EXPECT_EQ(app.process().signal(), 0);
    EXPECT_EQ(app.process().exitCode(), 0);
}

// The program leaves out what its user cannot read, before any send, where a drop keeps it; run as a user other
// than root, whom no permission stops.
TEST_F(ShareProgram, LeavesOutAFileItsUserCannotRead)
{
    char folderName[] = "/tmp/quillane-share-unreadable-XXXXXX";
    ASSERT_NE(::mkdtemp(folderName), nullptr);
    const std::filesystem::path folder = folderName;
    const struct Removed {
        std::filesystem::path folder;
        ~Removed() { std::filesystem::remove_all(folder); }
    } removed{folder};
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
    for (const char* name : {"locked.txt", "open.txt"}) {
        std::ofstream(folder / name) << "text";
        std::filesystem::permissions(folder / name,
                                     std::filesystem::perms(std::string_view(name) == "open.txt" ? 0644 : 0));
    }
    const QStringList files{QString::fromStdString((folder / "locked.txt").string()),
                            QString::fromStdString((folder / "open.txt").string())};
    const bool root = ::geteuid() == 0;
    AppProcess app(root ? QStringLiteral("/usr/bin/setpriv") : program(),
                   root ? QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                      QStringLiteral("--clear-groups"), program()} +
                              files
                        : files,
                   {QStringLiteral("HOME=") + QString::fromStdString(folder.string()),
                    QStringLiteral("XDG_RUNTIME_DIR=") + QString::fromStdString(folder.string())});
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().err();
    EXPECT_EQ(app.command(QStringLiteral("text dropLabel")).toStdString(), "1 file ready — open.txt");
    EXPECT_EQ(app.command(QStringLiteral("text statusLabel")).toStdString(), "“locked.txt” cannot be read.");
}

// "-" is a file's name, as for any program that takes files.
TEST_F(ShareProgram, ADashIsAFileName)
{
    m_dir.write("-", "a dash");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(m_dir.path().string())));
    AppProcess app(program(), {QStringLiteral("-")});
    QDir::setCurrent(previous);
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().err();
    EXPECT_EQ(app.command(QStringLiteral("text dropLabel")).toStdString(), "1 file ready — -");
}

// What the GNOME Files extension hands over for a selection too large for a command line: the names, each
// ended by a NUL, in a file (standard input there), in the option's place among the arguments.
TEST_F(ShareProgram, TakesTheFilesNamedInAFileOfNames)
{
    const std::string first = m_dir.write("first.txt", "first");
    const std::string odd = m_dir.write("line\nbreak \xFF.txt", "odd");
    std::filesystem::create_directory(m_dir.path() / "Photos");
    const std::string names = m_dir.write("names", odd + '\0' + (m_dir.path() / "Photos").string() + '\0');

    AppProcess app(program(), {QString::fromStdString(first), QStringLiteral("--files0-from=") + QString::fromStdString(names)});
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().err();
    EXPECT_EQ(app.command(QStringLiteral("text dropLabel")).toStdString(), "2 files ready — first.txt, …");
    EXPECT_EQ(app.command(QStringLiteral("text statusLabel")).toStdString(), photosLine);

    const Finished missing = runWithoutDisplay({QStringLiteral("--files0-from"), QStringLiteral("/nonexistent/names")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "quillane-share: Could not read the files to send from “/nonexistent/names”: No such file or "
                           "directory\n");
    const Finished none = runWithoutDisplay({QStringLiteral("--files0-from")});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.err, "quillane-share: --files0-from needs a file (- for standard input).\n");
}

// Names in ISO-8859-1, as an argument's bytes and as an address's "%FF", each beside the name that its U+FFFD
// spelling would encode to: the program sends the files it was given, never the look-alikes.
TEST_F(ShareProgram, NamesThatAreNotUtf8SendTheirOwnFiles)
{
    DevServer server;
    ASSERT_FALSE(server.url().isEmpty()) << server.output().toStdString();
    m_dir.write("nonutf\xFF.txt", "n");
    m_dir.write("nonutf\xEF\xBF\xBD.txt", "r");
    m_dir.write("report\xE9.pdf", "report");
    const QString folder = QString::fromStdString(m_dir.path().string());

    // The shell passes the bytes themselves, which no QString argument can.
    AppProcess app(QStringLiteral("/bin/sh"),
                   {QStringLiteral("-c"),
                    QStringLiteral("exec \"$0\" -- \"$(printf '%1/nonutf\\377.txt')\" \"$1\" \"$(printf '%2/report\\351.pdf')\"")
                        .arg(folder, folder),
                    program(), QStringLiteral("file://") + folder + QStringLiteral("/nonutf%FF.txt")});
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().err();
    EXPECT_EQ(app.command(QStringLiteral("text dropLabel")).toStdString(), "3 files ready — nonutf\uFFFD.txt, …");
    EXPECT_EQ(app.command(QStringLiteral("text statusLabel")).toStdString(), "") << "nothing was left out";

    const QString link = sendFromTheWindow(app, server);
    ASSERT_TRUE(link.startsWith(server.url() + QStringLiteral("/t/"))) << link.toStdString();
    EXPECT_EQ(download(link + QStringLiteral("/0")).body, "n");
    EXPECT_EQ(download(link + QStringLiteral("/1")).body, "n");
    EXPECT_EQ(download(link + QStringLiteral("/2")).body, "report");
}

// The window in one language, as the real program opens it under that locale: its texts, both forms of the
// drop label, the line for what was left out and a failure of the client's, and everything fits the
// fixed window in the fonts that locale's desktop uses.
struct LanguageRow {
    const char* name;
    std::vector<std::string> environment; // replacing the inherited entries
    const char* language;                 // the translation the window must speak; "" for the texts as written
};

void PrintTo(const LanguageRow& row, std::ostream* out)
{
    *out << row.name;
}

// The window's texts in one language, as the translation that the build embeds in the programs has them
// (translations/quillane_<language>.ts, whose own checks hold their words), or as the sources write them.
class Wording {
public:
    explicit Wording(const QString& language) : m_language(language)
    {
        m_loaded = language.isEmpty() || m_translator.load(QStringLiteral(":/i18n/quillane_") + language);
    }

    bool loaded() const { return m_loaded; }

    // The text of source in context, with %n filled in as Qt fills it in for count.
    QString operator()(const char* context, const char* source, int count = -1) const
    {
        QString text =
            m_language.isEmpty() ? QString::fromUtf8(source) : m_translator.translate(context, source, nullptr, count);
        if (text.isEmpty())
            return QStringLiteral("(no %1 translation of “%2”)").arg(m_language, QString::fromUtf8(source));
        return count < 0 ? text : text.replace(QLatin1String("%n"), QString::number(count));
    }

private:
    QString m_language;
    QTranslator m_translator;
    bool m_loaded = false;
};

class InLanguage : public ::testing::TestWithParam<LanguageRow> {
protected:
    TempDir m_dir;
};

TEST_P(InLanguage, TheWindowSpeaksItAndEveryTextFits)
{
    const LanguageRow& row = GetParam();
    const Wording words(QString::fromLatin1(row.language));
    ASSERT_TRUE(words.loaded()) << "no translation embedded for " << row.language;
    QStringList environment;
    for (const std::string& entry : row.environment)
        environment.append(QString::fromStdString(entry));
    const bool chinese = environment.join(QLatin1Char(' ')).contains(QLatin1String("zh_CN"));
    const bool japanese = environment.join(QLatin1Char(' ')).contains(QLatin1String("ja_JP"));
    // Measured in anything else, the text would seem to fit whatever its width.
    if (japanese) {
        ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) << "no Japanese font (fonts-noto-cjk)";
    }
    if (chinese) {
        ASSERT_FALSE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
            << "no Chinese font (fonts-noto-cjk)";
    }
    if (environment.join(QLatin1Char(' ')).contains(QLatin1String("zh_TW"))) {
        ASSERT_FALSE(QFontDatabase::families(QFontDatabase::TraditionalChinese).isEmpty())
            << "no Traditional Chinese font (fonts-noto-cjk)";
    }
    if (environment.join(QLatin1Char(' ')).contains(QLatin1String("ko_KR"))) {
        ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Korean).isEmpty()) << "no Korean font (fonts-noto-cjk)";
    }
    const QString first = QString::fromStdString(m_dir.write("Quarterly report.pdf", "%PDF-1.4"));
    const QString second = QString::fromStdString(m_dir.write("notes #2.txt", "notes"));
    const QString folder = QString::fromStdString((m_dir.path() / "Photos").string());
    std::filesystem::create_directory(folder.toStdString());

    AppProcess app(QStringLiteral(QUILLANE_SHARE_PROGRAM), {QStringLiteral("--"), first, second, folder}, environment);
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().err();
    const auto text = [&](const char* name) {
        return app.command(QStringLiteral("text ") + QLatin1String(name)).toStdString();
    };
    const auto window = [&](const char* source, int count = -1) { return words("Window", source, count); };
    // A right-to-left window sets each name in an isolate of its own, so its digits and Latin letters keep
    // their order.
    const bool rightToLeft = window("Your Quillane API key").isRightToLeft();
    const auto name = [&](const char* written) -> QString {
        const QString given = QString::fromUtf8(written);
        return rightToLeft ? QChar(0x2068) + given + QChar(0x2069) : given;
    };
    EXPECT_EQ(text("mainWindow"), window("Quillane — secure send").toStdString());
    EXPECT_EQ(text("keyCaption"), window("Your Quillane API key").toStdString());
    EXPECT_EQ(text("daysCaption"), window("Expires (days)").toStdString());
    // As the button holds it: "&&" for a literal "&".
    EXPECT_EQ(text("sendButton"),
              window("Upload & get secure link").replace(QLatin1Char('&'), QLatin1String("&&")).toStdString());
    EXPECT_EQ(text("dropLabel"),
              window("%n files ready — %1, …", 2).arg(name("Quarterly report.pdf")).toStdString());
    EXPECT_EQ(text("statusLabel"), window("“%1” is a folder: send the files in it, or an archive of it.")
                                       .arg(name("Photos"))
                                       .toStdString());
    EXPECT_EQ(app.command(QStringLiteral("cut")).toStdString(), "none") << "with two files";
    // Mirrored exactly where the language's captions are written right to left.
    EXPECT_EQ(app.command(QStringLiteral("direction")).toStdString(),
              rightToLeft ? "right-to-left" : "left-to-right");

    ASSERT_EQ(app.command(QStringLiteral("drop ") + second), QStringLiteral("dropped"));
    EXPECT_EQ(text("dropLabel"), window("1 file ready — %1").arg(name("notes #2.txt")).toStdString());
    EXPECT_EQ(app.command(QStringLiteral("cut")).toStdString(), "none") << "with one file";

    // Refused before any request: a key must never go to another machine over plain http.
    const std::string httpsRequired =
        words("Failure", "Use an https:// server address: the API key is never sent unencrypted.").toStdString();
    ASSERT_EQ(app.command(QStringLiteral("type keyField qk_language_key")), QStringLiteral("typed"));
    ASSERT_EQ(app.command(QStringLiteral("type serverField http://example.com")), QStringLiteral("typed"));
    ASSERT_EQ(app.command(QStringLiteral("click sendButton")), QStringLiteral("clicked"));
    std::string status;
    EXPECT_TRUE(waitFor([&] {
        status = text("statusLabel");
        return status == httpsRequired || !app.process().running();
    })) << status;
    ASSERT_EQ(app.command(QStringLiteral("close")), QStringLiteral("closing"));
    EXPECT_TRUE(app.process().waitForEnd(std::chrono::seconds(30)));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, InLanguage,
    ::testing::Values(
        // English, and the C locale even where LANGUAGE names another (as the C library's translations ignore
        // it there, though not under C.UTF-8): the texts as they are written.
        LanguageRow{"en_US", {"LC_ALL=en_US.UTF-8"}, ""},
        LanguageRow{"C_despite_LANGUAGE", {"LC_ALL=C", "LANGUAGE=de"}, ""},
        LanguageRow{"English_before_German_in_LANGUAGE", {"LANG=de_DE.UTF-8", "LC_ALL=", "LANGUAGE=en:de"}, ""},
        LanguageRow{"de", {"LC_ALL=de_DE.UTF-8"}, "de"},
        // The window speaks the language whatever the locale's character set (only the terminal falls back).
        LanguageRow{"de_outside_UTF8", {"LC_ALL=de_DE.ISO-8859-1"}, "de"},
        // A first language without a translation gives way to the next one that has it.
        LanguageRow{"untranslated_then_German_in_LANGUAGE", {"LANG=en_US.UTF-8", "LC_ALL=", "LANGUAGE=sv:de"}, "de"},
        LanguageRow{"fr", {"LC_ALL=fr_FR.UTF-8"}, "fr"}, LanguageRow{"es", {"LC_ALL=es_ES.UTF-8"}, "es"},
        LanguageRow{"it", {"LC_ALL=it_IT.UTF-8"}, "it"}, LanguageRow{"pt_BR", {"LC_ALL=pt_BR.UTF-8"}, "pt_BR"},
        LanguageRow{"nl", {"LC_ALL=nl_NL.UTF-8"}, "nl"}, LanguageRow{"pl", {"LC_ALL=pl_PL.UTF-8"}, "pl"},
        LanguageRow{"ja", {"LC_ALL=ja_JP.UTF-8"}, "ja"}, LanguageRow{"zh_CN", {"LC_ALL=zh_CN.UTF-8"}, "zh_CN"},
        LanguageRow{"ar", {"LC_ALL=ar_EG.UTF-8"}, "ar"}, LanguageRow{"he", {"LC_ALL=he_IL.UTF-8"}, "he"},
        LanguageRow{"ru", {"LC_ALL=ru_RU.UTF-8"}, "ru"}, LanguageRow{"uk", {"LC_ALL=uk_UA.UTF-8"}, "uk"},
        LanguageRow{"cs", {"LC_ALL=cs_CZ.UTF-8"}, "cs"}, LanguageRow{"tr", {"LC_ALL=tr_TR.UTF-8"}, "tr"},
        LanguageRow{"ko", {"LC_ALL=ko_KR.UTF-8"}, "ko"}, LanguageRow{"zh_TW", {"LC_ALL=zh_TW.UTF-8"}, "zh_TW"},
        LanguageRow{"LANGUAGE_before_LANG", {"LANG=it_IT.UTF-8", "LC_ALL=", "LANGUAGE=pt_BR:it"}, "pt_BR"}),
    [](const ::testing::TestParamInfo<LanguageRow>& row) { return std::string(row.param.name); });

// Mirrored by its own language: Qt's translations would say so too, but a system may lack them (they are only
// recommended). The program runs from a copy beside a qt.conf that puts them in an empty folder.
TEST(RightToLeftWindow, IsMirroredWithoutQtsOwnTranslations)
{
    const TempDir dir;
    const std::filesystem::path program = dir.path() / "quillane-share";
    std::filesystem::copy_file(QUILLANE_SHARE_PROGRAM, program);
    std::filesystem::create_directory(dir.path() / "none");
    std::ofstream(dir.path() / "qt.conf")
        << "[Paths]\nPlugins=" << QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()
        << "\nTranslations=" << (dir.path() / "none").string() << "\n";

    AppProcess app(QString::fromStdString(program.string()), {}, {QStringLiteral("LC_ALL=he_IL.UTF-8")});
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().err();
    EXPECT_EQ(app.command(QStringLiteral("text sendButton")).toStdString(), "העלאה וקבלת קישור מאובטח");
    EXPECT_EQ(app.command(QStringLiteral("direction")).toStdString(), "right-to-left");
    ASSERT_EQ(app.command(QStringLiteral("close")), QStringLiteral("closing"));
    EXPECT_TRUE(app.process().waitForEnd(std::chrono::seconds(30)));
}

} // namespace
} // namespace quillane
