// A chunk's SHA-256 digest as the client keeps it: 32 bytes, written as hexadecimal only on the wire.
#pragma once

#include <array>
#include <cstdint>

namespace quillane {

using Digest = std::array<std::uint8_t, 32>;

} // namespace quillane
