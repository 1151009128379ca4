// What the passes over a file share: where a chunk lies, a chunk as read, the buffers chunks are read into.
#pragma once

#include "client/digest.h"
#include "client/pipeline/fingerprint.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace quillane {

class Sha256;

// What chunks are read from: positioned reads that fill as much as they can and come back short only
// at the end. FileReader is the one the client uses; tests put a reader that fails on purpose here. A pass
// over given places calls it from several threads at once.
class PositionedReader {
public:
    virtual ~PositionedReader() = default;
    virtual std::size_t readAt(std::int64_t offset, std::span<std::byte> into) = 0;
};

// Where one chunk lies in its file.
struct ChunkPlace {
    std::int64_t offset = 0;
    std::size_t length = 0;
};

// One chunk as a pass hands it over: where it lies, its bytes (valid until the pass's next call of
// next()), their digest (the hashing pass's only) and their fingerprint.
struct Chunk {
    ChunkPlace place;
    std::span<const std::byte> bytes;
    Digest digest{};
    Fingerprint fingerprint{};
};

// A buffer that starts on a page boundary. The kernel copies out of the page cache about four times
// slower into a destination that does not, which is what malloc gives a large allocation. Its bytes
// are left uninitialised, so pages never written cost no memory.
class AlignedBuffer {
public:
    explicit AlignedBuffer(std::size_t size);
    std::span<std::byte> bytes() const { return {m_data.get(), m_size}; }

private:
    struct Free {
        void operator()(std::byte* data) const;
    };
    std::unique_ptr<std::byte, Free> m_data;
    std::size_t m_size;
};

// The chunk buffers of a send, reused for every file and both passes: hashers() + 2 of them, one being
// read into, one held by the caller and one being hashed by each hashing thread. Memory stays at that
// many chunks however large the files are; pages never written (a send of small files) cost nothing.
class ChunkBuffers {
public:
    // hashers: threads that hash a file's chunks at once, at least 1.
    explicit ChunkBuffers(std::size_t chunkSize, std::size_t hashers = defaultHashers());
    std::span<std::byte> operator[](std::size_t index) { return m_buffers[index % m_buffers.size()].bytes(); }
    std::size_t chunkSize() const { return m_chunkSize; }
    std::size_t count() const { return m_buffers.size(); }
    std::size_t hashers() const { return m_buffers.size() - 2; }

    // One per CPU this process may use (its affinity and CPU quota), up to 4: beyond that the one thread
    // reading is the limit. One on a single CPU.
    static std::size_t defaultHashers();
    // The same for a given number of CPUs.
    static std::size_t hashersFor(std::size_t cpus);

private:
    std::size_t m_chunkSize;
    std::vector<AlignedBuffer> m_buffers;
};

// Reads the chunk at place into buffer (as much of it as the file holds) and hashes and fingerprints it
// piece by piece as it comes, while each piece is still in the CPU's cache. The chunk is short where the
// file ends. Throws what reading throws (FileError).
Chunk readAndHash(PositionedReader& file, ChunkPlace place, std::span<std::byte> buffer, Sha256& sha256,
                  Fingerprinter::Running& fingerprint);

// The same without the digest: reads the chunk at place into buffer, fingerprinting each piece as it comes.
Chunk readAndFingerprint(PositionedReader& file, ChunkPlace place, std::span<std::byte> buffer,
                         Fingerprinter::Running& fingerprint);

// Digest and fingerprint of bytes already read, in one walk over them: each piece is fingerprinted right
// after SHA-256 has brought it into the CPU's cache.
void hashAndFingerprint(Chunk& chunk, Sha256& sha256, Fingerprinter::Running& fingerprint);

} // namespace quillane
