// SHA-256 digests through OpenSSL.
#pragma once

#include "client/digest.h"

#include <cstddef>
#include <memory>
#include <span>

struct evp_md_ctx_st;
struct evp_md_st;

namespace quillane {

// Reusable hasher: one OpenSSL context for many digests, so a long file costs no allocation per chunk.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    // Incremental use: begin(), update() for each piece, finish().
    void begin();
    void update(std::span<const std::byte> bytes);
    Digest finish();

    Digest digest(std::span<const std::byte> bytes);

private:
    struct ContextDeleter {
        void operator()(evp_md_ctx_st* context) const;
    };
    struct DigestDeleter {
        void operator()(evp_md_st* digest) const;
    };
    std::unique_ptr<evp_md_st, DigestDeleter> m_digest;
    std::unique_ptr<evp_md_ctx_st, ContextDeleter> m_context;
};

} // namespace quillane
