// The devserver's connections: under ones that hold on without finishing a request (idle ones, ones
// that drip their header a byte at a time) normal requests must still be answered at once, and the
// server must let such connections go after a few seconds; a request it cannot follow to its end
// ends its connection, so the rest is never read as further requests.
#include "e2efixture.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace quillane::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The time within which a normal request must be answered under load, and how long the test waits for an answer at
// most: a starved server is reported as slow, not waited for.
constexpr auto answerBound = 1s;
constexpr auto answerPatience = 10s;

int portOf(const std::string& url)
{
    return std::stoi(url.substr(url.rfind(':') + 1));
}

// One TCP connection to 127.0.0.1, closed with the object.
class Connection {
public:
    explicit Connection(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_fd < 0 || ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            const int error = errno;
            closeNow();
            throw std::runtime_error("connect failed: " + std::string(std::strerror(error)));
        }
    }
    ~Connection() { closeNow(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool send(std::string_view bytes)
    {
        return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // Whether the server has closed its end (or reset it), without blocking.
    bool closedByPeer()
    {
        pollfd entry{m_fd, POLLIN, 0};
        if (::poll(&entry, 1, 0) <= 0)
            return false;
        char byte = 0;
        return ::recv(m_fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK) <= 0;
    }
    // Reads until the server closes the connection or timeout passes; returns what arrived then.
    std::optional<std::string> readUntilClosed(std::chrono::milliseconds timeout)
    {
        std::string received;
        const auto deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            pollfd entry{m_fd, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (::poll(&entry, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 1))) <= 0)
                continue;
            char buffer[4096];
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return received;
            received.append(buffer, static_cast<std::size_t>(n));
        }
        return std::nullopt;
    }

    // The status of the next answer on this connection, once it has arrived whole; 0 when none
    // did within timeout.
    int readAnswer(std::chrono::milliseconds timeout)
    {
        const auto deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            const std::size_t headerEnd = m_received.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                const std::size_t length = m_received.find("Content-Length: ");
                const std::size_t bodySize = length < headerEnd ? std::stoul(m_received.substr(length + 16)) : 0;
                if (m_received.size() >= headerEnd + 4 + bodySize) {
                    const int status = std::stoi(m_received.substr(m_received.find(' ') + 1));
                    m_received.erase(0, headerEnd + 4 + bodySize);
                    return status;
                }
            }
            pollfd entry{m_fd, POLLIN, 0};
            if (::poll(&entry, 1, 50) <= 0)
                continue;
            char buffer[4096];
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return 0;
            m_received.append(buffer, static_cast<std::size_t>(n));
        }
        return 0;
    }

private:
    void closeNow()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    int m_fd = -1;
    std::string m_received;
};

// The time a fresh client takes to get an answer to a small request; answerPatience when none came.
Clock::duration timeToAnswer(const std::string& url)
{
    httplib::Client client(url);
    client.set_connection_timeout(answerPatience);
    client.set_read_timeout(answerPatience);
    const auto start = Clock::now();
    const httplib::Result result = client.Get("/t/no-such-transfer");
    const auto took = Clock::now() - start;
    return result && result->status == 404 ? took : Clock::duration(answerPatience);
}

std::string inMilliseconds(Clock::duration duration)
{
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count()) + " ms";
}

// Keeps `count` connections open that each send `opening` at once and then one byte of `dripped`
// every `pause`, opening a new one whenever the server closes one; counts those closes. Stops with
// the object.
class Drippers {
public:
    Drippers(int port, std::size_t count, std::chrono::milliseconds pause, std::string opening, std::string dripped)
    {
        for (std::size_t i = 0; i < count; ++i)
            m_connections.push_back(std::make_unique<Connection>(port));
        m_thread = std::thread([this, port, pause, opening = std::move(opening), header = std::move(dripped)] {
            std::vector<std::size_t> sent(m_connections.size(), 0);
            // Bounded: the test is over long before this.
            for (int round = 0; round < 60 && !m_stop; ++round) {
                for (std::size_t i = 0; i < m_connections.size(); ++i) {
                    Connection& connection = *m_connections[i];
                    const bool opened = sent[i] > 0 || opening.empty() || connection.send(opening);
                    if (opened && !connection.closedByPeer() &&
                        connection.send(header.substr(sent[i]++ % header.size(), 1)))
                        continue;
                    ++m_cut;
                    sent[i] = 0;
                    try {
                        m_connections[i] = std::make_unique<Connection>(port);
                    } catch (const std::runtime_error&) {
                        // Refused for now: tried again next round, on the closed one.
                    }
                }
                const auto wake = Clock::now() + pause;
                while (!m_stop && Clock::now() < wake)
                    std::this_thread::sleep_for(20ms);
            }
        });
    }
    ~Drippers()
    {
        m_stop = true;
        m_thread.join();
    }
    Drippers(const Drippers&) = delete;
    Drippers& operator=(const Drippers&) = delete;

    std::size_t cut() const { return m_cut; }

private:
    std::vector<std::unique_ptr<Connection>> m_connections;
    std::atomic<bool> m_stop = false;
    std::atomic<std::size_t> m_cut = 0;
    std::thread m_thread;
};

struct Load {
    const char* name;
    std::size_t idle;     // connections that send nothing
    std::size_t dripping; // connections that send a byte every two seconds
    bool dripBody;        // of a body announced in a complete header, else of the header
};

const std::string slowHeader = "GET /t/slow HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + std::string(4096, 'a');
const std::string bodyHeader = "PUT /quillane/api/v1/chunks/" + std::string(64, 'a') +
                               " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer qk_load\r\n"
                               "Content-Type: application/octet-stream\r\nContent-Length: 100\r\n\r\n";

class DevServerUnderLoad : public testing::TestWithParam<Load> {};

TEST_P(DevServerUnderLoad, AnswersNormalRequestsAtOnceAndLetsTheLoadGo)
{
    const RunningDevServer server;
    const int port = portOf(server.url());
    std::vector<std::unique_ptr<Connection>> idle;
    for (std::size_t i = 0; i < GetParam().idle; ++i)
        idle.push_back(std::make_unique<Connection>(port));
    const std::unique_ptr<Drippers> drippers =
        !GetParam().dripping ? nullptr
        : GetParam().dripBody
            ? std::make_unique<Drippers>(port, GetParam().dripping, 2000ms, bodyHeader, std::string(100, 'b'))
            : std::make_unique<Drippers>(port, GetParam().dripping, 2000ms, std::string(), slowHeader);

    // Over the first seconds of the load, and past the point where the server lets the first of it go.
    const auto start = Clock::now();
    for (const auto at : {300ms, 2500ms, 4500ms, 6500ms}) {
        std::this_thread::sleep_until(start + at);
        const Clock::duration took = timeToAnswer(server.url());
        EXPECT_LT(took, answerBound) << "a request " << inMilliseconds(at) << " into the load took "
                                     << inMilliseconds(took);
    }

    // No connection may hold on without a complete header, or a body sent at a pace, for more than a
    // few seconds.
    for (auto& connection : idle)
        EXPECT_TRUE(connection->readUntilClosed(10s)) << "an idle connection was kept for over 16 s";
    if (drippers) {
        const auto waitUntil = Clock::now() + 10s;
        while (drippers->cut() < GetParam().dripping && Clock::now() < waitUntil)
            std::this_thread::sleep_for(100ms);
        EXPECT_GE(drippers->cut(), GetParam().dripping) << "dripping connections were kept for over 16 s";
    }
}

INSTANTIATE_TEST_SUITE_P(Loads, DevServerUnderLoad,
                         testing::Values(Load{"IdleConnections", 200, 0, false}, Load{"DrippingHeaders", 0, 20, false},
                                         Load{"DrippingBodies", 0, 20, true}),
                         [](const testing::TestParamInfo<Load>& c) { return c.param.name; });

TEST(DevServerConnections, AHeaderMayPauseAndAKeptAliveConnectionIsClosedOnceIdle)
{
    const RunningDevServer server;
    Connection connection(portOf(server.url()));
    const std::string request = "GET /t/no-such-transfer HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // Pauses that a per-byte limit of a second or less would not survive, within the header's few seconds.
    for (const std::size_t cut : {std::size_t(5), std::size_t(20)}) {
        ASSERT_TRUE(connection.send(request.substr(0, cut)));
        std::this_thread::sleep_for(1200ms);
        ASSERT_TRUE(connection.send(request.substr(cut)));
        ASSERT_EQ(connection.readAnswer(10s), 404) << "header paused at byte " << cut;
    }
    // Between requests, too, a short pause keeps the connection.
    std::this_thread::sleep_for(2s);
    ASSERT_TRUE(connection.send(request));
    ASSERT_EQ(connection.readAnswer(10s), 404);
    // After most of the idle time, the next header still has all of its own, counted from its first byte.
    std::this_thread::sleep_for(4s);
    ASSERT_TRUE(connection.send(request.substr(0, 20)));
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(connection.send(request.substr(20)));
    ASSERT_EQ(connection.readAnswer(10s), 404) << "the header's time was counted from the end of the last request";

    const auto idleSince = Clock::now();
    EXPECT_TRUE(connection.readUntilClosed(20s)) << "an idle kept-alive connection was kept for over 20 s";
    EXPECT_GE(Clock::now() - idleSince, 2s) << "closed too soon";
}

// A request whose header is headerBytes long in all (request line and closing blank line included),
// made of `fields` header lines of about equal length.
std::string requestWithHeader(std::size_t fields, std::size_t headerBytes)
{
    const std::string top = "GET /t/no-such-transfer HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    std::string request = top;
    const std::size_t room = headerBytes - top.size() - 2 - (fields - 1) * 2; // the Host line counts as one field
    for (std::size_t i = 1; i < fields; ++i) {
        const std::string name = "X-Field-" + std::to_string(i) + ": ";
        const std::size_t length = room / (fields - 1) + (i == 1 ? room % (fields - 1) : 0);
        request += name + std::string(length - name.size(), 'v') + "\r\n";
    }
    return request + "\r\n";
}

// The status of the first answer in what a connection received, 0 when there is none.
int statusIn(const std::string& received)
{
    return received.starts_with("HTTP/1.1 ") ? std::stoi(received.substr(9, 3)) : 0;
}

TEST(DevServerConnections, AHeaderBeyondItsBoundsIsAnswered431AndTheConnectionClosed)
{
    const RunningDevServer server;
    const struct {
        const char* name;
        std::string request;
        bool accepted;
    } cases[] = {
        {"100 fields", requestWithHeader(100, 4000), true},
        {"101 fields", requestWithHeader(101, 4000), false},
        {"64 KiB", requestWithHeader(10, 64 * 1024), true},
        {"a byte over 64 KiB", requestWithHeader(10, 64 * 1024 + 1), false},
        {"a request line of 100 KiB", "GET /" + std::string(100 * 1024, 'a') + " HTTP/1.1\r\n\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Connection connection(portOf(server.url()));
        ASSERT_TRUE(connection.send(c.request));
        if (c.accepted) {
            EXPECT_EQ(connection.readAnswer(10s), 404);
            EXPECT_FALSE(connection.closedByPeer()) << "an ordinary request keeps its connection";
            continue;
        }
        const std::optional<std::string> received = connection.readUntilClosed(10s);
        ASSERT_TRUE(received) << "the connection was kept open";
        EXPECT_EQ(statusIn(*received), 431) << received->substr(0, 200);
    }
}

std::int64_t peakMemoryKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stoll(line.substr(6));
    }
    return -1;
}

TEST(DevServerConnections, AFloodOfHeaderLinesCostsTheServerNoMemory)
{
    RunningDevServer server;
    ASSERT_LT(timeToAnswer(server.url()), answerBound);
    const std::int64_t before = peakMemoryKiB(server.process().pid());
    ASSERT_GT(before, 0);
    // Four connections, each sending 20 MB of tiny header lines well within the header's time.
    std::vector<std::thread> floods;
    for (int i = 0; i < 4; ++i) {
        floods.emplace_back([port = portOf(server.url())] {
            Connection connection(port);
            std::string lines;
            while (lines.size() < 1024 * 1024)
                lines += "a:b\r\n";
            if (connection.send("GET /t/flood HTTP/1.1\r\n")) {
                for (int megabytes = 0; megabytes < 20 && connection.send(lines); ++megabytes) {
                }
            }
            connection.readUntilClosed(10s);
        });
    }
    for (std::thread& flood : floods)
        flood.join();
    EXPECT_LT(timeToAnswer(server.url()), answerBound);
    const std::int64_t after = peakMemoryKiB(server.process().pid());
    EXPECT_LT(after - before, 32 * 1024) << "the server's peak memory grew from " << before << " KiB to " << after
                                         << " KiB";
}

// While it lives, every file a process started from this one writes is limited to `bytes`, as on a full
// data folder: a write beyond it fails (EFBIG), rather than ending the writer (SIGXFSZ is ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limited{bytes, m_before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    void (*m_handler)(int) = SIG_DFL;
};

std::string digestOf(const std::string& bytes)
{
    const TempDir folder;
    return sha256sumOf(folder.write("bytes", bytes));
}

std::size_t answersIn(const std::string& received)
{
    std::size_t count = 0;
    for (std::size_t at = received.find("HTTP/1.1 "); at != std::string::npos; at = received.find("HTTP/1.1 ", at + 1))
        ++count;
    return count;
}

const std::string authorization = "Authorization: Bearer qk_storage\r\n";

std::string rawRequest(const std::string& method, const std::string& path, const std::string& body)
{
    return method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + authorization +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST(DevServerStorage, AFailedWriteEndsItsConnectionAndLeavesNoTemporaryFile)
{
    const TempDir folder;
    const std::filesystem::path data = folder.path() / "data";
    std::optional<RunningDevServer> server;
    {
        const FileSizeLimit full(256 * 1024);
        server.emplace(std::vector<std::string>{}, data);
    }
    const int port = portOf(server->url());
    const std::vector<std::pair<std::string, std::string>> auth{{"Authorization", "Bearer qk_storage"}};
    const std::string held = digestOf("x");
    ASSERT_EQ(request(server->url(), "PUT", "/quillane/api/v1/chunks/" + held, "x", auth).status, 201);
    const auto transferOf = [&](std::size_t files) {
        nlohmann::json list = nlohmann::json::array();
        for (std::size_t i = 0; i < files; ++i)
            list.push_back({{"name", "file-" + std::to_string(i) + ".txt"},
                            {"mime", "text/plain"},
                            {"size", 1},
                            {"chunks", {held}}});
        return nlohmann::json({{"files", list}}).dump();
    };

    // A chunk that cannot be stored, whose bytes read as requests that would each create a transfer.
    const std::string smuggled = rawRequest("POST", "/quillane/api/v1/transfers", transferOf(1)) + "\r\n";
    std::string chunk;
    while (chunk.size() < 1024 * 1024)
        chunk += smuggled;
    {
        Connection connection(port);
        connection.send(rawRequest("PUT", "/quillane/api/v1/chunks/" + digestOf(chunk), chunk));
        const std::optional<std::string> received = connection.readUntilClosed(10s);
        ASSERT_TRUE(received) << "the connection was kept after the failed write";
        EXPECT_EQ(statusIn(*received), 500) << received->substr(0, 300);
        EXPECT_EQ(answersIn(*received), 1u) << "the rest of the chunk was read as requests";
    }
    // A transfer whose record cannot be stored.
    const HttpAnswer refused = request(server->url(), "POST", "/quillane/api/v1/transfers", transferOf(3000), auth);
    EXPECT_EQ(refused.status, 500) << refused.body;

    EXPECT_EQ(server->stop(), 0);
    for (const char* below : {"tmp", "transfers"}) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data / below))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>()) << below;
    }
}

TEST(DevServerConnections, TwoContentLengthsAreRefusedAndTheConnectionClosed)
{
    const RunningDevServer server;
    Connection connection(portOf(server.url()));
    // Read by the first length, the body would hide a second request; by the second, it is part of the body.
    const std::string hidden = "GET /t/no-such-transfer HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_TRUE(connection.send("POST /quillane/api/v1/chunks/check HTTP/1.1\r\nHost: 127.0.0.1\r\n" + authorization +
                                "Content-Length: 2\r\nContent-Length: " + std::to_string(2 + hidden.size()) +
                                "\r\n\r\n{}" + hidden));
    const std::optional<std::string> received = connection.readUntilClosed(10s);
    ASSERT_TRUE(received) << "the connection was kept";
    EXPECT_EQ(statusIn(*received), 400) << received->substr(0, 300);
    EXPECT_EQ(answersIn(*received), 1u);
}

} // namespace
} // namespace quillane::test
