// quillane-send: sends files from the command line and prints the secure link.
#include "cli/progress.h"
#include "cli/terminal.h"
#include "client/errors.h"
#include "client/networking.h"
#include "client/processprotection.h"
#include "client/quillaneclient.h"
#include "frontend/sendrules.h"
#include "frontend/terminaltext.h"
#include "frontend/translations.h"
#include "settings/brand.h"
#include "settings/store.h"

#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUtf8StringView>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using namespace quillane;
using frontend::Command;

constexpr const char* programName = "quillane-send";

// The exit codes, as --help, the man page and the README list them.
enum ExitCode : int {
    sent = 0,
    serviceFailed = 1,
    usage = 2,
    fileFailed = 3,
    keyFailed = 4,
    interrupted = 130,
};

// Why there is no key: each case sends the user to a different remedy.
QString noKeySentence(KeyProblem problem)
{
    switch (problem) {
    case KeyProblem::Locked:
        return Command::tr("The keychain that keeps the API key is locked: unlock it (logging in again does), or "
                           "set QUILLANE_API_KEY.");
    case KeyProblem::NoAnswer:
        return Command::tr("The keychain did not answer in time: try again, or set QUILLANE_API_KEY.");
    case KeyProblem::NoKeychain:
        return Command::tr("No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME "
                           "Keyring or KWallet) and enter the key once in the Quillane window.");
    case KeyProblem::Unreadable:
        return Command::tr("The API key in the keychain could not be read: enter it again in the Quillane window, "
                           "or set QUILLANE_API_KEY.");
    case KeyProblem::None:
    case KeyProblem::NotStored:
        break;
    }
    return Command::tr("No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.");
}

//: The end of quillane-send --help. The command joins the lines of each paragraph and of each exit code and
//: breaks them again for the terminal: keep the lines within about 110 columns (a Chinese or Japanese character
//: takes two), the exit codes in their column, their further lines where their text starts, the blank lines and
//: the final line break.
const char* const helpFooter = QT_TRANSLATE_NOOP(
    "Command",
    R"(The link goes to standard output, progress to standard error: one line redrawn in place on a terminal,
a plain line per file and phase elsewhere (a file, a pipe, TERM=dumb), none with --quiet.

The API key comes from the environment variable QUILLANE_API_KEY when it is set and not empty, else from the
keychain entry that the Quillane window keeps. No option takes the key.

Exit codes:
  0    sent
  1    the service or the connection failed
  2    usage: an unknown option, no file given, a days value that is not a whole number, a bad server address,
       a password asked for that is empty, not UTF-8 or over 64 KiB
  3    a file could not be read, was not a regular file, or changed while it was being sent; or every file
       was empty ("No files to send.")
  4    no API key (none stored, or the keychain locked, not answering or not running), or the key was refused
  130  interrupted (Ctrl-C, SIGTERM or SIGHUP); once the transfer request is out, a first stop waits
       for its link, which is then printed (exit 0)
)");

struct Options {
    std::string to;
    std::string days = std::to_string(frontend::defaultExpiryDays);
    std::string server;
    std::string subject;
    bool askPassword = false;
    std::string passwordFile;
    bool quiet = false;
    bool json = false;
    std::vector<std::string> files;
};

// With --json a failure also goes to standard output, as {"error": message, "exit_code": code}, so that a
// script that reads it learns why.
bool failuresAsJson = false;

// Messages quote outside text (a service's own words, file names), which must not reach a terminal as
// escape sequences that retitle it, set its clipboard or clear it. after follows on standard error only.
int fail(int code, const std::string& message, const std::string& after = {})
{
    const std::string shown = cli::printable(message);
    std::fprintf(stderr, "%s: %s\n", programName, cli::inLocaleCharset(shown + after).c_str());
    if (failuresAsJson) {
        const QJsonObject failure{{QStringLiteral("error"), QString::fromStdString(shown)},
                                  {QStringLiteral("exit_code"), code}};
        std::printf("%s\n", QJsonDocument(failure).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
    }
    return code;
}

std::string sentenceOf(const QuillaneError& error)
{
    return frontend::sentenceOf(error).toStdString();
}

// A server given as a bare host name is no web address: the message says what it lacks.
QString serverAddressSentence(const ServerAddressError& error, const std::string& server)
{
    if (error.kind() != ErrorKind::InvalidServer || server.empty() || server.find("://") != std::string::npos ||
        server.find_first_of(" /") != std::string::npos)
        return frontend::sentenceOf(error);
    return Command::tr("The server address is not a valid web address: add https:// to it (https://%1).")
        .arg(QString::fromStdString(server));
}

// The service's own words, as the window shows them: a blank message still says that the send failed,
// and one too long to read is cut, so that a service cannot fill the terminal. Give it the message with the
// key already hidden: a cut through a key would leave its first part for no mask to find.
std::string serviceMessage(const std::string& message)
{
    const QString text = QString::fromStdString(message);
    if (frontend::showsNothing(text))
        return frontend::blankFailure().toStdString();
    return frontend::cutLongMessage(text).toStdString();
}

QString notWholeDays(const std::string& text)
{
    return Command::tr("--days takes a whole number of days, not “%1”.").arg(QString::fromStdString(text));
}

// A whole number as the window reads one (frontend::wholeDays). Anything else is a usage error, never a
// silent default.
std::int64_t wholeDays(const std::string& text)
{
    const std::optional<std::int64_t> days = frontend::wholeDays(QString::fromStdString(text));
    if (!days)
        throw cli::UsageError(notWholeDays(cli::printable(text)).toStdString());
    return *days;
}

// C0 and C1 controls and DEL: a NUL, a tab or an escape sequence no one types into a download page.
bool holdsControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

std::string jsonSummary(const std::string& link, const QuillaneClient::Summary& summary)
{
    QJsonArray files;
    for (const QuillaneClient::FileManifest& file : summary.files) {
        files.append(QJsonObject{{QStringLiteral("name"), QString::fromStdString(file.name())},
                                 {QStringLiteral("size"), static_cast<qint64>(file.size())},
                                 {QStringLiteral("chunks"), static_cast<qint64>(file.chunkCount())}});
    }
    const QJsonObject result{{QStringLiteral("url"), QString::fromStdString(link)},
                             {QStringLiteral("files"), files},
                             {QStringLiteral("bytes_uploaded"), static_cast<qint64>(summary.bytesUploaded)},
                             {QStringLiteral("bytes_held"), static_cast<qint64>(summary.bytesHeld)}};
    return QJsonDocument(result).toJson(QJsonDocument::Compact).toStdString();
}

// A mistyped command line as CLI11 found it. Its own words are English: in another language the command says
// the common mistakes in words of its own, found from what CLI11 parsed, and frames the rest.
QString usageSentence(const CLI::ParseError& error, const CLI::App& app, int argc, char** argv)
{
    if (!frontend::translationInstalled())
        return QString::fromStdString(error.what());
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        // The only positional, FILE, takes every other word: what is left over is an option CLI11 does not know.
        const std::vector<std::string> unknown = app.remaining();
        if (unknown.size() == 1)
            return Command::tr("unknown option “%1”").arg(QString::fromStdString(unknown.front()));
        if (!unknown.empty()) {
            QStringList options;
            for (const std::string& option : unknown)
                options.append(QString::fromStdString(option));
            //: %1: the options as typed, each after a space.
            return Command::tr("unknown options: %1").arg(options.join(QLatin1Char(' ')));
        }
    }
    if (dynamic_cast<const CLI::RequiredError*>(&error) && app.get_option("FILE")->count() == 0)
        //: After "quillane-send: ", as "unknown option “%1”" is; no FILE was given.
        return Command::tr("no file given");
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        // An option that takes a value, given last: nothing was left to be its value.
        const std::string last = argc > 1 ? argv[argc - 1] : "";
        if (const CLI::Option* option = app.get_option_no_throw(last); option && option->get_type_size() > 0)
            //: %1: the option as typed (-d, --days).
            return Command::tr("option “%1” needs a value").arg(QString::fromStdString(last));
        for (const CLI::Option* option : app.get_options()) {
            if (!option->get_positional() && option->get_type_size() > 0 && option->count() > 1)
                //: %1: the option's long name (--days), given twice or more.
                return Command::tr("option “%1” may be given only once")
                    .arg(QString::fromStdString(option->get_name()));
        }
    }
    //: %1: CLI11's own description of the mistake, in English.
    return Command::tr("invalid command line: %1").arg(QString::fromStdString(error.what()));
}

// Qt and the keychain library speak to programmers; the command says what went wrong in its own words.
void dropQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

// Text for CLI11, which takes UTF-8.
std::string text(const QString& translated)
{
    return translated.toStdString();
}

// Where --help starts an option's description, as CLI11 pads the names to it.
constexpr int descriptionColumn = 30;

int run(int argc, char** argv)
{
    // First, so that --help and the usage errors speak the user's language too. Store reaches the
    // keychain through Qt's event loop; only QtCore is linked.
    int qtArgc = 1;
    QCoreApplication qt(qtArgc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf8(Brand::appName));
    QCoreApplication::setOrganizationName(QString::fromUtf8(Brand::organization));
    frontend::installTranslations(frontend::Shown::OnTerminal);

    Options options;
    // --help in lines that fit the terminal it is shown on (80 columns in a file or a pipe): CLI11 writes each text
    // as it is given, and indents the lines of a description.
    const int width = frontend::terminalWidth(STDOUT_FILENO);
    const auto described = [width](const QString& description) {
        return text(frontend::brokenFromColumn(description, descriptionColumn, width));
    };
    CLI::App app(
        text(frontend::brokenFromColumn(Command::tr("Sends files securely and prints the secure link."), 0, width)),
        programName);
    app.get_formatter()->column_width(descriptionColumn);
    // The headings CLI11 lets a program name; it adds the colon. The synopsis' OPTIONS and the metavariables
    // stay as the man page writes them.
    app.get_formatter()->label("Usage", text(Command::tr("Usage")));
    app.get_formatter()->label("Positionals", text(Command::tr("Positionals")));
    app.option_defaults()->group(text(Command::tr("Options")));
    app.set_help_flag("-h,--help", described(Command::tr("Show this help and exit")));
    app.set_version_flag("--version", std::string(programName) + " " + Brand::version,
                         described(Command::tr("Show the version and exit")));
    app.add_option("-t,--to", options.to, described(Command::tr("E-mail recipients, separated by commas")))
        ->option_text("EMAILS");
    app.add_option("-d,--days", options.days,
                   described(Command::tr("Days until the transfer expires (default %1; 0 or less: no expiry)")
                                 .arg(frontend::defaultExpiryDays)))
        ->option_text("N");
    app.add_option("-s,--server", options.server,
                   described(Command::tr("The service's address (default: the window's server, else %1)")
                                 .arg(QString::fromLatin1(Brand::defaultServer))))
        ->option_text("URL");
    app.add_option("--subject", options.subject, described(Command::tr("A subject for the transfer")))
        ->option_text("TEXT");
    app.add_flag("-p,--password", options.askPassword,
                 described(Command::tr("Ask for a download password on the terminal, twice")));
    app.add_option(
           "--password-file", options.passwordFile,
           described(Command::tr("Take the download password from the first line of FILE (- for standard input; "
                                 "a pipe will do)")))
        ->option_text("FILE");
    app.add_flag("-q,--quiet", options.quiet, described(Command::tr("Show no progress")));
    //: url, files, name, size, chunks, bytes_uploaded, bytes_held, error and exit_code are the JSON keys.
    app.add_flag("--json", options.json,
                 described(Command::tr("Print one JSON object instead of the link: url, files (name, size, chunks), "
                                       "bytes_uploaded, bytes_held; on a failure, error and exit_code")));
    app.add_option("FILE", options.files, described(Command::tr("The files to send")))->required()->option_text(" ");
    // Laid out only when the help is shown: a send never shows it.
    app.footer([width] { return text(frontend::laidOutHelp(Command::tr(helpFooter), width)); });
    // Known before the options are read, so that a usage error is told in JSON too.
    for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i)
        failuresAsJson = failuresAsJson || std::string_view(argv[i]) == "--json";
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0)
            return app.exit(error); // --help, --version: standard output
        return fail(usage, text(usageSentence(error, app, argc, argv)), "\n" + text(frontend::runForHelp(programName)));
    }

    std::string key;
    std::string server;
    bool transferRequested = false;
    try {
        const std::int64_t days = wholeDays(options.days);
        if (options.askPassword && !options.passwordFile.empty())
            throw cli::UsageError(text(Command::tr("Give --password or --password-file, not both.")));
        std::stop_source stop;
        cli::SignalWatcher watcher(stop);
        for (const std::string& path : options.files)
            cli::checkReadableFile(path);

        std::string password;
        if (options.askPassword || !options.passwordFile.empty()) {
            std::optional<std::string> given =
                options.askPassword ? cli::askPassword(watcher) : cli::readPasswordFile(options.passwordFile, watcher);
            if (!given)
                return fail(interrupted, sentenceOf(CancelledError()));
            // A Windows editor's byte-order mark is no part of the password.
            if (!options.passwordFile.empty() && given->starts_with("\xEF\xBB\xBF"))
                given->erase(0, 3);
            // Asked for and not given: sending the files unprotected would be the wrong answer.
            if (given->empty())
                throw cli::UsageError(text(Command::tr("The password is empty.")));
            if (!QUtf8StringView(*given).isValidUtf8())
                throw cli::UsageError(text(Command::tr("The password is not valid UTF-8.")));
            if (holdsControlCharacter(QString::fromStdString(*given)))
                throw cli::UsageError(
                    text(Command::tr("The password holds a control character, which cannot be typed to download "
                                     "the files.")));
            password = std::move(*given);
        }

        const char* fromEnvironment = std::getenv("QUILLANE_API_KEY");
        KeyRead stored;
        if (fromEnvironment && *fromEnvironment) {
            key = fromEnvironment;
        } else {
            // The keychain may take seconds to answer, and nothing cuts that wait short; nothing has been sent
            // yet, so a stop meanwhile ends the command at once.
            const cli::SignalWatcher::EndingAtOnce endingAtOnce(watcher, [] {
                fail(interrupted, sentenceOf(CancelledError()));
                std::fflush(nullptr);
                std::_Exit(interrupted);
            });
            stored = SystemSettings().readApiKey();
            key = stored.key.toStdString();
        }
        if (stop.stop_requested())
            return fail(interrupted, sentenceOf(CancelledError()));
        if (key.empty())
            return fail(keyFailed, text(noKeySentence(stored.problem)));
        server = options.server.empty() ? SystemSettings().server().toStdString()
                                        : QString::fromStdString(options.server).trimmed().toStdString();
        const std::string recipients = QString::fromStdString(options.to).trimmed().toStdString();

        const char* terminal = std::getenv("TERM");
        // A terminal that cannot move its cursor (TERM=dumb, an editor's shell) gets plain lines too.
        const bool redraws = ::isatty(STDERR_FILENO) && terminal && *terminal && std::string_view(terminal) != "dumb";
        const auto mode = options.quiet ? cli::ProgressDisplay::Mode::Silent
                          : redraws     ? cli::ProgressDisplay::Mode::Terminal
                                        : cli::ProgressDisplay::Mode::Lines;
        std::vector<std::int64_t> sizes;
        for (const std::string& path : options.files) {
            std::error_code unknown;
            const std::uintmax_t size = std::filesystem::file_size(path, unknown);
            sizes.push_back(unknown ? 0 : static_cast<std::int64_t>(size));
        }
        cli::ProgressDisplay progress(mode, stderr, std::move(sizes));
        QuillaneClient client(server, key, stop.get_token());
        client.setHashingObserver([&](const std::string& name, std::int64_t hashed, std::int64_t size) {
            progress.hashing(name, hashed, size);
        });
        std::string link;
        try {
            link = client.uploadAndCreate(options.files, recipients, password, options.subject, days,
                                          [&](const QuillaneClient::Report& report) {
                                              progress.report(report, client.bytesUploadedSoFar());
                                              // The transfer request goes out next. Once the service has it,
                                              // the transfer exists and its recipients get their mail: a stop
                                              // then would say "stopped" of a send that was made.
                                              if (cli::transferRequestFollows(report)) {
                                                  transferRequested = true;
                                                  watcher.holdStops();
                                              }
                                          });
        } catch (...) {
            progress.finish();
            throw;
        }
        progress.finish();
        const std::string output = options.json ? jsonSummary(link, client.summary()) : link;
        if (std::printf("%s\n", output.c_str()) < 0 || std::fflush(stdout) != 0)
            return fail(serviceFailed, text(Command::tr("Could not write the link to standard output.")));
        return sent;
    } catch (const cli::UsageError& error) {
        return fail(usage, error.what());
    } catch (const cli::InputFileError& error) {
        return fail(fileFailed, error.what());
    } catch (const CancelledError& error) {
        // A second stop once the service may have the request: "stopped" alone would say nothing was made.
        if (transferRequested)
            return fail(interrupted, text(Command::tr("The send was stopped once the transfer was requested: the "
                                                      "transfer may have been created, but its link was not "
                                                      "received.")));
        return fail(interrupted, sentenceOf(error));
    } catch (const FileError& error) {
        return fail(fileFailed, frontend::withoutKey(sentenceOf(error), key));
    } catch (const ApiKeyError& error) {
        return fail(keyFailed, frontend::withoutKey(sentenceOf(error), key));
    } catch (const ServerAddressError& error) {
        return fail(usage, frontend::withoutKey(serverAddressSentence(error, server).toStdString(), key));
    } catch (const QuillaneError& error) {
        return fail(serviceFailed, serviceMessage(frontend::withoutKey(sentenceOf(error), key)));
    } catch (...) {
        return fail(serviceFailed, text(frontend::sentenceOfCurrentError()));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // First of all, before any thread exists: every thread inherits the mask, so the stop signals reach only
    // the watcher, and one that comes from now on, however early, stops the send as any other does.
    cli::SignalWatcher::blockStopSignals();
    // Before anything reads the API key into memory.
    quillane::protectProcessMemory();
    // The C library's character handling in the locale's character set. Whether messages may be UTF-8 is
    // read from the environment's locale instead (frontend::terminalTakesUtf8): Qt changes this one.
    std::setlocale(LC_CTYPE, "");
    // Early, off the send's path; a library that cannot be started leaves --help and --version working,
    // and the send, which starts it again, says so with its exit code.
    try {
        quillane::initializeNetworking();
    } catch (const quillane::TransportError&) {
    }
    qInstallMessageHandler(dropQtMessages);
    return run(argc, argv);
}
