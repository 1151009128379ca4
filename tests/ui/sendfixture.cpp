// What the send-flow tests share.
#include "sendfixture.h"

#include "settings/store.h"
#include "support/scriptedservice.h"
#include "ui/dropview.h"
#include "ui/elidedlabel.h"
#include "ui/mainwindowcontroller.h"

#include <QApplication>
#include <QFileDialog>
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
#include <httplib.h>
#include <ostream>

namespace quillane::test {

DevServer::DevServer(const QStringList& arguments)
{
    std::vector<std::string> given;
    for (const QString& argument : arguments)
        given.push_back(argument.toStdString());
    try {
        m_server = std::make_unique<RunningDevServer>(std::move(given));
        m_url = QString::fromStdString(m_server->url());
    } catch (const std::exception& error) {
        m_startFailure = QString::fromStdString(error.what());
    }
}

QString DevServer::output() const
{
    return m_server ? QString::fromStdString(m_server->output()) : m_startFailure;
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
    ScriptedService service;
    service.link = link;
    return service.answer(request);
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

ChooserWatch::ChooserWatch()
{
    QObject::connect(&m_poll, &QTimer::timeout, [this] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        m_titles << dialog->windowTitle();
        dialog->reject();
    });
    m_poll.start(10);
}

QStringList choosersOpenedBy(const std::function<void()>& action)
{
    const ChooserWatch watch;
    action();
    return watch.titles();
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
    state.storedKey = SystemSettings().apiKey();
    state.storedServer = SystemSettings().server();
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
