// The transfer request's JSON text, written straight from the manifests.
#pragma once

#include "quillaneclient.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillane {

// Compact JSON, byte for byte what a JSON library writes for the same object: keys in sorted order,
// the options only when set (expiry only when above 0), '"', '\\' and control characters escaped,
// and each invalid UTF-8 sequence of a name (Linux file names are bytes) replaced by U+FFFD. Written
// in one allocation of the exact size, with no document tree: a send of 50,000 files holds the text once.
std::string transferBody(const std::vector<QuillaneClient::FileManifest>& files, const std::string& recipients,
                         const std::string& password, const std::string& subject, std::int64_t expiryDays);

} // namespace quillane
