// The devserver's HTTP layer: the service's three calls and each transfer's pages.
#pragma once

#include "devserver/options.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quillane::devserver {

class BodyReader;
class BoundedServer;
struct HttpRequest;
struct HttpResponse;
class ChunkStore;
class RequestLog;
class TransferStore;
struct Transfer;

class DevServer {
public:
    // The stores and the log must outlive the server.
    DevServer(const Options& options, ChunkStore& chunks, TransferStore& transfers, RequestLog& log);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds options.host:options.port and returns the port bound (the free one chosen for port 0).
    // Throws std::runtime_error when the address cannot be bound.
    int bind();
    // "http://HOST:PORT", the prefix of every link handed out; valid after bind().
    const std::string& baseUrl() const { return m_baseUrl; }

    // Serves until stop(); returns false when serving failed.
    bool run();
    // Makes run() return once the requests in progress are answered; connections waiting for a
    // request are closed. Safe from any thread, before or during run().
    void stop();

private:
    void checkChunks(const HttpRequest& request, HttpResponse& response, BodyReader& reader);
    void putChunk(const HttpRequest& request, HttpResponse& response, BodyReader& reader);
    void cutOff(const HttpRequest& request, HttpResponse& response, BodyReader& reader);
    void createTransfer(const HttpRequest& request, HttpResponse& response, BodyReader& reader);
    void showTransfer(const HttpRequest& request, HttpResponse& response);
    void unlockTransfer(const HttpRequest& request, HttpResponse& response, BodyReader& reader);
    void downloadFile(const HttpRequest& request, HttpResponse& response);
    // "http://HOST:PORT" for the links handed out in answer to request.
    std::string linkBase(const HttpRequest& request) const;
    // The transfer named in the path, or nothing after answering 404 or 410.
    std::unique_ptr<Transfer> openTransfer(const HttpRequest& request, HttpResponse& response);
    // Whether the request carries the key; when not, the body is read and dropped, and 401 answered.
    bool authorize(const HttpRequest& request, HttpResponse& response, BodyReader& reader);
    // The body of an authorised JSON call of at most limit bytes, or nothing after answering 401 or 400.
    std::optional<std::string> readJsonCall(const HttpRequest& request, HttpResponse& response, BodyReader& reader,
                                            std::size_t limit);

    Options m_options;
    ChunkStore& m_chunks;
    TransferStore& m_transfers;
    RequestLog& m_log;
    std::unique_ptr<BoundedServer> m_server;
    std::string m_baseUrl;
    std::atomic<std::int64_t> m_uploads = 0;
};

} // namespace quillane::devserver
