// Chunk fingerprints: XXH3-128, compiled in from the library's header so that no program loads a library
// more for it.
#include "client/fingerprint.h"

#include <openssl/rand.h>
#include <random>

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace quillane {
namespace {

std::uint64_t randomSeed()
{
    std::uint64_t seed = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&seed), sizeof seed) == 1)
        return seed;
    // OpenSSL's generator could not be seeded; the operating system's source still gives a fresh seed.
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

} // namespace

Fingerprinter::Fingerprinter() : m_seed(randomSeed()) {}

Fingerprint Fingerprinter::of(std::span<const std::byte> bytes) const
{
    const XXH128_hash_t hash = XXH3_128bits_withSeed(bytes.data(), bytes.size(), m_seed);
    return {hash.low64, hash.high64};
}

} // namespace quillane
