/* XXH3-128 built for AVX2 (xxh3avx2.c); fingerprint.cpp uses it where the CPU has AVX2. */
#ifndef QUILLANE_XXH3AVX2_H
#define QUILLANE_XXH3AVX2_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The 128-bit hash of bytes under seed, as XXH3_128bits_withSeed gives it: its low half, then its high. */
void quillane_xxh3_128_avx2(const void* bytes, size_t length, uint64_t seed, uint64_t hash[2]);
/* XXH3_128bits_update on a state of xxHash's inlined build (XXH_INLINE_ALL), as fingerprint.cpp makes it. */
void quillane_xxh3_128_update_avx2(void* state, const void* bytes, size_t length);

#ifdef __cplusplus
}
#endif

#endif
