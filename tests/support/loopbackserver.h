// A small HTTP/1.1 server on 127.0.0.1 for tests: scripted answers, every request recorded as sent.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace quillane::test {

struct RecordedRequest {
    std::string method;
    std::string target;
    // In the order they were sent, names as sent.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int connection = 0; // 1 for the first connection accepted, 2 for the next...

    std::optional<std::string> header(std::string_view name) const; // case-insensitive
    std::vector<std::string> headerNames() const;
};

struct ScriptedResponse {
    enum class Framing {
        Length,  // Content-Length, connection kept alive
        Chunked, // Transfer-Encoding: chunked, no length announced
        Close,   // no length: the body ends when the connection closes
    };
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    Framing framing = Framing::Length;
    bool dropWithoutAnswer = false;     // close the connection instead of answering
    std::chrono::milliseconds delay{0}; // wait this long before answering (cut short when the server stops)

    static ScriptedResponse json(int status, std::string body);
};

// Every request the handler answers is recorded. The handler runs on a connection thread; requests
// of one client arrive one at a time. Binding port 0 lets any number of test processes run at once.
class LoopbackServer {
public:
    using Handler = std::function<ScriptedResponse(const RecordedRequest&)>;

    explicit LoopbackServer(Handler handler = {});
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void setHandler(Handler handler);
    // Written on each connection as soon as it is accepted, before any request is read: what a server that
    // speaks first says, in place of a TLS handshake, say.
    void setGreeting(std::string bytes);
    int port() const { return m_port; }
    std::string baseUrl() const;
    std::vector<RecordedRequest> requests() const;
    int connectionsAccepted() const { return m_connections; }

private:
    void acceptLoop();
    void serve(int fd, int connection);
    bool waitOrStop(std::chrono::milliseconds delay);

    int m_listenFd = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::atomic<int> m_connections = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;
    Handler m_handler;
    std::string m_greeting;
    std::vector<RecordedRequest> m_requests;
    std::vector<int> m_openFds;
    std::vector<std::thread> m_threads;
    std::thread m_acceptThread;
};

// A loopback port that refuses connections for as long as this lives: bound but never listening, so
// no other test's server can take the port meanwhile.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int port() const { return m_port; }
    std::string baseUrl() const;

private:
    int m_fd = -1;
    int m_port = 0;
};

} // namespace quillane::test
