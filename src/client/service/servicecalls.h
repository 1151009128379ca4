// The three calls the client makes on the service, with their requests and their answer checks.
#pragma once

#include "client/quillaneclient.h"
#include "client/service/transferbody.h"

#include <cstddef>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quillane {

class HttpSession;

// Every request goes out on one HttpSession, one at a time. Failures are thrown: ApiKeyError for
// 401 and 403, QuillaneError for the other failure statuses and unusable answers, TransportError
// and CancelledError from the session.
class ServiceCalls {
public:
    // server: the base URL as the client keeps it (trimmed, no trailing "/").
    ServiceCalls(std::string server, const std::string& apiKey, std::stop_token stop = {});
    ~ServiceCalls();
    ServiceCalls(const ServiceCalls&) = delete;
    ServiceCalls& operator=(const ServiceCalls&) = delete;

    // The digests the service holds, as the wire writes them (lower-case hexadecimal), asked in batches of
    // 2000; an unusable answer adds nothing, and any string the service names is in the set.
    std::unordered_set<std::string> checkChunks(const std::vector<std::string>& digests);
    void putChunk(const std::string& hash, std::span<const std::byte> bytes);
    // Returns the secure link.
    std::string createTransfer(const std::vector<QuillaneClient::FileManifest>& files, TransferOptions options);

    // Throws unless status is 2xx; body is the answer, read for the service's own message.
    static void throwIfBad(long status, const std::string& body);

private:
    // Posts a JSON text and returns the body of a successful answer.
    std::string postJSON(std::string_view path, const std::string& jsonBody);

    std::string m_server;
    std::unique_ptr<HttpSession> m_session;
};

} // namespace quillane
