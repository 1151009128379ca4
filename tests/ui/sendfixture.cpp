// What the send-flow tests share.
#include "sendfixture.h"

#include "dropview.h"
#include "elidedlabel.h"
#include "mainwindowcontroller.h"
#include "store.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <csignal>
#include <httplib.h>
#include <ostream>
#include <sys/prctl.h>

namespace quillane::test {

DevServer::DevServer(const QStringList& arguments)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Ends with this test process however it ends, so a crashed test leaves no server behind.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    const QString data = QString::fromStdString((m_folder.path() / "data").string());
    m_process.start(
        QString::fromUtf8(QUILLANE_DEVSERVER_PROGRAM),
        QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--data"), data} +
            arguments);
    const QString listening = QStringLiteral("listening on ");
    // Bounded: a program that never starts listening leaves url() empty for the test to report.
    for (int attempt = 0; attempt < 200 && m_url.isEmpty(); ++attempt) {
        if (!m_process.waitForReadyRead(100) && m_process.state() == QProcess::NotRunning)
            break;
        for (const QString& line : output().split(QLatin1Char('\n'))) {
            const qsizetype at = line.indexOf(listening);
            if (at >= 0 && line.indexOf(QLatin1String("http://"), at) >= 0)
                m_url = line.mid(at + listening.size()).trimmed();
        }
    }
}

DevServer::~DevServer()
{
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

QString DevServer::output()
{
    m_output += QString::fromUtf8(m_process.readAll());
    return m_output;
}

Download download(const QString& url)
{
    const QUrl parsed(url);
    httplib::Client client(parsed.host().toStdString(), parsed.port());
    client.set_connection_timeout(10);
    client.set_read_timeout(30);
    const httplib::Result result = client.Get(parsed.path(QUrl::FullyEncoded).toStdString());
    if (!result)
        return {};
    return {result->status, result->body};
}

void Gate::wait()
{
    std::unique_lock lock(m_mutex);
    ++m_arrived;
    m_changed.notify_all();
    m_changed.wait_for(lock, std::chrono::minutes(1), [this] { return m_open; });
}

void Gate::open()
{
    const std::lock_guard lock(m_mutex);
    m_open = true;
    m_changed.notify_all();
}

int Gate::arrived() const
{
    const std::lock_guard lock(m_mutex);
    return m_arrived;
}

ScriptedResponse answerAsTheService(const RecordedRequest& request, const std::string& link)
{
    if (request.method == "POST" && request.target == "/quillane/api/v1/chunks/check")
        return ScriptedResponse::json(200, R"({"have": []})");
    if (request.method == "PUT" && request.target.starts_with("/quillane/api/v1/chunks/"))
        return ScriptedResponse::json(200, "{}");
    if (request.method == "POST" && request.target == "/quillane/api/v1/transfers")
        return ScriptedResponse::json(200, R"({"url": ")" + link + R"("})");
    return ScriptedResponse::json(404, R"({"error": {"message": "No such route."}})");
}

HeldService::HeldService()
    : m_server([this](const RecordedRequest& request) {
          if (request.target == "/quillane/api/v1/chunks/check")
              m_gate.wait();
          return answerAsTheService(request);
      })
{
}

HeldService::~HeldService()
{
    // Before the server goes, so that it does not wait for a handler held at the gate.
    m_gate.open();
}

QList<QJsonObject> transfersSent(const LoopbackServer& server)
{
    QList<QJsonObject> transfers;
    for (const RecordedRequest& request : server.requests()) {
        if (request.target == "/quillane/api/v1/transfers")
            transfers << QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
    }
    return transfers;
}

QStringList fileNames(const QJsonObject& transfer)
{
    QStringList names;
    for (const QJsonValue& file : transfer.value(QLatin1String("files")).toArray())
        names << file.toObject().value(QLatin1String("name")).toString();
    return names;
}

QStringList answerAlerts(const std::function<void()>& action)
{
    QStringList seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->buttons().isEmpty())
            return;
        seen << box->informativeText();
        box->buttons().first()->click();
    });
    poll.start(10);
    action();
    return seen;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

QColor statusColour(const MainWindowController& controller)
{
    return controller.statusLabel()->palette().color(QPalette::WindowText);
}

QColor grey()
{
    return QColor::fromRgbF(0.4f, 0.4f, 0.4f);
}

QColor green()
{
    return QColor::fromRgbF(0.1f, 0.5f, 0.22f);
}

QColor red()
{
    return QColor::fromRgbF(0.65f, 0.2f, 0.17f);
}

WindowState WindowState::of(const MainWindowController& controller)
{
    WindowState state;
    state.status = controller.statusLabel()->text();
    state.statusColour = test::statusColour(controller);
    state.bar = controller.bar()->value();
    state.resultVisible = controller.resultField()->isVisible();
    state.result = controller.resultField()->text();
    state.copyVisible = controller.copyButton()->isVisible();
    state.sendEnabled = controller.sendButton()->isEnabled();
    state.running = controller.isRunning();
    state.pending = controller.pending();
    state.dropLabel = controller.dropLabel()->text();
    state.storedKey = Store::apiKey();
    state.storedServer = Store::server();
    return state;
}

void PrintTo(const WindowState& s, std::ostream* out)
{
    *out << "{status \"" << s.status.toStdString() << "\" in " << s.statusColour.name().toStdString() << ", bar "
         << s.bar << ", result " << (s.resultVisible ? "shown" : "hidden") << " \"" << s.result.toStdString()
         << "\", copy " << (s.copyVisible ? "shown" : "hidden") << ", send " << (s.sendEnabled ? "enabled" : "disabled")
         << (s.running ? ", running" : "") << ", pending " << s.pending.join(QLatin1Char(',')).toStdString()
         << ", stored key \"" << s.storedKey.toStdString() << "\", server \"" << s.storedServer.toStdString() << "\"}";
}

} // namespace quillane::test
