// Transfers: which files, made of which chunks, for whom, until when; kept as one JSON file each.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillane::devserver {

struct TransferFile {
    std::string name;
    std::string mime;
    std::int64_t size = 0;
    std::vector<std::string> chunks; // digests in file order
};

struct Transfer {
    std::string token; // 32 lower-case hexadecimal characters: 128 random bits
    std::vector<TransferFile> files;
    std::string recipients; // as the sender gave them; the devserver e-mails nobody
    std::string subject;
    std::string passwordSalt; // empty when the transfer has no password
    std::string passwordHash;
    std::int64_t createdAt = 0; // seconds since the epoch
    std::optional<std::int64_t> expiresAt;

    bool hasPassword() const { return !passwordHash.empty(); }
    bool expired(std::int64_t now) const { return expiresAt && now >= *expiresAt; }
    void setPassword(std::string_view password);
    bool checkPassword(std::string_view password) const;
    // Proof, kept in a cookie, that the browser gave the right password. Only the server can make it.
    std::string accessKey() const;
};

bool isTransferToken(std::string_view text);

// Transfers live in root/transfers/<token>.json, written under a temporary name and renamed.
class TransferStore {
public:
    explicit TransferStore(std::filesystem::path root);

    // Stores the transfer under a fresh random token and returns the token.
    std::string create(Transfer transfer);
    // Nothing for a token that is not one or names no transfer. Throws StorageError on a damaged record.
    std::optional<Transfer> find(std::string_view token) const;

private:
    std::filesystem::path m_folder;
};

} // namespace quillane::devserver
