/* XXH3-128 compiled for AVX2, twice as fast as the baseline build where the CPU has it. In C, not C++: a C++
 * file built with -mavx2 could leave AVX2 copies of inline functions from standard headers that the linker
 * then uses everywhere, also on CPUs without AVX2. Everything of xxHash's here is static. */
#include "client/pipeline/xxh3avx2.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

void quillane_xxh3_128_avx2(const void* bytes, size_t length, uint64_t seed, uint64_t hash[2])
{
    const XXH128_hash_t result = XXH3_128bits_withSeed(bytes, length, seed);
    hash[0] = result.low64;
    hash[1] = result.high64;
}

void quillane_xxh3_128_update_avx2(void* state, const void* bytes, size_t length)
{
    XXH3_128bits_update((XXH3_state_t*)state, bytes, length);
}
