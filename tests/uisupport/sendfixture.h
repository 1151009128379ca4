// What the send-flow tests share besides the window's helpers (windowsupport.h): the real devserver, a
// scripted service, a gate that holds requests.
#pragma once

#include "support/devserverfixture.h"
#include "support/loopbackserver.h"
#include "support/tempdir.h"
#include "uisupport/windowsupport.h"

#include <QColor>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <condition_variable>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>

namespace quillane {

class MainWindowController;

namespace test {

// The quillane-devserver program on a free loopback port, with its data in a folder of its own
// (RunningDevServer, in Qt's types). Destroying it stops the program and waits for it; a server that
// crashed meanwhile fails the test.
class DevServer {
public:
    explicit DevServer(const QStringList& arguments = {});
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // "http://127.0.0.1:PORT", as the program printed it; empty when it did not start.
    const QString& url() const { return m_url; }
    // Everything it printed so far; why it did not start, when it did not.
    QString output() const;

private:
    std::unique_ptr<RunningDevServer> m_server;
    QString m_startFailure;
    QString m_url;
};

// One GET to a devserver on loopback; status 0 when no answer came.
struct Download {
    int status = 0;
    std::string body;
};
Download download(const QString& url);

// Holds every request that reaches wait() until open() is called (or a minute passes, so that a
// broken test cannot hang its server), and counts them as they arrive.
class Gate {
public:
    void wait();
    void open();
    int arrived() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_arrived = 0;
    bool m_open = false;
};

inline const std::string exampleLink = "https://files.example.org/t/0123456789abcdef";
// Answers like the service: nothing held, every chunk stored, transfers created with link.
ScriptedResponse answerAsTheService(const RecordedRequest& request, const std::string& link = exampleLink);

// A scripted service that holds every chunk check at a gate until the test opens it, so a test can
// act while a send is under way. The gate opens by itself when the service is destroyed.
class HeldService {
public:
    HeldService();
    ~HeldService();
    HeldService(const HeldService&) = delete;
    HeldService& operator=(const HeldService&) = delete;

    LoopbackServer& server() { return m_server; }
    QString url() const { return QString::fromStdString(m_server.baseUrl()); }
    // Chunk checks that have reached the gate so far.
    int held() const { return m_gate.arrived(); }
    void release() { m_gate.open(); }

private:
    Gate m_gate;
    LoopbackServer m_server; // after the gate: its handler waits at the gate
};
// The transfer-creation bodies that the server received, in order.
QList<QJsonObject> transfersSent(const LoopbackServer& server);
// The names of the files in a transfer-creation body.
QStringList fileNames(const QJsonObject& transfer);

} // namespace test
} // namespace quillane
