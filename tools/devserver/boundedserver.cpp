// The devserver's connection loop: httplib parses and answers each request, this decides how long
// a connection may take to ask one.
#include "devserver/boundedserver.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <netdb.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quillane::devserver {
namespace {

using Clock = std::chrono::steady_clock;

// Set by the stream of the connection this thread serves; a connection is served on one thread.
thread_local bool t_headerTooLarge = false;

// Answered when httplib sends nothing itself: a request line beyond the bounds ends its parse
// before any request exists to answer.
constexpr std::string_view bareHeaderTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

std::chrono::milliseconds fromTimeval(time_t seconds, time_t microseconds)
{
    return std::chrono::seconds(seconds) +
           std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::microseconds(microseconds));
}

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

void addressOf(int fd, bool peer, std::string& ip, int& port)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if ((peer ? ::getpeername(fd, raw, &length) : ::getsockname(fd, raw, &length)) != 0)
        return;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (::getnameinfo(raw, length, host.data(), host.size(), service.data(), service.size(),
                      NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip = host.data();
    port = std::atoi(service.data());
}

// A connection's socket as httplib's request parser reads it, with a deadline for the header.
class ConnectionStream : public httplib::Stream {
public:
    ConnectionStream(int fd, std::chrono::milliseconds readTimeout, std::chrono::milliseconds writeTimeout)
        : m_fd(fd), m_readTimeout(readTimeout), m_writeTimeout(writeTimeout)
    {
    }

    // Waits up to timeout for the first byte of the next request; false when none came or the
    // server is stopping.
    bool awaitRequest(std::chrono::milliseconds timeout, int stopEvent)
    {
        return m_begin < m_end || waitFor(m_fd, POLLIN, timeout, stopEvent);
    }
    // Reads fail once the deadline has passed.
    void setDeadline(Clock::time_point deadline) { m_deadline = deadline; }
    // Whether a read failed because the deadline had passed.
    bool expired() const { return m_expired; }

    // From here the bytes read are a new request's header, until headerRead(): past `bytes` of it,
    // or past a request line, `fields` header lines and the blank line, reads fail.
    void startRequest(std::size_t bytes, std::size_t fields)
    {
        m_inHeader = true;
        m_headerBytesLeft = bytes;
        m_headerLinesLeft = fields + 2;
        m_bodyBytes = 0;
        m_written = false;
        t_headerTooLarge = false;
    }
    void headerRead() { m_inHeader = false; }
    // Bytes read since headerRead().
    std::uint64_t bodyBytesRead() const { return m_bodyBytes; }
    bool written() const { return m_written; }

    bool is_readable() const override { return m_begin < m_end || waitFor(m_fd, POLLIN, readWait()); }
    bool is_writable() const override { return waitFor(m_fd, POLLOUT, m_writeTimeout); }

    ssize_t read(char* data, std::size_t size) override
    {
        if (m_deadline && Clock::now() >= *m_deadline) {
            m_expired = true;
            return -1;
        }
        if (m_begin == m_end) {
            if (!is_readable()) {
                if (m_deadline && Clock::now() >= *m_deadline)
                    m_expired = true;
                return -1;
            }
            // The header is read a byte at a time: small reads are served from a buffer.
            if (size >= m_buffer.size() && !m_inHeader) {
                const ssize_t got = receive(data, size);
                m_bodyBytes += static_cast<std::uint64_t>(std::max<ssize_t>(got, 0));
                return got;
            }
            const ssize_t got = receive(m_buffer.data(), m_buffer.size());
            if (got <= 0)
                return got;
            m_begin = 0;
            m_end = static_cast<std::size_t>(got);
        }
        std::size_t n = std::min(size, m_end - m_begin);
        if (m_inHeader) {
            n = withinHeaderBounds(n);
            if (n == 0) {
                t_headerTooLarge = true;
                return -1;
            }
        } else {
            m_bodyBytes += n;
        }
        std::memcpy(data, m_buffer.data() + m_begin, n);
        m_begin += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* data, std::size_t size) override
    {
        m_written = true;
        if (!is_writable())
            return -1;
        ssize_t sent = 0;
        do {
            sent = ::send(m_fd, data, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(m_fd, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(m_fd, false, ip, port); }
    socket_t socket() const override { return m_fd; }

private:
    // How many of the next n buffered bytes the header's bounds let through, and takes them from the bounds.
    std::size_t withinHeaderBounds(std::size_t n)
    {
        n = std::min(n, m_headerBytesLeft);
        for (std::size_t i = 0; i < n; ++i) {
            if (m_buffer[m_begin + i] != '\n')
                continue;
            if (m_headerLinesLeft == 0) {
                n = i;
                break;
            }
            --m_headerLinesLeft;
        }
        m_headerBytesLeft -= n;
        return n;
    }
    std::chrono::milliseconds readWait() const
    {
        if (!m_deadline)
            return m_readTimeout;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*m_deadline - Clock::now());
        return std::clamp(left, std::chrono::milliseconds(1), m_readTimeout);
    }
    ssize_t receive(char* data, std::size_t size)
    {
        ssize_t got = 0;
        do {
            got = ::recv(m_fd, data, size, 0);
        } while (got < 0 && errno == EINTR);
        return got;
    }

    int m_fd;
    std::chrono::milliseconds m_readTimeout;
    std::chrono::milliseconds m_writeTimeout;
    std::optional<Clock::time_point> m_deadline;
    bool m_expired = false;
    std::array<char, 4096> m_buffer{};
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    bool m_inHeader = false;
    std::size_t m_headerBytesLeft = 0;
    std::size_t m_headerLinesLeft = 0;
    std::uint64_t m_bodyBytes = 0;
    bool m_written = false;
};

} // namespace

std::optional<std::uint64_t> announcedBodyLength(const httplib::Request& request)
{
    if (request.has_header("Transfer-Encoding"))
        return std::nullopt;
    if (!request.has_header("Content-Length"))
        return 0;
    const std::string text = request.get_header_value("Content-Length");
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return length;
}

BoundedServer::BoundedServer(ConnectionLimits limits) : m_limits(limits)
{
    m_stopEvent = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_stopEvent < 0)
        throw std::runtime_error(std::string("Could not create an event: ") + std::strerror(errno));
    const std::size_t workers = m_limits.workers;
    new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
}

BoundedServer::~BoundedServer()
{
    ::close(m_stopEvent);
}

void BoundedServer::closeIdleConnections()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_stopEvent, &one, sizeof one);
}

bool BoundedServer::headerTooLarge()
{
    return t_headerTooLarge;
}

void BoundedServer::widenBacklog()
{
    // On an already listening socket, listen() only changes the length of its queue.
    if (svr_sock_ != INVALID_SOCKET)
        ::listen(svr_sock_, SOMAXCONN);
}

bool BoundedServer::process_and_close_socket(socket_t socket)
{
    ConnectionStream stream(socket, fromTimeval(read_timeout_sec_, read_timeout_usec_),
                            fromTimeval(write_timeout_sec_, write_timeout_usec_));
    bool served = false;
    for (std::size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
        // A new connection owes its first request within the header limit; a kept-alive one may
        // stay idle first, and its header limit counts from the first byte of its next request.
        const bool first = left == keep_alive_max_count_;
        const Clock::time_point start = Clock::now();
        if (!stream.awaitRequest(first ? m_limits.header : m_limits.idle, m_stopEvent))
            break;
        stream.setDeadline((first ? start : Clock::now()) + m_limits.header);
        stream.startRequest(m_limits.headerBytes, m_limits.headerFields);
        bool closed = false;
        std::optional<std::uint64_t> bodyLength; // none: not known, as for a chunked body
        served = process_request(stream, left == 1, closed, [&](httplib::Request& request) {
            stream.headerRead();
            bodyLength = announcedBodyLength(request);
            // The header is in: from here the body has its own time, by its announced length (the
            // largest body accepted when it announces none).
            std::uint64_t length = std::min<std::uint64_t>(bodyLength.value_or(payload_max_length_),
                                                           payload_max_length_); // a larger one is refused anyway
            const auto forBody = std::chrono::milliseconds(length * 1000 / std::max<std::size_t>(m_limits.bodyRate, 1));
            stream.setDeadline(Clock::now() + m_limits.header + forBody);
        });
        if (t_headerTooLarge && !stream.written()) {
            [[maybe_unused]] const ssize_t sent = stream.write(bareHeaderTooLarge.data(), bareHeaderTooLarge.size());
            break;
        }
        // A header that ran out of time was answered 400, one beyond the bounds 431; their senders
        // get no second chance.
        if (!served || closed || stream.expired() || t_headerTooLarge)
            break;
        // An answer given before the body was read to its end (an error, a failed write) leaves the
        // rest of the body on the connection, where it would be read as further requests.
        if (bodyLength != stream.bodyBytesRead())
            break;
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return served;
}

} // namespace quillane::devserver
