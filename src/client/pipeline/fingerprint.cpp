// Chunk fingerprints: XXH3-128, compiled in from the library's header so that no program loads a library
// more for it. Debian's libxxhash0 picks AVX-512 at run time where the CPU has it: faster alone, no faster
// in a send (docs/performance.md).
#include "client/pipeline/fingerprint.h"

#include <openssl/rand.h>
#include <random>

#define XXH_INLINE_ALL
#include <xxhash.h>

#if defined(QUILLANE_XXH3_AVX2)
#include "client/pipeline/xxh3avx2.h"
#endif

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

Fingerprint fingerprintOf(XXH128_hash_t hash)
{
    return {hash.low64, hash.high64};
}

} // namespace

struct Fingerprinter::Running::State {
    XXH3_state_t xxh3;
};

Fingerprinter::Build Fingerprinter::fastestBuild()
{
#if defined(QUILLANE_XXH3_AVX2)
    static const Build fastest = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0 ? Build::Avx2 : Build::Baseline;
    }();
    return fastest;
#else
    return Build::Baseline;
#endif
}

Fingerprinter::Fingerprinter(Build build) : m_seed(randomSeed()), m_build(build) {}

Fingerprint Fingerprinter::of(std::span<const std::byte> bytes) const
{
#if defined(QUILLANE_XXH3_AVX2)
    if (m_build == Build::Avx2) {
        Fingerprint fingerprint;
        quillane_xxh3_128_avx2(bytes.data(), bytes.size(), m_seed, fingerprint.data());
        return fingerprint;
    }
#endif
    return fingerprintOf(XXH3_128bits_withSeed(bytes.data(), bytes.size(), m_seed));
}

Fingerprinter::Running::Running(const Fingerprinter& fingerprinter)
    : m_seed(fingerprinter.m_seed), m_build(fingerprinter.m_build),
      m_state(std::make_unique<State>()) // aligned as XXH3's state asks
{
    XXH3_INITSTATE(&m_state->xxh3);
}

Fingerprinter::Running::~Running() = default;

void Fingerprinter::Running::begin()
{
    XXH3_128bits_reset_withSeed(&m_state->xxh3, m_seed);
}

void Fingerprinter::Running::update(std::span<const std::byte> bytes)
{
#if defined(QUILLANE_XXH3_AVX2)
    if (m_build == Build::Avx2) {
        quillane_xxh3_128_update_avx2(&m_state->xxh3, bytes.data(), bytes.size());
        return;
    }
#endif
    XXH3_128bits_update(&m_state->xxh3, bytes.data(), bytes.size());
}

Fingerprint Fingerprinter::Running::finish()
{
    return fingerprintOf(XXH3_128bits_digest(&m_state->xxh3));
}

} // namespace quillane
