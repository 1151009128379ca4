// One send on a worker thread, with its progress and its outcome brought to the UI thread.
#pragma once

#include "frontend/formrules.h"

#include <QObject>
#include <QString>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

namespace quillane {

class QuillaneClient;

// The worker waits until each progress report has been applied on the UI thread before it goes on,
// so reports arrive one at a time and in order. Destroying the task (the app quits) stops the send
// promptly: its stop is requested, which ends any request in flight and releases the worker from any
// wait, and the worker is joined.
class SendTask : public QObject {
    Q_OBJECT
public:
    // request: what the form's rules made of the window's fields.
    explicit SendTask(frontend::SendRequest request, QObject* parent = nullptr);
    ~SendTask() override;

    // Starts the worker; call once. A send that cannot even start (no network library, no thread)
    // fails like any other: failed() follows, from the event loop.
    void start();

signals:
    // text: the client's report in the user's language, made from its phase and file.
    void progress(qint64 done, qint64 total, const QString& text);
    // Exactly one of these follows start(), unless the task is destroyed first. The message is fit
    // to show: the error's own sentence, never a type name, never the API key. They are emitted from
    // the task's own event: a receiver that destroys the task connects to them queued.
    void succeeded(const QString& link);
    void failed(const QString& message);

private:
    void run();
    // Delivers the outcome on the UI thread; dropped if the task is destroyed first.
    void finish(bool ok, const QString& text);
    void report(qint64 done, qint64 total, const QString& text);

    const frontend::SendRequest m_request;
    std::stop_source m_stop;
    std::unique_ptr<QuillaneClient> m_client;
    std::thread m_worker;
    std::mutex m_mutex;
    std::condition_variable_any m_applied;
    quint64 m_reportsSent = 0;    // by the worker
    quint64 m_reportsApplied = 0; // on the UI thread
};

} // namespace quillane
