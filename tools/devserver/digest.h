// SHA-256, HMAC, password hashing and random tokens for the devserver, over OpenSSL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace quillane::devserver {

// A chunk digest as the client names it: exactly 64 lower-case hexadecimal characters. Everything
// that comes from outside is checked with this before it becomes part of a file name.
bool isDigest(std::string_view text);

// Exactly `bytes` random bytes written as lower-case hexadecimal, from the system's secure generator.
std::string randomHex(std::size_t bytes);

std::string toHex(std::span<const unsigned char> bytes);
bool isLowerHex(std::string_view text, std::size_t length);

// Compares in time that depends on the lengths only, so a key cannot be guessed byte by byte.
bool equalConstantTime(std::string_view a, std::string_view b);

// HMAC-SHA256 of message under key, as hexadecimal.
std::string hmacSha256Hex(std::string_view key, std::string_view message);

// PBKDF2-HMAC-SHA256 of password, as hexadecimal: a stored password is never kept in clear.
std::string passwordHashHex(std::string_view password, std::string_view salt, int iterations);

// A SHA-256 fed piece by piece, so a chunk is hashed while it arrives.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void update(const void* data, std::size_t size);
    // The digest of everything fed since construction or the last call; starts over afterwards.
    std::string finishHex();

private:
    struct ContextDeleter {
        void operator()(evp_md_ctx_st* context) const;
    };
    void restart();

    std::unique_ptr<evp_md_ctx_st, ContextDeleter> m_context;
};

} // namespace quillane::devserver
