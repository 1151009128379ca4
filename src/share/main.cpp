// quillane-share FILE...: the Quillane window with the files already pending, as if dropped on it; what a
// file manager's "Send with Quillane" starts.
#include "settings/brand.h"
#include "share/share.h"
#include "ui/appdelegate.h"

#include <QFile>
#include <cstdio>

namespace {

constexpr const char* programName = "quillane-share";

const char* const help = R"(Usage: quillane-share [FILE]...
Opens the Quillane window with the files ready to send, as if they had been dropped on it. Check the key,
the recipients, the password and the expiry, then press the button as usual.

Each FILE is a path or a file:// address, as file managers pass them. Folders, files that are not there and
other addresses are left out, and the window says so.

Options:
  -h, --help  Show this help and exit
  --version   Show the version and exit
  --          Take every argument after it as a file
)";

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
            files.append(QFile::decodeName(argument));
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            std::fputs(help, stdout);
            return 0;
        } else if (argument == "--version") {
            std::printf("%s %s\n", programName, quillane::Brand::version);
            return 0;
        } else {
            std::fprintf(stderr, "%s: unknown option \u201C%s\u201D\nRun \u201C%s --help\u201D for the options.\n",
                         programName, printable(argv[i]).constData(), programName);
            return 2;
        }
    }

    return quillane::runWindowProgram(
        argv, [&](quillane::AppDelegate& delegate) { quillane::share::openWindow(delegate, files); });
}
