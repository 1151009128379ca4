// quillane-bench-sink: a loopback service for the benchmark that answers the client's three calls and
// throws every chunk away, so that the client, not the service, sets the pace.
//
//   quillane-bench-sink [--held]
//
// Listens on 127.0.0.1 at a free port and prints its base URL on the first line of standard output.
// Chunk checks answer that nothing is held, or with --held that every digest asked about is held.
// A PUT answers 200 once its body has been discarded; a transfer answers 201 with a link. When
// standard input ends it prints one line of counts and exits, so it never outlives the benchmark.
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t maxHeaderBytes = 64 * 1024;
constexpr std::uint64_t maxJsonBytes = 512ull * 1024 * 1024;

bool g_held = false;
int g_port = 0;
std::atomic<std::uint64_t> g_checks = 0;
std::atomic<std::uint64_t> g_checkBodyBytes = 0;
std::atomic<std::uint64_t> g_puts = 0;
std::atomic<std::uint64_t> g_putBytes = 0;
std::atomic<std::uint64_t> g_transfers = 0;
std::atomic<std::uint64_t> g_transferBodyBytes = 0;

// Closes the descriptor it owns.
class Socket {
public:
    explicit Socket(int fd) : m_fd(fd) {}
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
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

bool answer(int fd, int status, const std::string& body)
{
    const char* reason = status == 200 ? "OK" : status == 201 ? "Created" : status == 404 ? "Not Found" : "Error";
    const std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason +
                             "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                             "\r\n\r\n";
    return sendAll(fd, head + body);
}

// Drops count bytes of the request body. MSG_TRUNC makes the kernel discard TCP data without copying
// it out; where that is refused, one large buffer takes the copy instead.
bool discard(int fd, std::uint64_t count)
{
    static thread_local std::vector<char> buffer;
    bool truncate = true;
    while (count > 0) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(count, 1u << 30));
        ssize_t n = -1;
        if (truncate) {
            n = ::recv(fd, nullptr, want, MSG_TRUNC);
            if (n < 0 && (errno == EINVAL || errno == EFAULT || errno == EOPNOTSUPP)) {
                truncate = false;
                buffer.resize(4 * 1024 * 1024);
                continue;
            }
        } else {
            n = ::recv(fd, buffer.data(), std::min(want, buffer.size()), 0);
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        count -= static_cast<std::uint64_t>(n);
    }
    return true;
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Every quoted string of 64 lower-case hexadecimal characters, in order: the digests of a check.
std::vector<std::string_view> digestsIn(std::string_view body)
{
    std::vector<std::string_view> digests;
    for (std::size_t i = 0; i + 65 < body.size(); ++i) {
        if (body[i] != '"' || body[i + 65] != '"')
            continue;
        const std::string_view candidate = body.substr(i + 1, 64);
        if (std::all_of(candidate.begin(), candidate.end(), isHex)) {
            digests.push_back(candidate);
            i += 65;
        }
    }
    return digests;
}

std::string checkAnswer(std::string_view body)
{
    std::string text = "{\"have\":[";
    if (g_held) {
        bool first = true;
        for (const std::string_view digest : digestsIn(body)) {
            text += first ? "\"" : ",\"";
            text += digest;
            text += '"';
            first = false;
        }
    }
    return text + "]}";
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

struct Request {
    std::string method;
    std::string path;
    std::uint64_t contentLength = 0;
    bool close = false;
    bool expectContinue = false;
};

// Parses the request line and the headers this sink looks at; false when it is not HTTP/1.x.
bool parseHead(std::string_view head, Request& request)
{
    const std::size_t lineEnd = head.find("\r\n");
    const std::string_view line = head.substr(0, lineEnd);
    const std::size_t space1 = line.find(' ');
    const std::size_t space2 = line.rfind(' ');
    if (space1 == std::string_view::npos || space2 <= space1 || !line.substr(space2 + 1).starts_with("HTTP/1."))
        return false;
    request.method = line.substr(0, space1);
    request.path = line.substr(space1 + 1, space2 - space1 - 1);
    request.close = line.substr(space2 + 1) == "HTTP/1.0";
    for (std::size_t start = lineEnd + 2; start < head.size();) {
        std::size_t end = head.find("\r\n", start);
        if (end == std::string_view::npos)
            end = head.size();
        const std::string_view header = head.substr(start, end - start);
        start = end + 2;
        const std::size_t colon = header.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string name = lowered(header.substr(0, colon));
        std::string_view value = header.substr(colon + 1);
        while (!value.empty() && value.front() == ' ')
            value.remove_prefix(1);
        if (name == "content-length")
            request.contentLength = std::strtoull(std::string(value).c_str(), nullptr, 10);
        else if (name == "connection")
            request.close = lowered(value) == "close";
        else if (name == "expect")
            request.expectContinue = lowered(value) == "100-continue";
        else if (name == "transfer-encoding")
            return false; // the client and curl -T both send a length
    }
    return true;
}

void serve(int fd)
{
    const Socket socket(fd);
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    std::string pending; // bytes received beyond the last request handled
    char buffer[64 * 1024];
    // Appends what arrives next to pending; false once the peer is gone.
    const auto receiveMore = [&] {
        for (;;) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            pending.append(buffer, static_cast<std::size_t>(n));
            return true;
        }
    };
    for (;;) {
        std::size_t headEnd;
        while ((headEnd = pending.find("\r\n\r\n")) == std::string::npos) {
            if (pending.size() > maxHeaderBytes || !receiveMore())
                return;
        }
        Request request;
        if (!parseHead(std::string_view(pending).substr(0, headEnd), request)) {
            answer(fd, 400, "{\"error\":\"bad request\"}");
            return;
        }
        pending.erase(0, headEnd + 4);
        if (request.expectContinue && !sendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n"))
            return;

        const bool put = request.method == "PUT" && request.path.starts_with("/quillane/api/v1/chunks/");
        int status = 200;
        std::string body;
        if (put) {
            const std::uint64_t buffered = std::min<std::uint64_t>(pending.size(), request.contentLength);
            pending.erase(0, buffered);
            if (!discard(fd, request.contentLength - buffered))
                return;
            ++g_puts;
            g_putBytes += request.contentLength;
            body = "{}";
        } else {
            if (request.contentLength > maxJsonBytes)
                return;
            while (pending.size() < request.contentLength) {
                if (!receiveMore())
                    return;
            }
            const std::string_view requestBody(pending.data(), request.contentLength);
            if (request.method == "POST" && request.path == "/quillane/api/v1/chunks/check") {
                ++g_checks;
                g_checkBodyBytes += request.contentLength;
                body = checkAnswer(requestBody);
            } else if (request.method == "POST" && request.path == "/quillane/api/v1/transfers") {
                const std::uint64_t number = ++g_transfers;
                g_transferBodyBytes += request.contentLength;
                status = 201;
                body = "{\"url\":\"http://127.0.0.1:" + std::to_string(g_port) + "/t/" + std::to_string(number) + "\"}";
            } else {
                status = 404;
                body = "{\"error\":\"no such call\"}";
            }
            pending.erase(0, request.contentLength);
        }
        if (!answer(fd, status, body) || request.close)
            return;
    }
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--held") == 0) {
            g_held = true;
        } else {
            std::fprintf(stderr, "Usage: quillane-bench-sink [--held]\n");
            return 2;
        }
    }
    const Socket listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // sockaddr_in is the documented argument of bind/getsockname for AF_INET.
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (listener.fd() < 0 || ::bind(listener.fd(), generic, sizeof address) != 0 || ::listen(listener.fd(), 64) != 0 ||
        ::getsockname(listener.fd(), generic, &length) != 0) {
        std::fprintf(stderr, "quillane-bench-sink: cannot listen: %s\n", std::strerror(errno));
        return 1;
    }
    g_port = ntohs(address.sin_port);
    std::printf("http://127.0.0.1:%d\n", g_port);
    std::fflush(stdout);

    pollfd watched[2] = {{listener.fd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    for (;;) {
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (watched[1].revents != 0) {
            char ignored[256];
            if (::read(STDIN_FILENO, ignored, sizeof ignored) <= 0)
                break;
        }
        if (watched[0].revents & POLLIN) {
            const int fd = ::accept4(listener.fd(), nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0)
                std::thread(serve, fd).detach();
        }
    }
    std::printf("checks %llu check_body_bytes %llu puts %llu put_bytes %llu transfers %llu transfer_body_bytes %llu\n",
                static_cast<unsigned long long>(g_checks), static_cast<unsigned long long>(g_checkBodyBytes),
                static_cast<unsigned long long>(g_puts), static_cast<unsigned long long>(g_putBytes),
                static_cast<unsigned long long>(g_transfers), static_cast<unsigned long long>(g_transferBodyBytes));
    std::fflush(stdout);
    // Connection threads may still be blocked in recv; the counts are out, so nothing is left to wait for.
    ::_exit(0);
}
