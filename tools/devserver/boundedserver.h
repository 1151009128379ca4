// An httplib server whose connections cannot hold a worker thread for long without asking anything.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <httplib.h>
#include <optional>

namespace quillane::devserver {

struct ConnectionLimits {
    // From the moment a request is awaited (a new connection, or the first byte of the next request
    // on a kept-alive one) to the end of its header. A per-read timeout alone would let a client
    // hold a worker forever by sending one byte every few seconds.
    std::chrono::milliseconds header{std::chrono::seconds(5)};
    // How long a kept-alive connection may wait, with nothing sent, for its next request.
    std::chrono::milliseconds idle{std::chrono::seconds(5)};
    // After the header, the body must come at least this fast (bytes a second) on top of `header`:
    // else a client that sends its header in time and then a byte every few seconds holds a worker
    // as long as it likes. Loopback carries hundreds of megabytes a second.
    std::size_t bodyRate = 1024 * 1024;
    // A request's header, from the first byte of its request line to its closing blank line, is
    // held whole in memory as it is parsed: beyond these bounds it is answered 431 and its
    // connection closed.
    std::size_t headerBytes = 64 * 1024;
    std::size_t headerFields = 100;
    // One thread per connection being served. Every connection that holds back its request holds
    // a worker for at most `header` (plus its body's time at `bodyRate`), so the pool only has to
    // outnumber such connections for an ordinary request to find a free worker at once.
    std::size_t workers = 256;
};

// The length of the request's body as its header announces it: 0 without one; nothing when it is
// not known (a chunked body, or a length that is not a number).
std::optional<std::uint64_t> announcedBodyLength(const httplib::Request& request);

class BoundedServer : public httplib::Server {
public:
    explicit BoundedServer(ConnectionLimits limits = {});
    ~BoundedServer() override;
    BoundedServer(const BoundedServer&) = delete;
    BoundedServer& operator=(const BoundedServer&) = delete;

    // Lets the connections that wait for a request go at once; the requests in progress finish.
    // Call it with stop(); it stays in effect.
    void closeIdleConnections();

    // Whether the request being served on this thread had a header beyond the bounds. The error
    // handler asks, to answer 431 rather than the 400 of a header that could not be read.
    static bool headerTooLarge();

    // Deepens the listening queue, so a burst of new connections is not refused while the
    // acceptor catches up (httplib asks for 5). Call after binding.
    void widenBacklog();

private:
    // Replaces httplib's connection loop, which bounds each read but not the header as a whole.
    bool process_and_close_socket(socket_t socket) override;

    ConnectionLimits m_limits;
    int m_stopEvent = -1; // an eventfd, readable once closeIdleConnections() was called
};

} // namespace quillane::devserver
