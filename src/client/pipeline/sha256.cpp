// SHA-256 digests through OpenSSL's EVP interface, which uses the CPU's SHA instructions where present.
#include "client/pipeline/sha256.h"

#include "client/errors.h"

#include <openssl/evp.h>

namespace quillane {

void Sha256::ContextDeleter::operator()(evp_md_ctx_st* context) const
{
    EVP_MD_CTX_free(context);
}

void Sha256::DigestDeleter::operator()(evp_md_st* digest) const
{
    EVP_MD_free(digest);
}

Sha256::Sha256()
    // Fetched once: an implicit fetch on every init costs a lock and a lookup per chunk.
    : m_digest(EVP_MD_fetch(nullptr, "SHA256", nullptr)), m_context(EVP_MD_CTX_new())
{
    if (!m_digest || !m_context)
        throw QuillaneError(ErrorKind::Sha256Missing, {});
}

Sha256::~Sha256() = default;

void Sha256::begin()
{
    if (EVP_DigestInit_ex(m_context.get(), m_digest.get(), nullptr) != 1)
        throw QuillaneError(ErrorKind::Sha256Failed, {});
}

void Sha256::update(std::span<const std::byte> bytes)
{
    if (EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size()) != 1)
        throw QuillaneError(ErrorKind::Sha256Failed, {});
}

Digest Sha256::finish()
{
    Digest digest{};
    static_assert(sizeof(digest) <= EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(m_context.get(), digest.data(), &length) != 1 || length != digest.size())
        throw QuillaneError(ErrorKind::Sha256Failed, {});
    return digest;
}

Digest Sha256::digest(std::span<const std::byte> bytes)
{
    begin();
    update(bytes);
    return finish();
}

} // namespace quillane
