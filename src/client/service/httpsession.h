// One kept-alive HTTP(S) connection for all requests of a client, through the HTTP module (httpmodule.h).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>

struct quillane_http_connection;

namespace quillane {

// A request body made as it is sent, for one too large to hold whole beside what it is made from.
class BodySource {
public:
    virtual ~BodySource() = default;
    // The exact number of bytes read() gives in all.
    virtual std::size_t size() const = 0;
    // Fills into with the next bytes; fewer only at the end.
    virtual std::size_t read(std::span<std::byte> into) = 0;
};

struct HttpResponse {
    long status = 0;
    std::string body;
};

// Requests go out one at a time on one connection of the HTTP module, kept alive for every request of a send.
// Limits: connect within 60 s, abort when no byte moves for 60 s, at most 3600 s per request;
// http and https only, no redirects, TLS peer and host always verified.
class HttpSession {
public:
    // A stop requested through stop ends the request in flight at once, and every later one before it starts.
    HttpSession(const std::string& bearerToken, const std::string& userAgent, std::stop_token stop = {});
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // Sends one request with the given body, which is not copied. Returns the status and the whole
    // answer body whatever the status. Throws TransportError when no complete answer arrived,
    // QuillaneError when the answer is too large, CancelledError once a stop is requested.
    HttpResponse post(const std::string& url, std::span<const std::byte> body, const char* contentType);
    HttpResponse put(const std::string& url, std::span<const std::byte> body, const char* contentType);
    // As post(), for a request that makes the server create something: its body never goes out twice.
    // When a kept-alive connection dies after the body was sent but before any answer byte, libcurl
    // takes the connection for stale and sends the request again on a new one; the server may already
    // have acted on the first. Here that ends in TransportError instead.
    // The body is read from its source as it goes out.
    HttpResponse postOnce(const std::string& url, BodySource& body, const char* contentType);

private:
    struct ConnectionCloser {
        void operator()(quillane_http_connection* connection) const;
    };
    struct ConnectionStopper {
        quillane_http_connection* connection;
        void operator()() const;
    };

    HttpResponse send(const char* method, const std::string& url, std::span<const std::byte> body,
                      const char* contentType, BodySource* once);

    std::unique_ptr<quillane_http_connection, ConnectionCloser> m_connection;
    std::stop_token m_stop;
    // Declared after the connection, so that it is gone (and done running) before the connection closes.
    std::optional<std::stop_callback<ConnectionStopper>> m_onStop;
};

} // namespace quillane
