// What the send-flow tests share.
#include "uisupport/sendfixture.h"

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

} // namespace quillane::test
