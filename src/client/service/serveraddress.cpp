// Checks of the server address and the API key.
#include "client/service/serveraddress.h"

#include "client/errors.h"
#include "client/service/curlapi.h"
#include "client/text.h"

#include <arpa/inet.h>
#include <memory>
#include <string>
#include <strings.h>

namespace quillane {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl().urlCleanup(url); }
};
struct CurlTextDeleter {
    void operator()(char* textPart) const { curl().free(textPart); }
};
using UrlPart = std::unique_ptr<char, CurlTextDeleter>;

UrlPart urlPart(CURLU* url, CURLUPart which)
{
    char* value = nullptr;
    if (curl().urlGet(url, which, &value, 0) != CURLUE_OK)
        return nullptr;
    return UrlPart(value);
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
    std::unique_ptr<CURLU, UrlDeleter> url(curl().url());
    if (!url)
        throw std::bad_alloc();
    // Every request URL is the address followed by a path: after a "?" or "#" that path would land in
    // the query or the fragment, and every call on the wrong resource. Neither may appear unencoded
    // anywhere else in a web address.
    // No default scheme: "example.com" without one is not taken for a web address.
    if (text::hasControlCharacter(server) || server.find_first_of("?#") != std::string_view::npos ||
        curl().urlSet(url.get(), CURLUPART_URL, std::string(server).c_str(), 0) != CURLUE_OK)
        throw invalid;
    const UrlPart scheme = urlPart(url.get(), CURLUPART_SCHEME);
    const UrlPart host = urlPart(url.get(), CURLUPART_HOST);
    if (!scheme || !host || host.get()[0] == '\0')
        throw invalid;
    const std::string schemeText = scheme.get();
    if (schemeText == "https")
        return;
    if (schemeText != "http")
        throw invalid;
    if (!isLoopbackHost(host.get()))
        throw ServerAddressError(ErrorKind::HttpsRequired, {});
}

void checkApiKey(std::string_view apiKey)
{
    if (text::hasControlCharacter(apiKey))
        throw ApiKeyError(ErrorKind::KeyBadCharacters, {});
}

} // namespace quillane
