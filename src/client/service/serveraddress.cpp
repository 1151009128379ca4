// Checks of the server address and the API key.
#include "client/service/serveraddress.h"

#include "client/errors.h"
#include "client/service/httpmodule.h"
#include "client/text.h"

#include <arpa/inet.h>
#include <memory>
#include <optional>
#include <string>
#include <strings.h>

namespace quillane {
namespace {

// The scheme and host of a URL as libcurl reads it, which is how every request will read it.
struct UrlParts {
    std::string scheme;
    std::string host;
};

std::optional<UrlParts> parsedUrl(const std::string& url)
{
    const quillane_http_api& module = httpModule();
    const auto freeText = [&module](char* text) { module.free_text(text); };
    char* scheme = nullptr;
    char* host = nullptr;
    int outOfMemory = 0;
    const bool parsed = module.parse_url(url.c_str(), &scheme, &host, &outOfMemory) != 0;
    const std::unique_ptr<char, decltype(freeText)> ownedScheme(scheme, freeText), ownedHost(host, freeText);
    if (outOfMemory)
        throw std::bad_alloc();
    if (!parsed)
        return std::nullopt;
    return UrlParts{scheme, host};
}

bool isLoopbackHost(std::string host)
{
    // Only the bare name: curl answers "localhost" itself, while "localhost." would go to DNS, which
    // may name any machine.
    if (strcasecmp(host.c_str(), "localhost") == 0)
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

} // namespace

void checkServerAddress(std::string_view server)
{
    const ServerAddressError invalid(ErrorKind::InvalidServer, {});
    // Every request URL is the address followed by a path: after a "?" or "#" that path would land in
    // the query or the fragment, and every call on the wrong resource. Neither may appear unencoded
    // anywhere else in a web address.
    if (text::hasControlCharacter(server) || server.find_first_of("?#") != std::string_view::npos)
        throw invalid;
    const std::optional<UrlParts> url = parsedUrl(std::string(server));
    if (!url || url->host.empty())
        throw invalid;
    if (url->scheme == "https")
        return;
    if (url->scheme != "http")
        throw invalid;
    if (!isLoopbackHost(url->host))
        throw ServerAddressError(ErrorKind::HttpsRequired, {});
}

void checkApiKey(std::string_view apiKey)
{
    if (text::hasControlCharacter(apiKey))
        throw ApiKeyError(ErrorKind::KeyBadCharacters, {});
}

} // namespace quillane
