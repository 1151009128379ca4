// An HTTPS server on 127.0.0.1 for the certificate tests.
#include "tlsserver.h"

#include <chrono>
#include <httplib.h>

namespace quillane::test {

TlsCheckServer::TlsCheckServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
    : m_server(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()))
{
    if (!m_server->is_valid())
        return;
    m_server->Post(".*", [this](const httplib::Request&, httplib::Response& response) {
        ++m_answered;
        response.set_content(R"({"have":[]})", "application/json");
    });
    const int port = m_server->bind_to_any_port("127.0.0.1");
    if (port <= 0)
        return;
    m_serving = std::thread([this] { m_server->listen_after_bind(); });
    // Bounded: a server that never starts makes the test fail on isServing() instead of hanging.
    for (int i = 0; i < 500 && !m_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (m_server->is_running())
        m_port = port;
}

TlsCheckServer::~TlsCheckServer()
{
    m_server->stop();
    if (m_serving.joinable())
        m_serving.join();
}

} // namespace quillane::test
