// One send on a worker thread.
#include "ui/sendtask.h"

#include "client/errors.h"
#include "client/quillaneclient.h"
#include "frontend/sendrules.h"
#include "ui/nativepath.h"

#include <QMetaObject>

namespace quillane {
namespace {

std::vector<std::string> nativePaths(const QStringList& paths)
{
    std::vector<std::string> converted;
    converted.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString& path : paths)
        converted.push_back(nativePath(path).toStdString());
    return converted;
}

// The sentence the window shows for the error being handled: without the key, then cut as the command
// cuts it, so that a service's long message cannot run off the screen.
QString messageForCurrentError(const QString& apiKey)
{
    return frontend::cutLongMessage(QString::fromStdString(
        frontend::withoutKey(frontend::sentenceOfCurrentError().toStdString(), apiKey.toStdString())));
}

} // namespace

SendTask::SendTask(frontend::SendRequest request, QObject* parent) : QObject(parent), m_request(std::move(request)) {}

SendTask::~SendTask()
{
    // Wakes the worker from a report it waits for (the condition variable watches the token) and from
    // a request in flight.
    m_stop.request_stop();
    if (m_worker.joinable())
        m_worker.join();
}

void SendTask::start()
{
    try {
        m_client = std::make_unique<QuillaneClient>(m_request.server.toStdString(), m_request.apiKey.toStdString(),
                                                    m_stop.get_token());
        m_worker = std::thread([this] { run(); });
    } catch (...) {
        // Thrown out of a slot, this would end the app.
        finish(false, messageForCurrentError(m_request.apiKey));
    }
}

void SendTask::run()
{
    try {
        const std::string link = m_client->uploadAndCreate(
            nativePaths(m_request.paths), m_request.recipients.toStdString(), m_request.password.toStdString(),
            std::string(), m_request.expiryDays, [this](const QuillaneClient::Report& progress) {
                report(progress.done, progress.total, frontend::reportInLanguage(progress));
            });
        finish(true, QString::fromStdString(link));
    } catch (const CancelledError&) {
        // The task is being destroyed: nobody is left to tell.
    } catch (...) {
        finish(false, messageForCurrentError(m_request.apiKey));
    }
}

void SendTask::finish(bool ok, const QString& text)
{
    // Queued to this object: if it is destroyed first, the outcome is dropped with it.
    QMetaObject::invokeMethod(
        this,
        [this, ok, text] {
            if (ok)
                emit succeeded(text);
            else
                emit failed(text);
        },
        Qt::QueuedConnection);
}

void SendTask::report(qint64 done, qint64 total, const QString& text)
{
    const std::stop_token stop = m_stop.get_token();
    std::unique_lock lock(m_mutex);
    if (stop.stop_requested())
        throw CancelledError();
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
    if (!m_applied.wait(lock, stop, [&] { return m_reportsApplied >= ticket; }))
        throw CancelledError();
}

} // namespace quillane
