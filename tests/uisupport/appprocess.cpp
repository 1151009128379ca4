// A real program of the app's under the test driver.
#include "uisupport/appprocess.h"

#include <QProcessEnvironment>
#include <algorithm>
#include <csignal>
#include <sys/prctl.h>

namespace quillane::test {

AppProcess::AppProcess(const QString& program, const QStringList& arguments, const QStringList& given,
                       const QStringList& unset)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : unset)
        environment.remove(name);
    for (const QString& entry : given)
        environment.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    const bool platformGiven = std::any_of(given.begin(), given.end(), [](const QString& entry) {
        return entry.startsWith(QLatin1String("QT_QPA_PLATFORM="));
    });
    if (!platformGiven)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(QUILLANE_TEST_PLUGINS));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("quillanetestdriver"));
    m_process.setProcessEnvironment(environment);
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.setReadChannel(QProcess::StandardOutput);
    m_process.start(program, arguments);
}

AppProcess::~AppProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

QString AppProcess::nextLine()
{
    for (int attempt = 0; attempt < 300 && !m_process.canReadLine(); ++attempt) {
        if (!m_process.waitForReadyRead(100) && m_process.state() == QProcess::NotRunning)
            break;
    }
    return QString::fromUtf8(m_process.readLine()).trimmed();
}

QString AppProcess::command(const QString& line)
{
    m_process.write((line + QLatin1Char('\n')).toUtf8());
    return nextLine();
}

} // namespace quillane::test
