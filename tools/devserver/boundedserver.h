// An HTTP/1.1 server whose connections cannot hold a worker thread for long without asking anything:
// Beast parses and writes the messages, this owns the sockets and decides how long each may take.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillane::devserver {

struct ConnectionLimits {
    // From the moment a request is awaited (a new connection, or the first byte of the next request
    // on a kept-alive one) to the end of its header. A per-read timeout alone would let a client
    // hold a worker forever by sending one byte every few seconds.
    std::chrono::milliseconds header{std::chrono::seconds(5)};
    // How long a kept-alive connection may wait, with nothing sent, for its next request.
    std::chrono::milliseconds idle{std::chrono::seconds(5)};
    // How long one write may wait for the peer to take bytes.
    std::chrono::milliseconds write{std::chrono::seconds(5)};
    // After the header, the body must come at least this fast (bytes a second) on top of `header`:
    // else a client that sends its header in time and then a byte every few seconds holds a worker
    // as long as it likes. Loopback carries hundreds of megabytes a second.
    std::size_t bodyRate = 1024 * 1024;
    // A request's header, from the first byte of its request line to its closing blank line, is
    // held whole in memory as it is parsed: beyond these bounds it is answered 431 and its
    // connection closed.
    std::size_t headerBytes = 64 * 1024;
    std::size_t headerFields = 100;
    // The largest body any request may have: one announcing more is answered 413, one sent in
    // chunks reads as incomplete past it. The handlers apply their own, smaller limits.
    std::uint64_t bodyBytes = 64 * 1024 * 1024;
    // One thread per connection being served. Every connection that holds back its request holds
    // a worker for at most `header` (plus its body's time at `bodyRate`), so the pool only has to
    // outnumber such connections for an ordinary request to find a free worker at once.
    std::size_t workers = 256;
};

struct HttpRequest {
    std::string method;
    std::string path; // percent-decoded, without the query
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::string> matches; // the route's groups; [0] is the whole path

    // Every value of the header `name`, matched without regard to case, in the order received.
    std::vector<std::string> headerValues(std::string_view name) const;
    // The first value of `name`, or "" without one.
    std::string header(std::string_view name) const;
    bool hasHeader(std::string_view name) const { return !headerValues(name).empty(); }
};

// text with each %XX replaced by its byte, and each "+" by a space where plusIsSpace (a form's fields); a "%"
// not followed by two hexadecimal digits stays as it is.
std::string percentDecoded(std::string_view text, bool plusIsSpace = false);

// The length of the request's body as its header announces it: 0 without one; nothing when it is
// not known (a chunked body, or a length that is not a number).
std::optional<std::uint64_t> announcedBodyLength(const HttpRequest& request);

// Hands a body's bytes to `sink` as they arrive; stops early when sink returns false.
using BodySink = std::function<bool(const char* data, std::size_t size)>;

class BodyReader {
public:
    virtual ~BodyReader() = default;
    // Reads the rest of the body into sink; true when every byte of it arrived.
    virtual bool read(const BodySink& sink) = 0;
};

struct HttpResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // A body of `size` bytes written in pieces: each call is handed the offset reached and writes
    // at most `length` bytes from there through `write`; false ends the connection.
    struct Provider {
        std::uint64_t size = 0;
        std::function<bool(std::uint64_t offset, std::size_t length,
                           const std::function<bool(const char*, std::size_t)>& write)>
            provide;
    };
    std::optional<Provider> provider;
    // Ends the connection once the answer is out.
    bool closeConnection = false;

    void setHeader(std::string name, std::string value) { headers.emplace_back(std::move(name), std::move(value)); }
    void setContent(std::string content, std::string type);
    std::uint64_t bodySize() const { return provider ? provider->size : body.size(); }
};

class BoundedServer {
public:
    using Handler = std::function<void(const HttpRequest&, HttpResponse&, BodyReader&)>;
    // Fills in the answer for a status the server gives itself (400, 404, 413, 431, 500); the
    // request holds only what was read of it.
    using ErrorAnswer = std::function<void(const HttpRequest&, HttpResponse&)>;
    using Logger = std::function<void(const HttpRequest&, const HttpResponse&, std::uint64_t bytesIn)>;

    explicit BoundedServer(ConnectionLimits limits = {});
    ~BoundedServer();
    BoundedServer(const BoundedServer&) = delete;
    BoundedServer& operator=(const BoundedServer&) = delete;

    // Requests whose method is `method` and whose whole path matches `pattern` go to handler; the
    // first route that matches wins, and a path no route matches is answered 404.
    void route(std::string method, const std::string& pattern, Handler handler);
    void setErrorAnswer(ErrorAnswer answer) { m_errorAnswer = std::move(answer); }
    void setLogger(Logger logger) { m_logger = std::move(logger); }

    // Listens on host:port (a free port for 0) and returns the port, or -1 when the address cannot be
    // bound.
    int bind(const std::string& host, int port);
    // Serves until stop(); returns once the connections are all closed, false when accepting failed.
    bool run();
    // Stops accepting and lets the connections that wait for a request go at once; the requests in
    // progress finish. Safe from any thread, before or during run(); it stays in effect.
    void stop();

private:
    struct Route {
        std::string method;
        std::regex pattern;
        Handler handler;
    };
    class Connection;

    void serve(int socket);
    void dispatch(HttpRequest& request, HttpResponse& response, BodyReader& body) const;
    void answerError(const HttpRequest& request, HttpResponse& response, int status) const;

    ConnectionLimits m_limits;
    std::vector<Route> m_routes;
    ErrorAnswer m_errorAnswer;
    Logger m_logger;
    int m_listener = -1;
    int m_stopEvent = -1; // an eventfd, readable once stop() was called
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_serving = 0; // connection threads alive
    bool m_stopped = false;
};

} // namespace quillane::devserver
