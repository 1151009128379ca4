// quillane-share: its arguments become the window's pending files as a drop's do, what was left out is
// on the status line, and the real program sends the files it was given.
#include "settings/brand.h"
#include "share/share.h"
#include "ui/appdelegate.h"
#include "ui/appprocess.h"
#include "ui/elidedlabel.h"
#include "ui/fileselection.h"
#include "ui/mainwindowcontroller.h"
#include "ui/sendfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSysInfo>
#include <QUrl>
#include <QWidget>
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

// Without a display: what ends before the window must not need one.
Finished runWithoutDisplay(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUILLANE_SHARE_PROGRAM), arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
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
        return status == QStringLiteral("Done. Your secure link:") || app.process().state() == QProcess::NotRunning;
    })) << status.toStdString();
    return app.command(QStringLiteral("text resultField"));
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
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().readAllStandardError().toStdString();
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
    ASSERT_TRUE(app.process().waitForFinished(30000)) << "closing the window did not end the program";
    EXPECT_EQ(app.process().exitStatus(), QProcess::NormalExit);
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
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().readAllStandardError().toStdString();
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
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().readAllStandardError().toStdString();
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
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().readAllStandardError().toStdString();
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
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().readAllStandardError().toStdString();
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
    std::string title;
    std::string keyCaption;
    std::string daysCaption;
    std::string sendButton; // as the button holds it, "&&" for a literal "&"
    std::string twoFiles;
    std::string oneFile;
    std::string folderLeftOut;
    std::string httpsRequired;
};

void PrintTo(const LanguageRow& row, std::ostream* out)
{
    *out << row.name;
}

// The texts as they are written.
LanguageRow inEnglish(const char* name, std::vector<std::string> environment)
{
    return {name,
            std::move(environment),
            "Quillane — secure send",
            "Your Quillane API key",
            "Expires (days)",
            "Upload && get secure link",
            "2 files ready — Quarterly report.pdf, …",
            "1 file ready — notes #2.txt",
            photosLine,
            "Use an https:// server address: the API key is never sent unencrypted."};
}

LanguageRow inGerman(const char* name, std::vector<std::string> environment)
{
    return {name,
            std::move(environment),
            "Quillane – sicher senden",
            "Ihr Quillane-API-Schlüssel",
            "Ablauf (Tage)",
            "Hochladen && sicheren Link erhalten",
            "2 Dateien bereit – Quarterly report.pdf, …",
            "1 Datei bereit – notes #2.txt",
            "„Photos“ ist ein Ordner: Senden Sie die Dateien darin oder ein Archiv davon.",
            "Verwenden Sie eine https://-Serveradresse: Der API-Schlüssel wird nie unverschlüsselt gesendet."};
}

class InLanguage : public ::testing::TestWithParam<LanguageRow> {
protected:
    TempDir m_dir;
};

TEST_P(InLanguage, TheWindowSpeaksItAndEveryTextFits)
{
    const LanguageRow& row = GetParam();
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
    const QString first = QString::fromStdString(m_dir.write("Quarterly report.pdf", "%PDF-1.4"));
    const QString second = QString::fromStdString(m_dir.write("notes #2.txt", "notes"));
    const QString folder = QString::fromStdString((m_dir.path() / "Photos").string());
    std::filesystem::create_directory(folder.toStdString());

    AppProcess app(QStringLiteral(QUILLANE_SHARE_PROGRAM), {QStringLiteral("--"), first, second, folder}, environment);
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().readAllStandardError().toStdString();
    const auto text = [&](const char* name) {
        return app.command(QStringLiteral("text ") + QLatin1String(name)).toStdString();
    };
    EXPECT_EQ(text("mainWindow"), row.title);
    EXPECT_EQ(text("keyCaption"), row.keyCaption);
    EXPECT_EQ(text("daysCaption"), row.daysCaption);
    EXPECT_EQ(text("sendButton"), row.sendButton);
    EXPECT_EQ(text("dropLabel"), row.twoFiles);
    EXPECT_EQ(text("statusLabel"), row.folderLeftOut);
    EXPECT_EQ(app.command(QStringLiteral("cut")).toStdString(), "none") << "with two files";
    // Mirrored exactly where the language's captions are written right to left.
    EXPECT_EQ(app.command(QStringLiteral("direction")).toStdString(),
              QString::fromStdString(row.keyCaption).isRightToLeft() ? "right-to-left" : "left-to-right");

    ASSERT_EQ(app.command(QStringLiteral("drop ") + second), QStringLiteral("dropped"));
    EXPECT_EQ(text("dropLabel"), row.oneFile);
    EXPECT_EQ(app.command(QStringLiteral("cut")).toStdString(), "none") << "with one file";

    // Refused before any request: a key must never go to another machine over plain http.
    ASSERT_EQ(app.command(QStringLiteral("type keyField qk_language_key")), QStringLiteral("typed"));
    ASSERT_EQ(app.command(QStringLiteral("type serverField http://example.com")), QStringLiteral("typed"));
    ASSERT_EQ(app.command(QStringLiteral("click sendButton")), QStringLiteral("clicked"));
    std::string status;
    EXPECT_TRUE(waitFor([&] {
        status = text("statusLabel");
        return status == row.httpsRequired || app.process().state() == QProcess::NotRunning;
    })) << status;
    ASSERT_EQ(app.command(QStringLiteral("close")), QStringLiteral("closing"));
    EXPECT_TRUE(app.process().waitForFinished(30000));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, InLanguage,
    ::testing::Values(
        // English, and the C locale even where LANGUAGE names another (as the C library's translations ignore
        // it there, though not under C.UTF-8): the texts as they are written.
        inEnglish("en_US", {"LC_ALL=en_US.UTF-8"}), inEnglish("C_despite_LANGUAGE", {"LC_ALL=C", "LANGUAGE=de"}),
        inEnglish("English_before_German_in_LANGUAGE", {"LANG=de_DE.UTF-8", "LC_ALL=", "LANGUAGE=en:de"}),
        inGerman("de", {"LC_ALL=de_DE.UTF-8"}),
        // The window speaks the language whatever the locale's character set (only the terminal falls back).
        inGerman("de_outside_UTF8", {"LC_ALL=de_DE.ISO-8859-1"}),
        // A first language without a translation gives way to the next one that has it.
        inGerman("untranslated_then_German_in_LANGUAGE", {"LANG=en_US.UTF-8", "LC_ALL=", "LANGUAGE=sv:de"}),
        LanguageRow{
            "fr",
            {"LC_ALL=fr_FR.UTF-8"},
            "Quillane – envoi sécurisé",
            "Votre clé API Quillane",
            "Expiration (jours)",
            "Envoyer et obtenir un lien sécurisé",
            "2 fichiers prêts – Quarterly report.pdf, …",
            "1 fichier prêt – notes #2.txt",
            "«\u202FPhotos\u202F» est un dossier\u00A0: envoyez les fichiers qu’il contient, ou une archive de "
            "celui-ci.",
            "Utilisez une adresse de serveur en https://\u00A0: la clé API n’est jamais envoyée sans chiffrement.",
        },
        LanguageRow{
            "es",
            {"LC_ALL=es_ES.UTF-8"},
            "Quillane — envío seguro",
            "Tu clave de API de Quillane",
            "Caduca (días)",
            "Subir y obtener enlace seguro",
            "2 archivos listos — Quarterly report.pdf, …",
            "1 archivo listo — notes #2.txt",
            "«Photos» es una carpeta: envía los archivos que contiene o un archivo comprimido de ella.",
            "Usa una dirección https:// para el servidor: la clave de API nunca se envía sin cifrar.",
        },
        LanguageRow{
            "it",
            {"LC_ALL=it_IT.UTF-8"},
            "Quillane – invio sicuro",
            "La tua chiave API Quillane",
            "Scadenza (giorni)",
            "Carica e ottieni un link sicuro",
            "2 file pronti – Quarterly report.pdf, …",
            "1 file pronto – notes #2.txt",
            "«Photos» è una cartella: invia i file che contiene o un suo archivio.",
            "Usa un indirizzo https:// per il server: la chiave API non viene mai inviata senza cifratura.",
        },
        LanguageRow{
            "pt_BR",
            {"LC_ALL=pt_BR.UTF-8"},
            "Quillane — envio seguro",
            "Sua chave de API do Quillane",
            "Expira em (dias)",
            "Enviar e obter link seguro",
            "2 arquivos prontos — Quarterly report.pdf, …",
            "1 arquivo pronto — notes #2.txt",
            "“Photos” é uma pasta: envie os arquivos que ela contém ou um arquivo compactado dela.",
            "Use um endereço https:// para o servidor: a chave de API nunca é enviada sem criptografia.",
        },
        LanguageRow{
            "nl",
            {"LC_ALL=nl_NL.UTF-8"},
            "Quillane – veilig versturen",
            "Je Quillane-API-sleutel",
            "Verloopt (dagen)",
            "Uploaden en veilige link krijgen",
            "2 bestanden klaar – Quarterly report.pdf, …",
            "1 bestand klaar – notes #2.txt",
            "“Photos” is een map: verstuur de bestanden erin, of een archief ervan.",
            "Gebruik een https://-serveradres: de API-sleutel wordt nooit onversleuteld verstuurd.",
        },
        LanguageRow{
            "pl",
            {"LC_ALL=pl_PL.UTF-8"},
            "Quillane – bezpieczne wysyłanie",
            "Twój klucz API Quillane",
            "Ważność (dni)",
            "Prześlij i uzyskaj bezpieczny link",
            "2 pliki gotowe – Quarterly report.pdf, …",
            "1 plik gotowy – notes #2.txt",
            "„Photos” to folder: wyślij pliki, które zawiera, albo jego archiwum.",
            "Użyj adresu https:// dla serwera: klucz API nigdy nie jest wysyłany bez szyfrowania.",
        },
        LanguageRow{
            "ja",
            {"LC_ALL=ja_JP.UTF-8"},
            "Quillane — 安全な送信",
            "Quillane の API キー",
            "有効期限（日）",
            "アップロードして安全なリンクを取得",
            "2 個のファイルの準備完了：Quarterly report.pdf ほか",
            "1 個のファイルの準備完了：notes #2.txt",
            "「Photos」はフォルダーです。中のファイルか、フォルダーのアーカイブを送信してください。",
            "https:// のサーバーアドレスを使用してください。API キーが暗号化されずに送信されることはありません。",
        },
        LanguageRow{
            "zh_CN",
            {"LC_ALL=zh_CN.UTF-8"},
            "Quillane — 安全发送",
            "您的 Quillane API 密钥",
            "有效期（天）",
            "上传并获取安全链接",
            "已准备 2 个文件：Quarterly report.pdf 等",
            "已准备 1 个文件：notes #2.txt",
            "“Photos”是文件夹：请发送其中的文件，或将其打包后发送。",
            "请使用 https:// 服务器地址：API 密钥绝不会以未加密的方式发送。",
        },
        // Right to left: each name stands in an isolate of its own, so that it reads in its own order.
        LanguageRow{
            "ar",
            {"LC_ALL=ar_EG.UTF-8"},
            "Quillane — إرسال آمن",
            "مفتاح API الخاص بـQuillane",
            "الصلاحية (أيام)",
            "ارفع واحصل على وصلة آمنة",
            "2 ملفان جاهزان — \u2068Quarterly report.pdf\u2069، …",
            "ملف واحد جاهز — \u2068notes #2.txt\u2069",
            "”\u2068Photos\u2069“ مجلد: أرسل الملفات التي فيه، أو أرشيفًا له.",
            "استخدم عنوان HTTPS للخادوم: لا يُرسَل مفتاح API دون تشفير أبدًا.",
        },
        LanguageRow{
            "he",
            {"LC_ALL=he_IL.UTF-8"},
            "Quillane — שליחה מאובטחת",
            "מפתח ה־API של Quillane",
            "תפוגה (ימים)",
            "העלאה וקבלת קישור מאובטח",
            "2 קבצים מוכנים — \u2068Quarterly report.pdf\u2069, …",
            "קובץ אחד מוכן — \u2068notes #2.txt\u2069",
            "„\u2068Photos\u2069” היא תיקייה: יש לשלוח את הקבצים שבה, או ארכיון שלה.",
            "יש להשתמש בכתובת HTTPS לשרת: מפתח ה־API לעולם אינו נשלח ללא הצפנה.",
        },
        LanguageRow{
            "ru",
            {"LC_ALL=ru_RU.UTF-8"},
            "Quillane — безопасная отправка",
            "Ключ API Quillane",
            "Срок (дней)",
            "Загрузить и получить защищённую ссылку",
            "2 файла готовы — Quarterly report.pdf, …",
            "1 файл готов — notes #2.txt",
            "«Photos» — папка: отправьте файлы из неё или её архив.",
            "Нужен адрес сервера https://: ключ API никогда не передаётся без шифрования.",
        },
        LanguageRow{
            "uk",
            {"LC_ALL=uk_UA.UTF-8"},
            "Quillane — безпечне надсилання",
            "Ключ API Quillane",
            "Строк (днів)",
            "Вивантажити й отримати захищене посилання",
            "2 файли готові — Quarterly report.pdf, …",
            "1 файл готовий — notes #2.txt",
            "«Photos» — тека: надішліть файли з неї або її архів.",
            "Потрібна адреса https://: ключ API ніколи не надсилається без шифрування.",
        },
        LanguageRow{
            "LANGUAGE_before_LANG",
            {"LANG=it_IT.UTF-8", "LC_ALL=", "LANGUAGE=pt_BR:it"},
            "Quillane — envio seguro",
            "Sua chave de API do Quillane",
            "Expira em (dias)",
            "Enviar e obter link seguro",
            "2 arquivos prontos — Quarterly report.pdf, …",
            "1 arquivo pronto — notes #2.txt",
            "“Photos” é uma pasta: envie os arquivos que ela contém ou um arquivo compactado dela.",
            "Use um endereço https:// para o servidor: a chave de API nunca é enviada sem criptografia.",
        }),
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
    ASSERT_EQ(app.nextLine(), QStringLiteral("ready")) << app.process().readAllStandardError().toStdString();
    EXPECT_EQ(app.command(QStringLiteral("text sendButton")).toStdString(), "העלאה וקבלת קישור מאובטח");
    EXPECT_EQ(app.command(QStringLiteral("direction")).toStdString(), "right-to-left");
    ASSERT_EQ(app.command(QStringLiteral("close")), QStringLiteral("closing"));
    EXPECT_TRUE(app.process().waitForFinished(30000));
}

} // namespace
} // namespace quillane
