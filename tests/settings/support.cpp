// Helper processes, secret-tool views of the key entry and folder scans for the settings tests.
#include "support.h"

#include "processes/childprocess.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QThread>
#include <QUuid>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << "bytes \"" << bytes.toPercentEncoding(" /:.,;@=#[]\"\\").toStdString() << '"';
}
QT_END_NAMESPACE

namespace quillane::test {
namespace {

constexpr std::chrono::minutes processTimeout(1);
const QString keyAccount = QStringLiteral("api-key");

// Written out rather than taken from the brand: keys stored by earlier versions under this service must
// still be found, so a change of the constant has to fail these tests.
QString keyService()
{
    return QStringLiteral("com.quillane.desktop");
}

ProcessResult secretTool(const QStringList& arguments, const QByteArray& input = {})
{
    return runProcess(QStringLiteral("secret-tool"), arguments, QProcessEnvironment::systemEnvironment(), input);
}

} // namespace

std::string ProcessResult::describe() const
{
    const QString status = finished ? QStringLiteral("exit code %1").arg(exitCode) : QStringLiteral("killed: no end");
    return QStringLiteral("%1\nstdout: %2\nstderr: %3")
        .arg(status, QString::fromUtf8(out), QString::fromUtf8(err))
        .toStdString();
}

ProcessResult runProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                         const QByteArray& input)
{
    std::vector<std::string> argv{program.toStdString()};
    for (const QString& argument : arguments)
        argv.push_back(argument.toStdString());
    ChildOptions options;
    for (const QString& entry : environment.toStringList())
        options.environment.push_back(entry.toStdString());
    options.input = input.toStdString();
    ProcessResult result;
    try {
        const ChildResult run = runChild(argv, std::move(options), processTimeout);
        result.finished = run.finished;
        result.exitCode = run.exitCode;
        result.out = QByteArray::fromStdString(run.out);
        result.err = QByteArray::fromStdString(run.err);
    } catch (const std::runtime_error& error) {
        result.err = error.what();
    }
    return result;
}

QString probeProgram()
{
    return QStringLiteral(QUILLANE_SETTINGS_PROBE);
}

QString hexArg(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toHex());
}

QMap<QString, QByteArray> probeValues(const QByteArray& output)
{
    QMap<QString, QByteArray> values;
    for (const QByteArray& line : output.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            values.insert(QString::fromUtf8(line.left(equals)), QByteArray::fromHex(line.mid(equals + 1)));
    }
    return values;
}

QString uniqueText(const QString& prefix)
{
    return prefix + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QStringList filesContaining(const QString& root, const QList<QByteArray>& needles)
{
    QStringList hits;
    // Files only: no sockets or FIFOs, which would block a read.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue; // another test's file, gone meanwhile
        const QByteArray content = file.readAll();
        for (const QByteArray& needle : needles) {
            if (content.contains(needle)) {
                hits << QDir(root).relativeFilePath(path);
                break;
            }
        }
    }
    return hits;
}

bool waitForSecretService()
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return false;
    // The daemon takes its name a moment after scripts/test has started it.
    const QDeadlineTimer deadline(3000);
    while (!bus->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"))) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

void clearKeyEntries()
{
    secretTool({QStringLiteral("clear"), QStringLiteral("server"), keyService(), QStringLiteral("user"), keyAccount});
}

int keyEntryCount()
{
    const ProcessResult search =
        secretTool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("server"), keyService(),
                    QStringLiteral("user"), keyAccount});
    // Each entry starts with a line "[object path]".
    int count = 0;
    for (const QByteArray& line : search.out.split('\n'))
        count += line.startsWith('[') && line.endsWith(']') ? 1 : 0;
    return count;
}

std::optional<QByteArray> keyEntryBytes()
{
    const ProcessResult lookup = secretTool(
        {QStringLiteral("lookup"), QStringLiteral("server"), keyService(), QStringLiteral("user"), keyAccount});
    if (!lookup.ok())
        return std::nullopt;
    return lookup.out;
}

bool storeRawKeyEntry(const QByteArray& bytes, const QString& type)
{
    // Through the helper, not secret-tool, which no longer stores bytes that are not UTF-8.
    return runProcess(probeProgram(), {QStringLiteral("store-entry"), type}, QProcessEnvironment::systemEnvironment(),
                      bytes)
        .ok();
}

} // namespace quillane::test
