// One kept-alive HTTP(S) connection over libcurl.
#include "client/service/httpsession.h"

#include "client/errors.h"
#include "client/networking.h"
#include "client/service/curlapi.h"

#include <algorithm>
#include <csignal>
#include <cstring>

namespace quillane {

namespace {

// Takes the easy handle out of the multi handle on every way out of a request.
struct Attached {
    CURLM* multi;
    CURL* handle;
    ~Attached() { curl().multiRemoveHandle(multi, handle); }
};

} // namespace

// libcurl's callbacks for the body of a postOnce() request.
struct BodyReader {
    static std::size_t read(char* buffer, std::size_t size, std::size_t count, void* self)
    {
        auto* session = static_cast<HttpSession*>(self);
        if (!session->m_onceBody)
            return 0;
        const std::size_t bytes = session->m_onceBody->read(std::as_writable_bytes(std::span(buffer, size * count)));
        session->m_onceSent += bytes;
        return bytes;
    }

    // libcurl rewinds the body only to send the request once more. Before any byte left that is
    // harmless; after, the server may have acted on it, and refusing makes the request fail instead.
    static int seek(void* self, curl_off_t offset, int origin)
    {
        auto* session = static_cast<HttpSession*>(self);
        if (origin == SEEK_SET && offset == 0 && session->m_onceSent == 0)
            return CURL_SEEKFUNC_OK;
        session->m_resendRefused = true;
        return CURL_SEEKFUNC_FAIL;
    }
};

void initializeNetworking()
{
    // No std::call_once: an exception thrown inside it ends the process where the C++ library runs it
    // through pthread_once, and a library that cannot be loaded is an error to report, not a crash.
    static const bool sigpipeIgnored = [] {
        std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)sigpipeIgnored;
    (void)curl(); // loads and initialises libcurl once; throws each time it could not
}

void HttpSession::CurlDeleter::operator()(void* handle) const
{
    curl().easyCleanup(handle);
}

void HttpSession::MultiDeleter::operator()(void* multi) const
{
    curl().multiCleanup(multi);
}

void HttpSession::ListDeleter::operator()(curl_slist* list) const
{
    curl().slistFreeAll(list);
}

HttpSession::HttpSession(const std::string& bearerToken, const std::string& userAgent, std::stop_token stop)
    : m_authorization("Authorization: Bearer " + bearerToken), m_userAgent("User-Agent: " + userAgent),
      m_stop(std::move(stop))
{
    static_assert(sizeof(m_error) >= CURL_ERROR_SIZE);
    initializeNetworking();
    m_curl.reset(curl().easyInit());
    m_multi.reset(curl().multiInit());
    if (!m_curl || !m_multi)
        throw TransportError(ErrorKind::NetworkNotStarted, {});
    CURL* handle = m_curl.get();
    // What keeps the key safe must take effect: a libcurl that refuses one of these is not used.
    const auto require = [](CURLcode result) {
        if (result != CURLE_OK)
            throw TransportError(ErrorKind::NetworkSafeguard, {curl().easyStrerror(result)});
    };
    require(curl().easySetopt(handle, CURLOPT_PROTOCOLS_STR, "http,https"));
    require(curl().easySetopt(handle, CURLOPT_FOLLOWLOCATION, 0L));
    require(curl().easySetopt(handle, CURLOPT_SSL_VERIFYPEER, 1L));
    require(curl().easySetopt(handle, CURLOPT_SSL_VERIFYHOST, 2L));
    // A proxy named in the environment must not see plain-http requests to this machine, which carry
    // the key in clear; https through a proxy stays a tunnel and is left to the environment.
    require(curl().easySetopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1"));
    curl().easySetopt(handle, CURLOPT_ERRORBUFFER, m_error);
    curl().easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Stopping mid-lookup must not wait for the resolver thread: quitting the app waits for the stop.
    curl().easySetopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl().easySetopt(handle, CURLOPT_CONNECTTIMEOUT, 60L);
    curl().easySetopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl().easySetopt(handle, CURLOPT_LOW_SPEED_TIME, 60L);
    curl().easySetopt(handle, CURLOPT_TIMEOUT, 3600L);
    curl().easySetopt(handle, CURLOPT_TCP_KEEPALIVE, 1L);
    curl().easySetopt(handle, CURLOPT_WRITEFUNCTION, &HttpSession::onAnswerBytes);
    curl().easySetopt(handle, CURLOPT_WRITEDATA, this);
    // Also keeps curl from its default reader, stdin, should a body ever be given as a null buffer.
    curl().easySetopt(handle, CURLOPT_READFUNCTION, &BodyReader::read);
    curl().easySetopt(handle, CURLOPT_READDATA, this);
    curl().easySetopt(handle, CURLOPT_SEEKFUNCTION, &BodyReader::seek);
    curl().easySetopt(handle, CURLOPT_SEEKDATA, this);
}

HttpSession::~HttpSession() = default;

HttpSession::HeaderList& HttpSession::headersFor(const char* contentType)
{
    HeaderList& list = std::strcmp(contentType, "application/json") == 0 ? m_jsonHeaders : m_binaryHeaders;
    if (!list) {
        // The order is part of the protocol. "Expect:" with no value stops curl from waiting up to a
        // second for "100 Continue" before sending a large body.
        const std::string type = std::string("Content-Type: ") + contentType;
        curl_slist* headers = nullptr;
        for (const char* line : {m_authorization.c_str(), type.c_str(), m_userAgent.c_str(), "Expect:"}) {
            curl_slist* grown = curl().slistAppend(headers, line);
            if (!grown) {
                curl().slistFreeAll(headers);
                throw std::bad_alloc();
            }
            headers = grown;
        }
        list.reset(headers);
    }
    return list;
}

HttpResponse HttpSession::post(const std::string& url, std::span<const std::byte> body, const char* contentType)
{
    return send(nullptr, url, body, contentType, nullptr);
}

HttpResponse HttpSession::postOnce(const std::string& url, BodySource& body, const char* contentType)
{
    return send(nullptr, url, {}, contentType, &body);
}

HttpResponse HttpSession::put(const std::string& url, std::span<const std::byte> body, const char* contentType)
{
    // curl copies a body through its upload buffer (64 KiB by default) and hands the socket one buffer
    // at a time: a larger one sends a 6 MiB chunk in 6 writes instead of 96, a tenth of a send's CPU.
    // It grows only for a large chunk, so a send of many small files keeps the small one for its
    // transfer body, which it holds in memory at the same time as every file's manifest.
    if (body.size() >= largeUploadBuffer && !m_largeUploadBuffer) {
        curl().easySetopt(m_curl.get(), CURLOPT_UPLOAD_BUFFERSIZE, static_cast<long>(largeUploadBuffer));
        m_largeUploadBuffer = true;
    }
    return send("PUT", url, body, contentType, nullptr);
}

HttpResponse HttpSession::send(const char* method, const std::string& url, std::span<const std::byte> body,
                               const char* contentType, BodySource* once)
{
    if (m_stop.stop_requested())
        throw CancelledError();
    CURL* handle = m_curl.get();
    curl().easySetopt(handle, CURLOPT_URL, url.c_str());
    curl().easySetopt(handle, CURLOPT_POST, 1L);
    curl().easySetopt(handle, CURLOPT_CUSTOMREQUEST, method); // nullptr restores plain POST
    // A body given as a buffer is simply sent again whenever libcurl resends the request: harmless for
    // the chunk calls, which only ask and store by digest. A body read through BodyReader is not.
    m_onceBody = once;
    m_onceSent = 0;
    m_resendRefused = false;
    if (!once)
        curl().easySetopt(handle, CURLOPT_POSTFIELDS, body.empty() ? "" : static_cast<const void*>(body.data()));
    else
        curl().easySetopt(handle, CURLOPT_POSTFIELDS, static_cast<const void*>(nullptr));
    curl().easySetopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(once ? once->size() : body.size()));
    curl().easySetopt(handle, CURLOPT_HTTPHEADER, headersFor(contentType).get());

    m_answer.clear();
    m_answerTooLarge = false;
    m_error[0] = '\0';
    const auto result = static_cast<CURLcode>(perform());
    m_onceBody = nullptr;

    HttpResponse response;
    response.body = std::move(m_answer);
    m_answer = std::string();
    if (m_answerTooLarge)
        throw QuillaneError(ErrorKind::AnswerTooLarge, {});
    if (result == CURLE_ABORTED_BY_CALLBACK && m_stop.stop_requested())
        throw CancelledError();
    if (result != CURLE_OK && m_resendRefused)
        throw TransportError(ErrorKind::ClosedBeforeAnswer, {});
    if (result != CURLE_OK) {
        const char* detail = m_error[0] != '\0' ? m_error : curl().easyStrerror(result);
        throw TransportError(ErrorKind::ConnectionFailed, {detail});
    }
    curl().easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

int HttpSession::perform()
{
    CURLM* multi = m_multi.get();
    CURL* handle = m_curl.get();
    if (curl().multiAddHandle(multi, handle) != CURLM_OK)
        return CURLE_OUT_OF_MEMORY;
    const Attached attached{multi, handle};
    // Runs on the thread that requests the stop; waking a poll is safe from any thread.
    const std::stop_callback wake(m_stop, [multi] { curl().multiWakeup(multi); });
    for (;;) {
        int running = 0;
        if (curl().multiPerform(multi, &running) != CURLM_OK)
            return CURLE_OUT_OF_MEMORY;
        if (running == 0)
            break;
        if (m_stop.stop_requested())
            return CURLE_ABORTED_BY_CALLBACK;
        if (curl().multiPoll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK)
            return CURLE_OUT_OF_MEMORY;
    }
    int queued = 0;
    while (const CURLMsg* message = curl().multiInfoRead(multi, &queued)) {
        if (message->msg == CURLMSG_DONE)
            return message->data.result;
    }
    return CURLE_GOT_NOTHING;
}

std::size_t HttpSession::onAnswerBytes(char* data, std::size_t size, std::size_t count, void* self)
{
    auto* session = static_cast<HttpSession*>(self);
    const std::size_t bytes = size * count;
    // Counted here: a server need not announce the length, or may announce a false one.
    if (session->m_answer.size() + bytes > maxAnswerBytes) {
        session->m_answerTooLarge = true;
        return 0; // ends the transfer with a write error
    }
    session->m_answer.append(data, bytes);
    return bytes;
}

} // namespace quillane
