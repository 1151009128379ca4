// Content-addressed chunk storage: one file per chunk, named by its SHA-256.
#pragma once

#include "devserver/digest.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillane::devserver {

class BlockWriter;

// The disk failed us; the message says what was being done and the system's reason, never a path.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Chunks live in root/chunks/<first two digits>/<digest>; uploads in progress in root/tmp.
// A chunk file appears only complete and verified: it is written under a temporary name and
// renamed into place, so a broken upload never leaves a partial chunk behind.
class ChunkStore {
public:
    // Creates the folders as needed and removes what interrupted uploads of an earlier run left.
    explicit ChunkStore(std::filesystem::path root);

    // The size of the stored chunk, or nothing when it is not held (or digest is not a digest).
    std::optional<std::int64_t> chunkSize(std::string_view digest) const;
    bool has(std::string_view digest) const { return chunkSize(digest).has_value(); }

    // Where the chunk lives. The one place where outside text becomes a path, so it refuses
    // anything that is not a digest (std::invalid_argument).
    std::filesystem::path chunkPath(std::string_view digest) const;

    const std::filesystem::path& tempFolder() const { return m_temp; }

private:
    std::filesystem::path m_chunks;
    std::filesystem::path m_temp;
};

// One chunk upload: hashes the bytes as they arrive and writes them to a temporary file, which
// finish() renames into place only when the bytes have the expected digest. Destroyed without a
// successful finish(), it removes its temporary file.
class ChunkUpload {
public:
    enum class Result {
        Stored,      // new chunk, now held
        AlreadyHeld, // the store had it; the bytes were checked and dropped
        Mismatch,    // the bytes do not have the digest; nothing was stored
    };

    // digest must satisfy isDigest. Throws StorageError when no temporary file can be made.
    ChunkUpload(const ChunkStore& store, std::string digest);
    ~ChunkUpload();
    ChunkUpload(const ChunkUpload&) = delete;
    ChunkUpload& operator=(const ChunkUpload&) = delete;

    void append(const char* data, std::size_t size);
    std::int64_t size() const { return m_size; }
    Result finish();

private:
    void discard();

    const ChunkStore& m_store;
    std::string m_digest;
    std::filesystem::path m_tempPath;
    int m_fd = -1; // -1 when the chunk is held already: then the bytes are only hashed
    Sha256 m_sha256;
    std::unique_ptr<BlockWriter> m_writer;
    std::int64_t m_size = 0;
};

} // namespace quillane::devserver
