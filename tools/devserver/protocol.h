// The service's three calls as data: reading their JSON bodies with every check, writing the answers.
#pragma once

#include "devserver/transferstore.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillane::devserver {

class ChunkStore;

// The request is not what the service accepts; the message tells the sender what is wrong.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t maxCheckDigests = 2000;
// A check of 2000 digests is about 134 kB; a larger body is refused before it is parsed into memory.
inline constexpr std::size_t maxCheckBytes = 256 * 1024;
// A JSON body larger than this is refused unread. The largest real one, a transfer of a terabyte,
// is about 12 MB.
inline constexpr std::size_t maxJsonBytes = 64 * 1024 * 1024;
inline constexpr std::int64_t maxExpiryDays = 36500;

// The digests asked about, in order. Throws BadRequest.
std::vector<std::string> parseCheckRequest(std::string_view body);
std::string checkAnswer(const std::vector<std::string>& held);

// A transfer ready to be stored, from the body of a transfer request: every file named, typed and
// sized, every chunk held by chunks, each file's chunk sizes adding up to its size. Throws BadRequest.
Transfer parseTransferRequest(std::string_view body, const ChunkStore& chunks, std::int64_t now,
                              std::int64_t daySeconds);
std::string transferAnswer(std::string_view url);

std::string errorAnswer(std::string_view message);

// A media type such as "application/pdf": two tokens around one "/", nothing that could end a header.
bool isMediaType(std::string_view text);

} // namespace quillane::devserver
