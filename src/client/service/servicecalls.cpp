// The service calls: chunk check, chunk upload, transfer creation and the judging of every answer.
#include "client/service/servicecalls.h"

#include "client/errors.h"
#include "client/service/httpsession.h"
#include "client/service/wirejson.h"
#include "client/text.h"

#include <algorithm>

namespace quillane {
namespace {

constexpr const char* jsonType = "application/json";
constexpr const char* binaryType = "application/octet-stream";
constexpr std::size_t checkBatchSize = 2000;
// What the service sees of the client: fixed, not made from the version, so a new release changes nothing here.
constexpr const char* userAgent = "QuillaneMac/1.0.0";

std::span<const std::byte> bytesOf(const std::string& text)
{
    return std::as_bytes(std::span(text.data(), text.size()));
}

} // namespace

ServiceCalls::ServiceCalls(std::string server, const std::string& apiKey, std::stop_token stop)
    : m_server(std::move(server)), m_session(std::make_unique<HttpSession>(apiKey, userAgent, std::move(stop)))
{
}

ServiceCalls::~ServiceCalls() = default;

std::unordered_set<std::string> ServiceCalls::checkChunks(const std::vector<std::string>& digests)
{
    std::unordered_set<std::string> held;
    for (std::size_t start = 0; start < digests.size(); start += checkBatchSize) {
        const auto first = digests.begin() + static_cast<std::ptrdiff_t>(start);
        const auto last =
            digests.begin() + static_cast<std::ptrdiff_t>(std::min(digests.size(), start + checkBatchSize));
        const nlohmann::json body = {{"hashes", std::vector<std::string>(first, last)}};
        const auto answer = wire::parse(postJSON("/quillane/api/v1/chunks/check", wire::write(body)));
        // Anything but an array made wholly of strings adds nothing: those chunks are simply uploaded.
        if (!answer || !answer->is_object())
            continue;
        const auto have = answer->find("have");
        if (have == answer->end() || !have->is_array() ||
            !std::all_of(have->begin(), have->end(), [](const nlohmann::json& item) { return item.is_string(); }))
            continue;
        for (const nlohmann::json& item : *have)
            held.insert(item.get<std::string>());
    }
    return held;
}

void ServiceCalls::putChunk(const std::string& hash, std::span<const std::byte> bytes)
{
    const HttpResponse response = m_session->put(m_server + "/quillane/api/v1/chunks/" + hash, bytes, binaryType);
    throwIfBad(response.status, response.body);
}

std::string ServiceCalls::createTransfer(const std::vector<QuillaneClient::FileManifest>& files,
                                         TransferOptions options)
{
    // Not through postJSON: a transfer sent twice is created twice and mailed twice, so this request
    // is never resent, not even when the connection dies before the answer.
    TransferBodySource body(files, std::move(options));
    const HttpResponse response = m_session->postOnce(m_server + "/quillane/api/v1/transfers", body, jsonType);
    throwIfBad(response.status, response.body);
    const auto answer = wire::parse(response.body);
    const std::string* url = wire::stringMember(answer, "url");
    // Only a web address is a link to hand on: a "javascript:" one runs where it is opened. White
    // space, controls and invisible or reordering characters cannot be part of a real one, and could
    // make it read as something it is not ("gnp.exe" shown as "exe.png").
    if (!url || !text::isWebLink(*url))
        throw QuillaneError(ErrorKind::NoLink, {});
    return *url;
}

std::string ServiceCalls::postJSON(std::string_view path, const std::string& jsonBody)
{
    HttpResponse response = m_session->post(m_server + std::string(path), bytesOf(jsonBody), jsonType);
    throwIfBad(response.status, response.body);
    return std::move(response.body);
}

void ServiceCalls::throwIfBad(long status, const std::string& body)
{
    if (status >= 200 && status <= 299)
        return;
    if (status == 401 || status == 403)
        throw ApiKeyError(ErrorKind::KeyNotAccepted, {});
    const auto answer = wire::parse(body);
    if (answer && answer->is_object()) {
        const auto error = answer->find("error");
        if (error != answer->end() && error->is_object()) {
            const auto message = error->find("message");
            // The service's own words, shown as they came whatever they say.
            if (message != error->end() && message->is_string())
                throw QuillaneError(ErrorKind::Verbatim, {message->get<std::string>()});
        }
    }
    throw QuillaneError(ErrorKind::HttpStatus, {std::to_string(status)});
}

} // namespace quillane
