// A real program of the app's under the test driver.
#include "uisupport/appprocess.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace quillane::test {
namespace {

std::vector<std::string> commandLine(const QString& program, const QStringList& arguments)
{
    std::vector<std::string> argv{program.toStdString()};
    for (const QString& argument : arguments)
        argv.push_back(argument.toStdString());
    return argv;
}

std::vector<std::string> environmentFor(const QStringList& given, const QStringList& unset)
{
    std::vector<std::string> entries;
    for (const QString& entry : given)
        entries.push_back(entry.toStdString());
    const bool platformGiven = std::any_of(given.begin(), given.end(), [](const QString& entry) {
        return entry.startsWith(QLatin1String("QT_QPA_PLATFORM="));
    });
    if (!platformGiven)
        entries.push_back("QT_QPA_PLATFORM=offscreen");
    entries.push_back("QT_PLUGIN_PATH=" QUILLANE_TEST_PLUGINS);
    entries.push_back("QT_QPA_GENERIC_PLUGINS=quillanetestdriver");
    std::vector<std::string> dropped;
    for (const QString& name : unset)
        dropped.push_back(name.toStdString());
    return environmentWith(entries, dropped);
}

} // namespace

AppProcess::AppProcess(const QString& program, const QStringList& arguments, const QStringList& given,
                       const QStringList& unset)
    : m_process(commandLine(program, arguments), {.environment = environmentFor(given, unset), .inputStaysOpen = true})
{
}

QString AppProcess::nextLine()
{
    const auto lineEnd = [this](const std::string& out) { return out.find('\n', m_taken); };
    m_process.waitForOutput([&](const std::string& out) { return lineEnd(out) != std::string::npos; },
                            std::chrono::seconds(30));
    // Without a line end, what came before the program ended or the time ran out.
    const std::string out = m_process.out();
    const std::size_t end = std::min(lineEnd(out), out.size());
    const std::string line = out.substr(m_taken, end - m_taken);
    m_taken = std::min(end + 1, out.size());
    return QString::fromStdString(line).trimmed();
}

QString AppProcess::command(const QString& line)
{
    m_process.write(line.toStdString() + '\n');
    return nextLine();
}

} // namespace quillane::test
