// Checks of what the client is about to send before any byte leaves the machine.
#pragma once

#include <string_view>

namespace quillane {

// Throws ServerAddressError unless server is an absolute http(s) URL with a host, and plain http only
// names this machine: the API key travels in every request and must never cross a network unencrypted.
void checkServerAddress(std::string_view server);

// Throws ApiKeyError when the key holds a control character, which could end the Authorization
// header early and smuggle other headers into the request.
void checkApiKey(std::string_view apiKey);

} // namespace quillane
