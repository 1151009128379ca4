// An HTTPS server on 127.0.0.1 for the certificate tests: every POST gets an empty chunk-check answer.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace quillane::test {

// Serves with the given certificate and key from construction until destruction.
class TlsCheckServer {
public:
    TlsCheckServer(const std::filesystem::path& certificate, const std::filesystem::path& key);
    ~TlsCheckServer();
    TlsCheckServer(const TlsCheckServer&) = delete;
    TlsCheckServer& operator=(const TlsCheckServer&) = delete;

    // False when the certificate or key could not be loaded, or no port could be bound.
    bool isServing() const { return m_port > 0; }
    std::string baseUrl() const { return "https://127.0.0.1:" + std::to_string(m_port); }
    // Requests answered so far: a client that refused the certificate never gets this far.
    int answered() const { return m_answered; }

private:
    std::unique_ptr<httplib::SSLServer> m_server;
    std::atomic<int> m_answered = 0;
    int m_port = 0;
    std::thread m_serving;
};

} // namespace quillane::test
