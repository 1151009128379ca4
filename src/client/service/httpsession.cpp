// One kept-alive HTTP(S) connection: the client's side of the HTTP module, where its outcomes become errors.
#include "client/service/httpsession.h"

#include "client/errors.h"
#include "client/networking.h"
#include "client/service/httpmodule.h"

#include <csignal>
#include <exception>

namespace quillane {
namespace {

// The module's callbacks run inside libcurl, which no exception may cross: one thrown by a body's source or
// by the answer's growth is kept and thrown again once the request has ended.
struct Callbacks {
    std::string answer;
    BodySource* once = nullptr;
    std::exception_ptr thrown;

    static int append(void* self, const char* bytes, std::size_t size) noexcept
    {
        auto* callbacks = static_cast<Callbacks*>(self);
        try {
            callbacks->answer.append(bytes, size);
            return 1;
        } catch (...) {
            callbacks->thrown = std::current_exception();
            return 0;
        }
    }

    static std::size_t read(void* self, char* into, std::size_t capacity) noexcept
    {
        auto* callbacks = static_cast<Callbacks*>(self);
        try {
            return callbacks->once->read(std::as_writable_bytes(std::span(into, capacity)));
        } catch (...) {
            callbacks->thrown = std::current_exception();
            return static_cast<std::size_t>(-1);
        }
    }
};

// The module's word for a failed request's outcome, as the client's errors name it.
ConnectionProblem problemOf(quillane_http_problem problem)
{
    switch (problem) {
    case QUILLANE_HTTP_HOST_NOT_FOUND:
        return ConnectionProblem::HostNotFound;
    case QUILLANE_HTTP_CANNOT_CONNECT:
        return ConnectionProblem::CannotConnect;
    case QUILLANE_HTTP_TIMED_OUT:
        return ConnectionProblem::TimedOut;
    case QUILLANE_HTTP_CERTIFICATE_NOT_TRUSTED:
        return ConnectionProblem::CertificateNotTrusted;
    case QUILLANE_HTTP_SECURE_CONNECTION_FAILED:
        return ConnectionProblem::SecureConnectionFailed;
    case QUILLANE_HTTP_CONNECTION_BROKEN:
        return ConnectionProblem::ConnectionBroken;
    case QUILLANE_HTTP_NOTHING_RECEIVED:
        return ConnectionProblem::NothingReceived;
    case QUILLANE_HTTP_OTHER:
        break;
    }
    return ConnectionProblem::Other;
}

} // namespace

void initializeNetworking()
{
    // No std::call_once: an exception thrown inside it ends the process where the C++ library runs it
    // through pthread_once, and a library that cannot be loaded is an error to report, not a crash.
    static const bool sigpipeIgnored = [] {
        std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)sigpipeIgnored;
    (void)httpModule(); // loads the module and starts libcurl once; throws each time it could not
}

void HttpSession::ConnectionCloser::operator()(quillane_http_connection* connection) const
{
    httpModule().close(connection);
}

void HttpSession::ConnectionStopper::operator()() const
{
    httpModule().stop(connection);
}

HttpSession::HttpSession(const std::string& bearerToken, const std::string& userAgent, std::stop_token stop)
    : m_stop(std::move(stop))
{
    initializeNetworking();
    char refused[QUILLANE_HTTP_DETAIL_SIZE] = {};
    m_connection.reset(httpModule().open(("Authorization: Bearer " + bearerToken).c_str(),
                                         ("User-Agent: " + userAgent).c_str(), refused));
    // What keeps the key safe must take effect: a libcurl that refuses one of these is not used.
    if (!m_connection && refused[0] != '\0')
        throw TransportError(ErrorKind::NetworkSafeguard, {refused});
    if (!m_connection)
        throw TransportError(ErrorKind::NetworkNotStarted, {});
    m_onStop.emplace(m_stop, ConnectionStopper{m_connection.get()});
}

HttpSession::~HttpSession() = default;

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
    return send("PUT", url, body, contentType, nullptr);
}

HttpResponse HttpSession::send(const char* method, const std::string& url, std::span<const std::byte> body,
                               const char* contentType, BodySource* once)
{
    if (m_stop.stop_requested())
        throw CancelledError();
    Callbacks callbacks;
    callbacks.once = once;
    const quillane_http_body onceBody{once ? once->size() : 0, &Callbacks::read, &callbacks};
    const quillane_http_request request{
        .method = method,
        .url = url.c_str(),
        .body = reinterpret_cast<const char*>(body.data()),
        .body_size = body.size(),
        .content_type = contentType,
        .once = once ? &onceBody : nullptr,
        .answer = {&Callbacks::append, &callbacks},
    };
    quillane_http_outcome outcome{};
    httpModule().send(m_connection.get(), &request, &outcome);

    switch (outcome.ending) {
    case QUILLANE_HTTP_ANSWERED:
        return {outcome.status, std::move(callbacks.answer)};
    case QUILLANE_HTTP_STOPPED:
        throw CancelledError();
    case QUILLANE_HTTP_TOO_LARGE:
        throw QuillaneError(ErrorKind::AnswerTooLarge, {});
    case QUILLANE_HTTP_SINK_FAILED:
        if (callbacks.thrown)
            std::rethrow_exception(callbacks.thrown);
        throw std::bad_alloc();
    case QUILLANE_HTTP_RESEND_REFUSED:
        throw TransportError(ErrorKind::ClosedBeforeAnswer, {});
    case QUILLANE_HTTP_FAILED:
        break;
    }
    throw TransportError(problemOf(outcome.problem), outcome.detail);
}

} // namespace quillane
