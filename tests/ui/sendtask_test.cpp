// SendTask: reports in order on the UI thread, each awaited by the worker; the outcome on the UI thread;
// destroying the task mid-send stops the send and returns.
#include "client/quillaneclient.h"
#include "ui/sendtask.h"
#include "uisupport/sendfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>

namespace quillane {
namespace {

using namespace test;

frontend::SendRequest requestFor(const std::string& server, const QStringList& paths)
{
    frontend::SendRequest request;
    request.server = QString::fromStdString(server);
    request.apiKey = QStringLiteral("qk_live_1");
    request.paths = paths;
    request.expiryDays = 14;
    return request;
}

// Tells a waiting test when the service has seen a request.
class RequestSignal {
public:
    void arrived()
    {
        const std::lock_guard lock(m_mutex);
        ++m_count;
        m_changed.notify_all();
    }
    // Waits, without running the event loop, up to timeout for a first request.
    bool waitForFirst(std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [this] { return m_count > 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_count = 0;
};

struct Report {
    qint64 done;
    qint64 total;
    QString text;
    std::size_t requestsSoFar;
    bool operator==(const Report&) const = default;
};

void PrintTo(const Report& r, std::ostream* out)
{
    *out << "(" << r.done << ", " << r.total << ", \"" << r.text.toStdString() << "\") after " << r.requestsSoFar
         << " requests";
}

TEST(SendTask, ReportsArriveInOrderOnTheUiThreadEachAwaitedByTheWorker)
{
    RequestSignal signal;
    LoopbackServer server([&](const RecordedRequest& request) {
        signal.arrived();
        return answerAsTheService(request);
    });
    const TempDir dir;
    constexpr qint64 chunk = QuillaneClient::chunkSize;
    const QString a = QString::fromStdString(dir.writePattern("a.bin", chunk + 10, 1));
    const QString b = QString::fromStdString(dir.write("b.txt", "bravo"));
    const qint64 total = chunk + 15;

    SendTask task(requestFor(server.baseUrl(), {a, b}));
    QList<Report> reports;
    bool allOnUiThread = true;
    QObject::connect(&task, &SendTask::progress, [&](qint64 done, qint64 all, const QString& text) {
        allOnUiThread = allOnUiThread && QThread::currentThread() == qApp->thread();
        reports << Report{done, all, text, server.requests().size()};
    });
    QSignalSpy succeeded(&task, &SendTask::succeeded);
    QSignalSpy failed(&task, &SendTask::failed);
    QString outcomeThread;
    QObject::connect(&task, &SendTask::succeeded, [&] {
        outcomeThread = QThread::currentThread() == qApp->thread() ? QStringLiteral("ui") : QStringLiteral("other");
    });

    task.start();
    // The event loop does not run here, so the first report cannot be applied: a worker that went on
    // without waiting for it would make its first request meanwhile.
    EXPECT_FALSE(signal.waitForFirst(std::chrono::milliseconds(300))) << "the worker did not wait for its report";

    ASSERT_TRUE(succeeded.wait(30000)) << (failed.isEmpty() ? "" : failed.first().first().toString().toStdString());
    EXPECT_EQ(succeeded.first().first().toString(), QString::fromStdString(exampleLink));
    EXPECT_EQ(outcomeThread, QStringLiteral("ui"));
    EXPECT_TRUE(allOnUiThread);
    // Requests: check a, two chunks of a, check b, one chunk of b, the transfer.
    const QList<Report> expected = {
        {0, total, QStringLiteral("Reading a.bin"), 0},
        {chunk, total, QStringLiteral("Uploading a.bin"), 2},
        {chunk + 10, total, QStringLiteral("Uploading a.bin"), 3},
        {chunk + 10, total, QStringLiteral("Reading b.txt"), 3},
        {total, total, QStringLiteral("Uploading b.txt"), 5},
        {total, total, QStringLiteral("Creating secure link"), 5},
    };
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(failed.size(), 0);
}

// Destroyed at two moments: while the worker waits for a report to be shown, and while the service
// holds a request for far longer than the test may run. Either way the destructor returns well before
// the client's own 60-second stall limit could have ended the request, the outcome is never delivered
// and the service hears nothing more.
TEST(SendTask, DestroyedMidSendStopsTheSendAndReturns)
{
    const TempDir dir;
    const QString a = QString::fromStdString(dir.write("a.txt", "alpha"));
    LoopbackServer server([](const RecordedRequest& request) {
        if (request.target == "/quillane/api/v1/chunks/check") {
            ScriptedResponse slow = answerAsTheService(request);
            slow.delay = std::chrono::minutes(10);
            return slow;
        }
        return answerAsTheService(request);
    });
    QObject outcome;
    int outcomes = 0;

    for (const bool inRequest : {false, true}) {
        SCOPED_TRACE(inRequest ? "in a request" : "waiting for a report");
        auto task = std::make_unique<SendTask>(requestFor(server.baseUrl(), {a}));
        QObject::connect(task.get(), &SendTask::succeeded, &outcome, [&] { ++outcomes; });
        QObject::connect(task.get(), &SendTask::failed, &outcome, [&] { ++outcomes; });
        const std::size_t requestsBefore = server.requests().size();
        task->start();
        if (inRequest) {
            ASSERT_TRUE(waitFor([&] { return server.requests().size() == requestsBefore + 1; }));
        }
        QElapsedTimer destroying;
        destroying.start();
        task.reset();
        EXPECT_LT(destroying.elapsed(), 20'000) << "the destructor waited for the service";
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(outcomes, 0);
        EXPECT_EQ(server.requests().size(), requestsBefore + (inRequest ? 1 : 0));
    }
}

} // namespace
} // namespace quillane
