// The devserver's connections: Beast reads and writes each message through a socket adapter that
// holds every read to its request's deadline; a thread a connection, at most `workers` of them.
#include "devserver/boundedserver.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <boost/asio/buffer.hpp>
#include <boost/asio/error.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/write.hpp>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace quillane::devserver {
namespace {

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace net = boost::asio;
using Clock = std::chrono::steady_clock;

// Polls fd for events until timeout, retrying when a signal interrupts; true when they came.
bool waitFor(int fd, short events, std::chrono::milliseconds timeout, int stopEvent = -1)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        std::array<pollfd, 2> entries{pollfd{fd, events, 0}, pollfd{stopEvent, POLLIN, 0}};
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        const int ready =
            ::poll(entries.data(), stopEvent >= 0 ? 2 : 1, static_cast<int>(std::max<long>(left.count(), 0)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || (stopEvent >= 0 && entries[1].revents != 0))
            return false;
        return entries[0].revents != 0;
    }
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Beast's string views are Boost's in older releases, the standard's in newer ones.
template <class View> std::string text(const View& view)
{
    return std::string(view.data(), view.size());
}

// A connected socket as Beast's synchronous reads and writes use it. Reads fail with
// beast::error::timeout once the deadline has passed, however the bytes trickle in.
class DeadlineSocket {
public:
    DeadlineSocket(int fd, std::chrono::milliseconds writeTimeout) : m_fd(fd), m_writeTimeout(writeTimeout) {}

    void setDeadline(Clock::time_point deadline) { m_deadline = deadline; }

    template <class MutableBuffers> std::size_t read_some(const MutableBuffers& buffers, beast::error_code& error)
    {
        error = {};
        const net::mutable_buffer buffer = *net::buffer_sequence_begin(buffers);
        if (buffer.size() == 0)
            return 0;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_deadline - Clock::now());
        if (left.count() <= 0 || !waitFor(m_fd, POLLIN, left)) {
            error = beast::error::timeout;
            return 0;
        }
        ssize_t got = 0;
        do {
            got = ::recv(m_fd, buffer.data(), buffer.size(), 0);
        } while (got < 0 && errno == EINTR);
        if (got == 0)
            error = net::error::eof;
        else if (got < 0)
            error = beast::error_code(errno, boost::system::system_category());
        return got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    template <class MutableBuffers> std::size_t read_some(const MutableBuffers& buffers)
    {
        beast::error_code error;
        const std::size_t got = read_some(buffers, error);
        if (error)
            throw boost::system::system_error(error);
        return got;
    }

    template <class ConstBuffers> std::size_t write_some(const ConstBuffers& buffers, beast::error_code& error)
    {
        error = {};
        std::array<iovec, 16> pieces{};
        std::size_t count = 0;
        for (auto it = net::buffer_sequence_begin(buffers);
             it != net::buffer_sequence_end(buffers) && count < pieces.size(); ++it) {
            const net::const_buffer buffer = *it;
            pieces[count++] = iovec{const_cast<void*>(buffer.data()), buffer.size()};
        }
        if (!waitFor(m_fd, POLLOUT, m_writeTimeout)) {
            error = beast::error::timeout;
            return 0;
        }
        msghdr message{};
        message.msg_iov = pieces.data();
        message.msg_iovlen = count;
        ssize_t sent = 0;
        do {
            sent = ::sendmsg(m_fd, &message, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        if (sent < 0) {
            error = beast::error_code(errno, boost::system::system_category());
            return 0;
        }
        return static_cast<std::size_t>(sent);
    }
    template <class ConstBuffers> std::size_t write_some(const ConstBuffers& buffers)
    {
        beast::error_code error;
        const std::size_t sent = write_some(buffers, error);
        if (error)
            throw boost::system::system_error(error);
        return sent;
    }

    int fd() const { return m_fd; }

private:
    int m_fd;
    std::chrono::milliseconds m_writeTimeout;
    Clock::time_point m_deadline = Clock::time_point::max();
};

using RequestParser = http::request_parser<http::buffer_body>;

// The body of the request being served, read from where its header ended.
class ParsedBody : public BodyReader {
public:
    ParsedBody(DeadlineSocket& socket, beast::flat_buffer& buffer, RequestParser& parser, std::uint64_t limit)
        : m_socket(socket), m_buffer(buffer), m_parser(parser), m_limit(limit)
    {
    }

    bool read(const BodySink& sink) override
    {
        if (m_failed)
            return false;
        if (m_parser.is_done())
            return true;
        if (!m_piece)
            m_piece = std::make_unique<char[]>(pieceSize);
        while (!m_parser.is_done()) {
            m_parser.get().body().data = m_piece.get();
            m_parser.get().body().size = pieceSize;
            beast::error_code error;
            http::read(m_socket, m_buffer, m_parser, error);
            const std::size_t got = pieceSize - m_parser.get().body().size;
            m_bytesRead += got;
            // A chunked body has no length to refuse up front: past the largest, it is not read on.
            if ((error && error != http::error::need_buffer) || m_bytesRead > m_limit) {
                m_failed = true;
                return false;
            }
            if (got > 0 && !sink(m_piece.get(), got))
                return false;
        }
        return true;
    }

    std::uint64_t bytesRead() const { return m_bytesRead; }
    // Whether the connection stands where the next request would begin.
    bool finished() const { return !m_failed && m_parser.is_done(); }

private:
    static constexpr std::size_t pieceSize = 64 * 1024;

    DeadlineSocket& m_socket;
    beast::flat_buffer& m_buffer;
    RequestParser& m_parser;
    std::uint64_t m_limit;
    std::unique_ptr<char[]> m_piece;
    std::uint64_t m_bytesRead = 0;
    bool m_failed = false;
};

} // namespace

std::string percentDecoded(std::string_view text, bool plusIsSpace)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (plusIsSpace && text[i] == '+') {
            out += ' ';
            continue;
        }
        unsigned value = 0;
        if (text[i] == '%' && i + 2 < text.size()) {
            const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
            if (error == std::errc() && end == text.data() + i + 3) {
                out += static_cast<char>(value);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<std::string> HttpRequest::headerValues(std::string_view name) const
{
    std::vector<std::string> values;
    for (const auto& [field, value] : headers) {
        if (equalIgnoringCase(field, name))
            values.push_back(value);
    }
    return values;
}

std::string HttpRequest::header(std::string_view name) const
{
    std::vector<std::string> values = headerValues(name);
    return values.empty() ? std::string() : std::move(values.front());
}

std::optional<std::uint64_t> announcedBodyLength(const HttpRequest& request)
{
    if (request.hasHeader("Transfer-Encoding"))
        return std::nullopt;
    if (!request.hasHeader("Content-Length"))
        return 0;
    const std::string text = request.header("Content-Length");
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return length;
}

void HttpResponse::setContent(std::string content, std::string type)
{
    body = std::move(content);
    provider.reset();
    setHeader("Content-Type", std::move(type));
}

// One connection, from its accept to its close: each request in turn, while the connection keeps
// to its bounds.
class BoundedServer::Connection {
public:
    Connection(const BoundedServer& server, int fd) : m_server(server), m_socket(fd, server.m_limits.write)
    {
        // Beast reads at most what the buffer has room for: left at its first few KiB, a body would
        // come a page a time.
        m_buffer.reserve(64 * 1024);
    }

    void serve()
    {
        const ConnectionLimits& limits = m_server.m_limits;
        for (bool first = true;; first = false) {
            // A new connection owes its first request within the header limit; a kept-alive one may
            // stay idle first, and its header limit counts from the first byte of its next request.
            const Clock::time_point start = Clock::now();
            if (m_buffer.size() == 0 &&
                !waitFor(m_socket.fd(), POLLIN, first ? limits.header : limits.idle, m_server.m_stopEvent))
                return;
            m_socket.setDeadline((first ? start : Clock::now()) + limits.header);
            if (!serveOne())
                return;
        }
    }

private:
    // Reads and answers one request; false when the connection must close.
    bool serveOne()
    {
        const ConnectionLimits& limits = m_server.m_limits;
        RequestParser parser;
        // Beast's own limit counts the request line apart and lets a few bytes more through; it bounds
        // the memory, the count of what the parser took decides.
        parser.header_limit(static_cast<std::uint32_t>(limits.headerBytes + 4096));
        // Bounded below, from the header, with an answer of its own. (Not boost::none: Boost 1.74
        // compares a length against an empty limit as exceeding it.)
        parser.body_limit(std::numeric_limits<std::uint64_t>::max());
        HttpRequest request;
        HttpResponse response;
        beast::error_code error;
        const std::size_t headerSize = http::read_header(m_socket, m_buffer, parser, error);
        if (error == http::error::end_of_stream)
            return false; // closed between requests
        // A header that ran out of time or cannot be read is answered 400, one beyond the bounds
        // 431; their senders get no second chance.
        if (error)
            return answerAndClose(request, response, error == http::error::header_limit ? 431 : 400);

        const auto& header = parser.get();
        request.method = text(header.method_string());
        const std::string target = text(header.target());
        request.path = percentDecoded(std::string_view(target).substr(0, target.find('?')));
        for (const auto& field : header)
            request.headers.emplace_back(text(field.name_string()), text(field.value()));
        if (headerSize > limits.headerBytes || request.headers.size() > limits.headerFields)
            return answerAndClose(request, response, 431);
        const std::optional<std::uint64_t> announced = announcedBodyLength(request);
        if (announced && *announced > limits.bodyBytes)
            return answerAndClose(request, response, 413);

        // The header is in: from here the body has its own time, by its announced length (the
        // largest body accepted when it announces none).
        const std::uint64_t length = announced.value_or(limits.bodyBytes);
        m_socket.setDeadline(Clock::now() + limits.header +
                             std::chrono::milliseconds(length * 1000 / std::max<std::size_t>(limits.bodyRate, 1)));
        if (!parser.is_done() && equalIgnoringCase(request.header("Expect"), "100-continue") &&
            !writeAll("HTTP/1.1 100 Continue\r\n\r\n"))
            return false;

        ParsedBody body(m_socket, m_buffer, parser, limits.bodyBytes);
        m_server.dispatch(request, response, body);
        // An answer given before the body was read to its end (an error, a failed write) leaves the
        // rest of the body on the connection, where it would be read as further requests.
        const bool keepAlive = header.keep_alive() && !response.closeConnection && body.finished();
        const bool written = write(response, keepAlive);
        log(request, response, body.bytesRead());
        return written && keepAlive;
    }

    bool answerAndClose(const HttpRequest& request, HttpResponse& response, int status)
    {
        m_server.answerError(request, response, status);
        write(response, false);
        log(request, response, 0);
        return false;
    }

    bool write(const HttpResponse& response, bool keepAlive)
    {
        http::response<http::buffer_body> message{static_cast<http::status>(response.status), 11};
        for (const auto& [name, value] : response.headers)
            message.insert(name, value);
        message.content_length(response.bodySize());
        message.keep_alive(keepAlive);
        http::response_serializer<http::buffer_body> serializer{message};
        beast::error_code error;
        http::write_header(m_socket, serializer, error);
        if (error)
            return false;
        const auto writePiece = [&](const char* data, std::size_t size, bool more) {
            message.body().data = const_cast<char*>(data);
            message.body().size = size;
            message.body().more = more;
            http::write(m_socket, serializer, error);
            if (error == http::error::need_buffer)
                error = {};
            return !error;
        };
        if (response.provider) {
            // A provider that fails, or stops short, ends the connection before the answer is whole.
            for (std::uint64_t offset = 0; offset < response.provider->size;) {
                const std::size_t length =
                    static_cast<std::size_t>(std::min<std::uint64_t>(response.provider->size - offset, 1 << 20));
                std::uint64_t wrote = 0;
                const bool provided =
                    response.provider->provide(offset, length, [&](const char* data, std::size_t size) {
                        wrote += size;
                        return writePiece(data, size, true);
                    });
                if (!provided || wrote == 0)
                    return false;
                offset += wrote;
            }
            return writePiece(nullptr, 0, false);
        }
        return writePiece(response.body.data(), response.body.size(), false);
    }

    bool writeAll(std::string_view bytes)
    {
        beast::error_code error;
        net::write(m_socket, net::buffer(bytes.data(), bytes.size()), error);
        return !error;
    }

    void log(const HttpRequest& request, const HttpResponse& response, std::uint64_t bytesIn) const
    {
        if (m_server.m_logger)
            m_server.m_logger(request, response, bytesIn);
    }

    const BoundedServer& m_server;
    DeadlineSocket m_socket;
    beast::flat_buffer m_buffer; // holds what was read beyond one request, for the next
};

BoundedServer::BoundedServer(ConnectionLimits limits) : m_limits(limits)
{
    m_stopEvent = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_stopEvent < 0)
        throw std::runtime_error(std::string("Could not create an event: ") + std::strerror(errno));
}

BoundedServer::~BoundedServer()
{
    if (m_listener >= 0)
        ::close(m_listener);
    ::close(m_stopEvent);
}

void BoundedServer::route(std::string method, const std::string& pattern, Handler handler)
{
    m_routes.push_back(Route{std::move(method), std::regex(pattern), std::move(handler)});
}

int BoundedServer::bind(const std::string& host, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return -1;
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, &::freeaddrinfo);
    for (const addrinfo* address = found; address && m_listener < 0; address = address->ai_next) {
        const int fd = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
        if (fd < 0)
            continue;
        // SO_REUSEADDR allows a quick restart; SO_REUSEPORT is left off, as it would let a second
        // server bind the same port and silently take half the connections.
        const int yes = 1;
        const int no = 0;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // "::" serves IPv4 as well, as "every address" should.
        if (address->ai_family == AF_INET6)
            ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &no, sizeof no);
        // A deep queue, so a burst of new connections is not refused while the acceptor catches up.
        if (::bind(fd, address->ai_addr, address->ai_addrlen) == 0 && ::listen(fd, SOMAXCONN) == 0)
            m_listener = fd;
        else
            ::close(fd);
    }
    if (m_listener < 0)
        return -1;
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&bound), &size);
    return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                             : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
}

bool BoundedServer::run()
{
    bool failed = m_listener < 0;
    while (!failed) {
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_serving < m_limits.workers || m_stopped; });
            if (m_stopped)
                break;
        }
        std::array<pollfd, 2> entries{pollfd{m_listener, POLLIN, 0}, pollfd{m_stopEvent, POLLIN, 0}};
        if (::poll(entries.data(), entries.size(), -1) < 0) {
            failed = errno != EINTR;
            continue;
        }
        if (entries[1].revents != 0)
            break;
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            // Out of descriptors: the connection waits in the queue until one is free.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            else
                failed = errno != EINTR && errno != ECONNABORTED && errno != EAGAIN && errno != EPROTO;
            continue;
        }
        // Small answers go out at once instead of waiting for the peer's delayed acknowledgement.
        const int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        std::lock_guard lock(m_mutex);
        ++m_serving;
        std::thread([this, fd] {
            serve(fd);
            std::lock_guard done(m_mutex);
            --m_serving;
            m_changed.notify_all();
        }).detach();
    }
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_serving == 0; });
    return !failed;
}

void BoundedServer::stop()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_stopEvent, &one, sizeof one);
    std::lock_guard lock(m_mutex);
    m_stopped = true;
    m_changed.notify_all();
}

void BoundedServer::serve(int socket)
{
    Connection(*this, socket).serve();
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

void BoundedServer::dispatch(HttpRequest& request, HttpResponse& response, BodyReader& body) const
{
    for (const Route& route : m_routes) {
        std::smatch match;
        if (route.method != request.method || !std::regex_match(request.path, match, route.pattern))
            continue;
        request.matches.assign(match.begin(), match.end());
        try {
            route.handler(request, response, body);
        } catch (...) {
            // One request's failure must not end the server: its connection ends with a 500.
            response = HttpResponse();
            answerError(request, response, 500);
            response.closeConnection = true;
        }
        return;
    }
    answerError(request, response, 404);
}

void BoundedServer::answerError(const HttpRequest& request, HttpResponse& response, int status) const
{
    response.status = status;
    if (m_errorAnswer)
        m_errorAnswer(request, response);
}

} // namespace quillane::devserver
