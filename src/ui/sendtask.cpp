// One send on a worker thread.
#include "sendtask.h"

#include "errors.h"
#include "quillaneclient.h"

#include <QFile>
#include <QMetaObject>

namespace quillane {
namespace {

std::vector<std::string> toUtf8(const QStringList& paths)
{
    std::vector<std::string> converted;
    converted.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString& path : paths)
        converted.push_back(QFile::encodeName(path).toStdString());
    return converted;
}

} // namespace

SendTask::SendTask(Request request, QObject* parent) : QObject(parent), m_request(std::move(request)) {}

SendTask::~SendTask()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_applied.notify_all();
    if (m_client)
        m_client->cancel();
    if (m_worker.joinable())
        m_worker.join();
}

void SendTask::start()
{
    // Made here, on the UI thread, so that cancel() always has a client to reach.
    m_client = std::make_unique<QuillaneClient>(m_request.server.toStdString(), m_request.apiKey.toStdString());
    m_worker = std::thread([this] { run(); });
}

void SendTask::run()
{
    QString link;
    QString error;
    bool ok = false;
    try {
        const std::string result = m_client->uploadAndCreate(
            toUtf8(m_request.paths), m_request.recipients.toStdString(), m_request.password.toStdString(), std::string(),
            m_request.expiryDays, [this](std::int64_t done, std::int64_t total, const std::string& text) {
                report(done, total, QString::fromStdString(text));
            });
        link = QString::fromStdString(result);
        ok = true;
    } catch (const CancelledError&) {
        return; // the task is being destroyed: nobody is left to tell
    } catch (const std::exception& failure) {
        error = QString::fromStdString(failure.what());
    } catch (...) {
        error = tr("Something unexpected went wrong. Try again.");
    }
    // Queued to this object: if it is destroyed first, the outcome is dropped with it.
    QMetaObject::invokeMethod(
        this, [this, ok, link, error] { ok ? emit succeeded(link) : emit failed(error); }, Qt::QueuedConnection);
}

void SendTask::report(qint64 done, qint64 total, const QString& text)
{
    std::unique_lock lock(m_mutex);
    if (m_stopping)
        throw CancelledError("The send was stopped.");
    const quint64 ticket = ++m_reportsSent;
    QMetaObject::invokeMethod(
        this,
        [this, done, total, text, ticket] {
            emit progress(done, total, text);
            {
                std::lock_guard applied(m_mutex);
                m_reportsApplied = ticket;
            }
            m_applied.notify_all();
        },
        Qt::QueuedConnection);
    m_applied.wait(lock, [&] { return m_stopping || m_reportsApplied >= ticket; });
    if (m_stopping)
        throw CancelledError("The send was stopped.");
}

} // namespace quillane
