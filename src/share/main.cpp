// quillane-share FILE...: the Quillane window with the files already pending, as if dropped on it; what a
// file manager's "Send with Quillane" starts.
#include "frontend/sendrules.h"
#include "frontend/terminaltext.h"
#include "frontend/translations.h"
#include "settings/brand.h"
#include "share/share.h"
#include "ui/appdelegate.h"
#include "ui/nativepath.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <unistd.h>

namespace {

constexpr const char* programName = "quillane-share";

using quillane::frontend::Command;

//: quillane-share --help. Its first line stands alone; the command joins the lines of each paragraph and breaks
//: them again for the terminal: keep the lines within about 110 columns (a Chinese or Japanese character takes
//: two), the options in their column, the blank lines and the final line break.
const char* const help = QT_TRANSLATE_NOOP("Command", R"(Usage: quillane-share [FILE]...
Opens the Quillane window with the files ready to send, as if they had been dropped on it. Check the key,
the recipients, the password and the expiry, then press the button as usual.

Each FILE is a path or a file:// address, as file managers pass them. Folders, files that are not there or
cannot be read, and other addresses are left out, and the window says so.

Options:
  -h, --help          Show this help and exit
  --version           Show the version and exit
  --files0-from=FILE  Take the files named in FILE too, each name ended by a NUL byte (- for standard input)
  --                  Take every argument after it as a file
)");

// The help laid out for the terminal it is shown on (80 columns in a file or a pipe), its synopsis a line of its
// own.
QString helpForTheTerminal()
{
    const QString written = Command::tr(help);
    const qsizetype synopsisEnd = written.indexOf(u'\n') + 1;
    return written.left(synopsisEnd) +
           quillane::frontend::laidOutHelp(written.mid(synopsisEnd), quillane::frontend::terminalWidth(STDOUT_FILENO));
}

// An option as typed, with control characters shown as '?', so that it cannot act on the terminal.
QByteArray printable(const char* argument)
{
    QString text = QString::fromLocal8Bit(argument);
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char('?');
    }
    return text.toLocal8Bit();
}

// What the program says on the terminal before any window exists, in the user's language: an application
// of QtCore alone, for just that long, so that neither --help nor a mistyped option needs a display.
void say(std::FILE* stream, const std::function<QString()>& message, char** argv)
{
    int qtArgc = 1;
    QCoreApplication qt(qtArgc, argv);
    quillane::frontend::installTranslations(quillane::frontend::Shown::OnTerminal);
    std::fputs(message().toUtf8().constData(), stream);
}

// The names in the file at path ("-": standard input), each ended by a NUL byte (the last may lack it), as the
// system spells them: what a file manager hands over for a selection too large for a command line.
std::optional<QStringList> namesFrom(const char* path)
{
    const bool standardInput = std::string_view(path) == "-";
    std::FILE* file = standardInput ? stdin : std::fopen(path, "rb");
    if (!file)
        return std::nullopt;
    QByteArray bytes;
    char buffer[65536];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, file))
        bytes.append(buffer, static_cast<qsizetype>(got));
    const bool failed = std::ferror(file) != 0;
    if (!standardInput)
        std::fclose(file);
    if (failed)
        return std::nullopt;
    QStringList names;
    for (const QByteArray& name : bytes.split('\0')) {
        if (!name.isEmpty())
            names.append(quillane::pathFromNative(name));
    }
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    // Read before the application exists: --help and --version need no display, and a file is never read
    // as one of Qt's options.
    QStringList files;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (optionsEnded || !argument.startsWith('-') || argument == "-") {
            files.append(quillane::pathFromNative(argument)); // its bytes: a name need not be UTF-8
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            say(
                stdout, [] { return helpForTheTerminal(); }, argv);
            return 0;
        } else if (argument == "--files0-from" || argument.startsWith("--files0-from=")) {
            const char* from = argument == "--files0-from" ? (i + 1 < argc ? argv[++i] : nullptr)
                                                            : argv[i] + std::strlen("--files0-from=");
            const std::optional<QStringList> names = from ? namesFrom(from) : std::nullopt;
            const int error = errno;
            if (!names) {
                const QString shown = QString::fromLocal8Bit(printable(from ? from : ""));
                say(
                    stderr,
                    [&]() -> QString {
                        return QString::fromUtf8(programName) + QStringLiteral(": ") +
                               (from ? Command::tr("Could not read the files to send from “%1”: %2")
                                           .arg(shown, QString::fromLocal8Bit(std::strerror(error)))
                                     : Command::tr("--files0-from needs a file (- for standard input).")) +
                               QLatin1Char('\n');
                    },
                    argv);
                return 2;
            }
            files.append(*names);
        } else if (argument == "--version") {
            std::printf("%s %s\n", programName, quillane::Brand::version);
            return 0;
        } else {
            const QString option = QString::fromLocal8Bit(printable(argv[i]));
            say(
                stderr,
                [&]() -> QString {
                    return QString::fromUtf8(programName) + QStringLiteral(": ") +
                           Command::tr("unknown option “%1”").arg(option) + QLatin1Char('\n') +
                           quillane::frontend::runForHelp(programName) + QLatin1Char('\n');
                },
                argv);
            return 2;
        }
    }

    return quillane::runWindowProgram(
        argv, [&](quillane::AppDelegate& delegate) { quillane::share::openWindow(delegate, files); });
}
