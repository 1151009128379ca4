// What the end-to-end tests share: the real devserver on a free loopback port, sends, downloads.
#pragma once

#include "client/quillaneclient.h"
#include "support/devserverfixture.h"
#include "support/tempdir.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quillane::test {

// The client's message when the service refuses the key.
inline const std::string keyRefused =
    "Your Quillane API key was not accepted. Check it (Settings \u2192 API access) and "
    "that your plan includes the API.";

struct SendResult {
    std::string link;
    std::vector<std::string> reports; // the status texts in order
    std::size_t count(const std::string& prefix) const;
};

SendResult sendFiles(const std::string& server, const std::string& key, const std::vector<std::string>& paths,
                     const std::string& password = "", std::int64_t expiryDays = 0);

struct HttpAnswer {
    int status = 0; // 0: no answer
    std::string body;
    std::multimap<std::string, std::string> headers;
    std::string header(const std::string& name) const;
};

// One request to the devserver at url, which must be http://127.0.0.1:PORT; path is sent as it is.
HttpAnswer request(const std::string& url, const std::string& method, const std::string& path,
                   const std::string& body = "", const std::vector<std::pair<std::string, std::string>>& headers = {});

// The download links on a transfer's page: (file name as shown, path of the link).
std::vector<std::pair<std::string, std::string>> linksOnPage(const std::string& html);

// Whether link is SERVER/t/ and 32 lower-case hexadecimal characters: 128 bits of token.
bool isTransferLink(const std::string& link, const std::string& server);

// The path part of a link the devserver handed out.
std::string pathOf(const std::string& link, const std::string& server);

// Digests as the client computes them (6 MiB chunks), through sha256sum: an independent implementation.
std::vector<std::string> chunkDigests(const std::string& path);

} // namespace quillane::test
