// A small HTTP/1.1 server on 127.0.0.1 for tests.
#include "support/loopbackserver.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quillane::test {
namespace {

constexpr std::size_t maxHeadBytes = 64 * 1024;

const char* reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Reads from a socket into a buffer, giving up when the peer closes or the server stops.
class Reader {
public:
    Reader(int fd, const std::atomic<bool>& stopping) : m_fd(fd), m_stopping(stopping) {}

    bool fill()
    {
        while (!m_stopping) {
            pollfd p{m_fd, POLLIN, 0};
            const int ready = ::poll(&p, 1, 50);
            if (ready < 0 && errno != EINTR)
                return false;
            if (ready <= 0)
                continue;
            char chunk[64 * 1024];
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (n <= 0)
                return false;
            m_buffer.append(chunk, static_cast<std::size_t>(n));
            return true;
        }
        return false;
    }

    std::optional<std::string> line()
    {
        for (;;) {
            const auto end = m_buffer.find("\r\n");
            if (end != std::string::npos) {
                std::string text = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 2);
                return text;
            }
            if (m_buffer.size() > maxHeadBytes || !fill())
                return std::nullopt;
        }
    }

    std::optional<std::string> bytes(std::size_t count)
    {
        while (m_buffer.size() < count) {
            if (!fill())
                return std::nullopt;
        }
        std::string taken = m_buffer.substr(0, count);
        m_buffer.erase(0, count);
        return taken;
    }

private:
    int m_fd;
    const std::atomic<bool>& m_stopping;
    std::string m_buffer;
};

bool sendAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::optional<RecordedRequest> readRequest(Reader& reader)
{
    RecordedRequest request;
    const auto first = reader.line();
    if (!first)
        return std::nullopt;
    const auto space1 = first->find(' ');
    const auto space2 = first->find(' ', space1 + 1);
    if (space1 == std::string::npos || space2 == std::string::npos)
        return std::nullopt;
    request.method = first->substr(0, space1);
    request.target = first->substr(space1 + 1, space2 - space1 - 1);
    for (;;) {
        const auto line = reader.line();
        if (!line)
            return std::nullopt;
        if (line->empty())
            break;
        const auto colon = line->find(':');
        if (colon == std::string::npos)
            return std::nullopt;
        std::string value = line->substr(colon + 1);
        value.erase(0, value.find_first_not_of(" \t"));
        request.headers.emplace_back(line->substr(0, colon), value);
    }
    return request;
}

bool readBody(Reader& reader, RecordedRequest& request, int fd)
{
    if (const auto expect = request.header("Expect"); expect && strcasecmp(expect->c_str(), "100-continue") == 0)
        sendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n");
    if (const auto encoding = request.header("Transfer-Encoding"); encoding && *encoding == "chunked") {
        for (;;) {
            const auto sizeLine = reader.line();
            if (!sizeLine)
                return false;
            const std::size_t size = std::stoul(*sizeLine, nullptr, 16);
            const auto data = reader.bytes(size + 2);
            if (!data)
                return false;
            if (size == 0)
                return true;
            request.body += data->substr(0, size);
        }
    }
    if (const auto length = request.header("Content-Length")) {
        const auto data = reader.bytes(std::stoul(*length));
        if (!data)
            return false;
        request.body = *data;
    }
    return true;
}

std::string encodeChunked(const std::string& body)
{
    std::string out;
    // Small pieces, so the client really has to put the answer together.
    for (std::size_t at = 0; at < body.size(); at += 8192) {
        const std::string piece = body.substr(at, 8192);
        char size[32];
        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
        out += size + piece + "\r\n";
    }
    return out + "0\r\n\r\n";
}

} // namespace

std::optional<std::string> RecordedRequest::header(std::string_view name) const
{
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0)
            return value;
    }
    return std::nullopt;
}

std::vector<std::string> RecordedRequest::headerNames() const
{
    std::vector<std::string> names;
    for (const auto& header : headers)
        names.push_back(header.first);
    return names;
}

ScriptedResponse ScriptedResponse::json(int status, std::string body)
{
    ScriptedResponse response;
    response.status = status;
    response.body = std::move(body);
    response.headers = {{"Content-Type", "application/json"}};
    return response;
}

LoopbackServer::LoopbackServer(Handler handler) : m_handler(std::move(handler))
{
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0)
        throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listenFd, 16) != 0 ||
        ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(m_listenFd);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    m_port = ntohs(address.sin_port);
    m_acceptThread = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        for (const int fd : m_openFds)
            ::shutdown(fd, SHUT_RDWR);
    }
    m_stopped.notify_all();
    m_acceptThread.join();
    for (std::thread& thread : m_threads)
        thread.join();
    ::close(m_listenFd);
}

void LoopbackServer::setHandler(Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
}

void LoopbackServer::setGreeting(std::string bytes)
{
    std::lock_guard lock(m_mutex);
    m_greeting = std::move(bytes);
}

std::string LoopbackServer::baseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_port);
}

std::vector<RecordedRequest> LoopbackServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

bool LoopbackServer::waitOrStop(std::chrono::milliseconds delay)
{
    std::unique_lock lock(m_mutex);
    return !m_stopped.wait_for(lock, delay, [this] { return m_stopping.load(); });
}

void LoopbackServer::acceptLoop()
{
    while (!m_stopping) {
        pollfd p{m_listenFd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard lock(m_mutex);
        if (m_stopping) {
            ::close(fd);
            break;
        }
        m_openFds.push_back(fd);
        const int connection = ++m_connections;
        m_threads.emplace_back([this, fd, connection] { serve(fd, connection); });
    }
}

void LoopbackServer::serve(int fd, int connection)
{
    std::string greeting;
    {
        std::lock_guard lock(m_mutex);
        greeting = m_greeting;
    }
    if (!greeting.empty())
        sendAll(fd, greeting);
    Reader reader(fd, m_stopping);
    for (;;) {
        auto request = readRequest(reader);
        if (!request || !readBody(reader, *request, fd))
            break;
        request->connection = connection;
        Handler handler;
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(*request);
            handler = m_handler;
        }
        ScriptedResponse response = handler ? handler(*request) : ScriptedResponse::json(404, "{}");
        if (response.delay.count() > 0 && !waitOrStop(response.delay))
            break;
        if (response.dropWithoutAnswer)
            break;

        std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + reasonPhrase(response.status) + "\r\n";
        for (const auto& [name, value] : response.headers)
            head += name + ": " + value + "\r\n";
        std::string body = response.body;
        switch (response.framing) {
        case ScriptedResponse::Framing::Length:
            head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
            break;
        case ScriptedResponse::Framing::Chunked:
            head += "Transfer-Encoding: chunked\r\n";
            body = encodeChunked(body);
            break;
        case ScriptedResponse::Framing::Close:
            head += "Connection: close\r\n";
            break;
        }
        if (!sendAll(fd, head + "\r\n") || !sendAll(fd, body))
            break;
        const auto clientConnection = request->header("Connection");
        if (response.framing == ScriptedResponse::Framing::Close ||
            (clientConnection && strcasecmp(clientConnection->c_str(), "close") == 0))
            break;
    }
    std::lock_guard lock(m_mutex);
    m_openFds.erase(std::remove(m_openFds.begin(), m_openFds.end(), fd), m_openFds.end());
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

RefusingPort::RefusingPort()
{
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (m_fd >= 0)
            ::close(m_fd);
        throw std::runtime_error("cannot bind a loopback port");
    }
    m_port = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort()
{
    ::close(m_fd);
}

std::string RefusingPort::baseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_port);
}

} // namespace quillane::test
