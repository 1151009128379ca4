// The devserver's HTTP layer: the routes and their answers, over BoundedServer.
#include "devserver/devserver.h"

#include "devserver/boundedserver.h"
#include "devserver/chunkstore.h"
#include "devserver/digest.h"
#include "devserver/pages.h"
#include "devserver/protocol.h"
#include "devserver/requestlog.h"
#include "devserver/transferstore.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>
#include <unordered_set>

namespace quillane::devserver {
namespace {

constexpr const char* jsonType = "application/json";
constexpr const char* htmlType = "text/html; charset=utf-8";
constexpr std::size_t maxFormBytes = 8192;
constexpr const char* accessCookie = "quillane_access";

std::int64_t secondsNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// For answers that the server makes itself, such as an unknown path or a request it cannot read.
std::string statusText(int status)
{
    switch (status) {
    case 400:
        return "The request could not be read.";
    case 404:
        return "Not found.";
    case 405:
        return "This method is not allowed here.";
    case 413:
        return "The request is too large.";
    case 414:
        return "The address is too long.";
    case 431:
        return "The request header is too large.";
    default:
        return "The request failed (HTTP " + std::to_string(status) + ").";
    }
}

void answerJson(HttpResponse& response, int status, const std::string& body)
{
    response.status = status;
    response.setContent(body, jsonType);
}

void answerError(HttpResponse& response, int status, std::string_view message)
{
    answerJson(response, status, errorAnswer(message));
}

void answerPage(HttpResponse& response, int status, const std::string& html)
{
    response.status = status;
    // The link's token is in the address: no caching, and it travels in no Referer header.
    response.setHeader("Cache-Control", "no-store");
    response.setHeader("Referrer-Policy", "no-referrer");
    response.setContent(html, htmlType);
}

void redirect(HttpResponse& response, const std::string& location)
{
    response.status = 303;
    response.setHeader("Location", location);
}

struct Body {
    std::string text;
    bool complete = false; // every byte announced arrived
    bool tooLarge = false; // more than the limit: text holds nothing
};

// Reads the whole body, keeping at most limit bytes. A larger body is still read to its end and
// dropped, so that the connection stays in step for the next request.
Body readBody(BodyReader& reader, std::size_t limit, bool keep = true)
{
    Body body;
    body.complete = reader.read([&](const char* data, std::size_t size) {
        if (!keep || body.tooLarge)
            return true;
        if (body.text.size() + size > limit) {
            body.tooLarge = true;
            body.text = std::string();
            return true;
        }
        body.text.append(data, size);
        return true;
    });
    return body;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// The value of field in an application/x-www-form-urlencoded body.
std::optional<std::string> formField(std::string_view body, std::string_view field)
{
    while (!body.empty()) {
        const std::size_t amp = body.find('&');
        const std::string_view pair = body.substr(0, amp);
        body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
        const std::size_t equals = pair.find('=');
        if (pair.substr(0, equals) == field)
            return percentDecoded(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1),
                                  true);
    }
    return std::nullopt;
}

bool hasAccessCookie(const HttpRequest& request, const Transfer& transfer)
{
    const std::string expected = transfer.accessKey();
    for (const std::string& header : request.headerValues("Cookie")) {
        std::string_view cookies = header;
        while (!cookies.empty()) {
            const std::size_t semicolon = cookies.find(';');
            std::string_view cookie = cookies.substr(0, semicolon);
            cookies = semicolon == std::string_view::npos ? std::string_view() : cookies.substr(semicolon + 1);
            while (cookie.starts_with(' '))
                cookie.remove_prefix(1);
            const std::string prefix = std::string(accessCookie) + "=";
            if (cookie.starts_with(prefix) && equalConstantTime(cookie.substr(prefix.size()), expected))
                return true;
        }
    }
    return false;
}

// Streams one file of a transfer from its chunk files, one open chunk and one small buffer at a
// time, so a download of any size costs the same little memory.
class FileStream {
public:
    FileStream(const ChunkStore& chunks, std::vector<std::string> digests, std::vector<std::int64_t> starts)
        : m_chunks(chunks), m_digests(std::move(digests)), m_starts(std::move(starts)), m_buffer(256 * 1024)
    {
    }
    ~FileStream() { closeChunk(); }
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    bool provide(std::uint64_t offset, std::size_t length, const std::function<bool(const char*, std::size_t)>& write)
    {
        // m_starts[i] is where chunk i begins in the file; the last entry is the file's size.
        const auto next = std::upper_bound(m_starts.begin(), m_starts.end(), static_cast<std::int64_t>(offset));
        if (next == m_starts.begin() || next == m_starts.end())
            return false;
        const auto index = static_cast<std::size_t>(next - m_starts.begin() - 1);
        if (!openChunk(index))
            return false;
        const auto within = static_cast<std::int64_t>(offset) - m_starts[index];
        const auto left = static_cast<std::size_t>(m_starts[index + 1] - static_cast<std::int64_t>(offset));
        const std::size_t want = std::min({length, left, m_buffer.size()});
        ssize_t n = 0;
        do {
            n = ::pread(m_fd, m_buffer.data(), want, static_cast<off_t>(within));
        } while (n < 0 && errno == EINTR);
        // A chunk shorter than when the transfer was made: end the download rather than send a hole.
        if (n <= 0)
            return false;
        return write(m_buffer.data(), static_cast<std::size_t>(n));
    }

private:
    bool openChunk(std::size_t index)
    {
        if (m_fd >= 0 && m_open == index)
            return true;
        closeChunk();
        m_fd = ::open(m_chunks.chunkPath(m_digests[index]).c_str(), O_RDONLY | O_CLOEXEC);
        m_open = index;
        return m_fd >= 0;
    }
    void closeChunk()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    const ChunkStore& m_chunks;
    std::vector<std::string> m_digests;
    std::vector<std::int64_t> m_starts;
    std::vector<char> m_buffer;
    int m_fd = -1;
    std::size_t m_open = 0;
};

// Runs a handler, answering 500 for what it throws: a storage failure says what failed.
template <class Handler> BoundedServer::Handler guarded(Handler handler)
{
    return [handler = std::move(handler)](const HttpRequest& request, HttpResponse& response, BodyReader& body) {
        try {
            handler(request, response, body);
        } catch (const std::exception& error) {
            response = HttpResponse();
            response.closeConnection = true;
            const auto* storage = dynamic_cast<const StorageError*>(&error);
            answerError(response, 500, storage ? storage->what() : "The devserver failed.");
        }
    };
}

} // namespace

DevServer::DevServer(const Options& options, ChunkStore& chunks, TransferStore& transfers, RequestLog& log)
    : m_options(options), m_chunks(chunks), m_transfers(transfers), m_log(log),
      m_server(std::make_unique<BoundedServer>(ConnectionLimits{
          .header = headerTimeLimit,
          .idle = idleTimeLimit,
          // The handlers apply the precise limits; a body beyond every one of them is refused unread.
          .bodyBytes = static_cast<std::uint64_t>(
              std::max<std::int64_t>(m_options.maxChunk, static_cast<std::int64_t>(maxJsonBytes))),
      }))
{
    BoundedServer& server = *m_server;
    server.setLogger([this](const HttpRequest& request, const HttpResponse& response, std::uint64_t bytesIn) {
        m_log.request(request.method, request.path, response.status, bytesIn, response.bodySize());
    });
    server.setErrorAnswer([](const HttpRequest& request, HttpResponse& response) {
        const std::string message = statusText(response.status);
        if (request.path.starts_with("/quillane/api/"))
            answerError(response, response.status, message);
        else
            answerPage(response, response.status, messagePage(message, message));
    });

    server.route("POST", "/quillane/api/v1/chunks/check",
                 guarded([this](const HttpRequest& q, HttpResponse& s, BodyReader& r) { checkChunks(q, s, r); }));
    server.route("PUT", "/quillane/api/v1/chunks/(.*)",
                 guarded([this](const HttpRequest& q, HttpResponse& s, BodyReader& r) { putChunk(q, s, r); }));
    server.route("POST", "/quillane/api/v1/transfers",
                 guarded([this](const HttpRequest& q, HttpResponse& s, BodyReader& r) { createTransfer(q, s, r); }));
    server.route("GET", "/t/([^/]*)",
                 guarded([this](const HttpRequest& q, HttpResponse& s, BodyReader&) { showTransfer(q, s); }));
    server.route("POST", "/t/([^/]*)",
                 guarded([this](const HttpRequest& q, HttpResponse& s, BodyReader& r) { unlockTransfer(q, s, r); }));
    server.route("GET", "/t/([^/]*)/([^/]*)",
                 guarded([this](const HttpRequest& q, HttpResponse& s, BodyReader&) { downloadFile(q, s); }));
}

DevServer::~DevServer() = default;

int DevServer::bind()
{
    const int port = m_server->bind(m_options.host, m_options.port);
    if (port <= 0)
        throw std::runtime_error("Could not listen on " + m_options.host + ":" + std::to_string(m_options.port) +
                                 ": the address is in use or not one of this machine's.");
    const bool ipv6 = m_options.host.find(':') != std::string::npos;
    m_baseUrl = "http://" + (ipv6 ? "[" + m_options.host + "]" : m_options.host) + ":" + std::to_string(port);
    return port;
}

bool DevServer::run()
{
    return m_server->run();
}

void DevServer::stop()
{
    m_server->stop();
}

bool DevServer::authorize(const HttpRequest& request, HttpResponse& response, BodyReader& reader)
{
    const std::string header = request.header("Authorization");
    constexpr std::string_view scheme = "Bearer ";
    const bool present = header.size() > scheme.size() && startsWithIgnoringCase(header, scheme);
    const std::string_view token = present ? std::string_view(header).substr(scheme.size()) : std::string_view();
    if (present && (!m_options.key || equalConstantTime(token, *m_options.key)))
        return true;
    readBody(reader, 0, false);
    answerError(response, 401,
                present ? "The API key was not accepted."
                        : "An API key is needed: send \"Authorization: Bearer KEY\".");
    return false;
}

std::optional<std::string> DevServer::readJsonCall(const HttpRequest& request, HttpResponse& response,
                                                   BodyReader& reader, std::size_t limit)
{
    if (!authorize(request, response, reader))
        return std::nullopt;
    Body body = readBody(reader, limit);
    if (body.tooLarge) {
        answerError(response, 400, "The request body is too large.");
        return std::nullopt;
    }
    if (!body.complete) {
        answerError(response, 400, "The request body arrived incomplete.");
        return std::nullopt;
    }
    return std::move(body.text);
}

void DevServer::checkChunks(const HttpRequest& request, HttpResponse& response, BodyReader& reader)
{
    const auto body = readJsonCall(request, response, reader, maxCheckBytes);
    if (!body)
        return;
    try {
        std::vector<std::string> held;
        std::unordered_set<std::string> seen;
        for (std::string& digest : parseCheckRequest(*body)) {
            if (m_chunks.has(digest) && seen.insert(digest).second)
                held.push_back(std::move(digest));
        }
        answerJson(response, 200, checkAnswer(held));
    } catch (const BadRequest& error) {
        answerError(response, 400, error.what());
    }
}

void DevServer::putChunk(const HttpRequest& request, HttpResponse& response, BodyReader& reader)
{
    if (!authorize(request, response, reader))
        return;
    const std::string digest = request.matches[1];
    const std::string tooLarge =
        "The chunk is larger than the limit of " + std::to_string(m_options.maxChunk) + " bytes.";
    if (!isDigest(digest)) {
        readBody(reader, 0, false);
        return answerError(response, 400, "A chunk's digest must be 64 lower-case hexadecimal characters.");
    }
    const std::optional<std::uint64_t> announced = announcedBodyLength(request);
    if (announced && *announced > static_cast<std::uint64_t>(m_options.maxChunk)) {
        readBody(reader, 0, false);
        return answerError(response, 400, tooLarge);
    }
    if (m_options.failAfter && ++m_uploads == *m_options.failAfter + 1)
        return cutOff(request, response, reader);

    ChunkUpload upload(m_chunks, digest);
    bool overLimit = false;
    const bool complete = reader.read([&](const char* data, std::size_t size) {
        // Only a body sent without a length can get here; it is not read any further.
        if (upload.size() + static_cast<std::int64_t>(size) > m_options.maxChunk) {
            overLimit = true;
            return false;
        }
        upload.append(data, size);
        return true;
    });
    if (overLimit || !complete) {
        // The rest of the body is still on the way: the connection cannot carry another request.
        response.closeConnection = true;
        return answerError(response, 400, overLimit ? tooLarge : "The chunk arrived incomplete.");
    }
    switch (upload.finish()) {
    case ChunkUpload::Result::Stored:
        return answerJson(response, 201, "{}");
    case ChunkUpload::Result::AlreadyHeld:
        return answerJson(response, 200, "{}");
    case ChunkUpload::Result::Mismatch:
        return answerError(response, 400, "The chunk's content does not match its digest.");
    }
}

void DevServer::cutOff(const HttpRequest& request, HttpResponse& response, BodyReader& reader)
{
    // Half the body is read, so the client is mid-upload when the connection goes. Nothing is stored.
    const std::uint64_t half = announcedBodyLength(request).value_or(2) / 2;
    std::uint64_t read = 0;
    reader.read([&](const char*, std::size_t size) {
        read += size;
        return read < half;
    });
    m_log.note("quillane-devserver: --fail-after: dropping the connection of " + request.method + " " +
               printable(request.path));
    // An answer whose body never comes: the client sees the connection end mid-answer, as it would
    // a failing service's, and cannot take it for a closed idle connection and send again.
    response.status = 500;
    response.provider = HttpResponse::Provider{1, [](std::uint64_t, std::size_t, const auto&) { return false; }};
}

void DevServer::createTransfer(const HttpRequest& request, HttpResponse& response, BodyReader& reader)
{
    const auto body = readJsonCall(request, response, reader, maxJsonBytes);
    if (!body)
        return;
    try {
        const Transfer transfer = parseTransferRequest(*body, m_chunks, secondsNow(), m_options.daySeconds);
        const std::string token = m_transfers.create(transfer);
        answerJson(response, 201, transferAnswer(linkBase(request) + "/t/" + token));
    } catch (const BadRequest& error) {
        answerError(response, 400, error.what());
    }
}

std::string DevServer::linkBase(const HttpRequest& request) const
{
    // Listening on every address, the server has no one address of its own: the links use the
    // one the sender reached it at, when that is a plain host and port.
    if (m_options.host != "0.0.0.0" && m_options.host != "::")
        return m_baseUrl;
    const std::string host = request.header("Host");
    const bool plain = !host.empty() && host.size() <= 255 && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view(".-:[]").find(c) != std::string_view::npos;
    });
    return plain ? "http://" + host : m_baseUrl;
}

std::unique_ptr<Transfer> DevServer::openTransfer(const HttpRequest& request, HttpResponse& response)
{
    std::optional<Transfer> transfer = m_transfers.find(std::string(request.matches[1]));
    if (!transfer) {
        answerPage(response, 404, messagePage("Not found", "There is no transfer at this address."));
        return nullptr;
    }
    if (transfer->expired(secondsNow())) {
        answerPage(response, 410, messagePage("This transfer has expired", "Its files are no longer available."));
        return nullptr;
    }
    return std::make_unique<Transfer>(std::move(*transfer));
}

void DevServer::showTransfer(const HttpRequest& request, HttpResponse& response)
{
    const std::unique_ptr<Transfer> transfer = openTransfer(request, response);
    if (!transfer)
        return;
    if (transfer->hasPassword() && !hasAccessCookie(request, *transfer))
        return answerPage(response, 200, passwordPage(*transfer, false));
    answerPage(response, 200, transferPage(*transfer));
}

void DevServer::unlockTransfer(const HttpRequest& request, HttpResponse& response, BodyReader& reader)
{
    const Body body = readBody(reader, maxFormBytes);
    const std::unique_ptr<Transfer> transfer = openTransfer(request, response);
    if (!transfer)
        return;
    if (!transfer->hasPassword()) {
        redirect(response, "/t/" + transfer->token);
        return;
    }
    const std::optional<std::string> password =
        body.complete && !body.tooLarge ? formField(body.text, "password") : std::nullopt;
    if (!password || !transfer->checkPassword(*password))
        return answerPage(response, 403, passwordPage(*transfer, true));
    response.setHeader("Set-Cookie", std::string(accessCookie) + "=" + transfer->accessKey() + "; Path=/t/" +
                                         transfer->token + "; HttpOnly; SameSite=Strict");
    redirect(response, "/t/" + transfer->token);
}

void DevServer::downloadFile(const HttpRequest& request, HttpResponse& response)
{
    const std::unique_ptr<Transfer> transfer = openTransfer(request, response);
    if (!transfer)
        return;
    if (transfer->hasPassword() && !hasAccessCookie(request, *transfer))
        return answerPage(response, 403,
                          messagePage("Password needed", "Open the transfer's link and give its password first."));

    const std::string indexText = request.matches[2];
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    if (indexText.empty() || error != std::errc() || end != indexText.data() + indexText.size() ||
        index >= transfer->files.size())
        return answerPage(response, 404, messagePage("Not found", "This transfer has no such file."));

    const TransferFile& file = transfer->files[index];
    std::vector<std::int64_t> starts{0};
    for (const std::string& digest : file.chunks) {
        const std::optional<std::int64_t> size = m_chunks.chunkSize(digest);
        if (!size)
            return answerPage(response, 500, messagePage("Damaged", "A part of this file is missing on the server."));
        starts.push_back(starts.back() + *size);
    }
    if (starts.back() != file.size)
        return answerPage(response, 500, messagePage("Damaged", "A part of this file has the wrong size."));

    response.status = 200;
    response.setHeader("Content-Disposition", attachmentDisposition(file.name));
    response.setHeader("X-Content-Type-Options", "nosniff");
    response.setHeader("Cache-Control", "no-store");
    auto stream = std::make_shared<FileStream>(m_chunks, file.chunks, std::move(starts));
    response.setHeader("Content-Type", file.mime);
    response.provider = HttpResponse::Provider{
        static_cast<std::uint64_t>(file.size),
        [stream](std::uint64_t offset, std::size_t length, const std::function<bool(const char*, std::size_t)>& write) {
            return stream->provide(offset, length, write);
        }};
}

} // namespace quillane::devserver
