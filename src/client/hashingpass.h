// The hashing pass: a whole file read in chunks, each chunk hashed on one of several threads.
#pragma once

#include "client/boundedqueue.h"
#include "client/chunk.h"

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace quillane {

class Sha256;

// Reads a file's chunks from its start to its end, each chunkSize long but the last, and hands them
// over in file order with their digests. One thread reads, strictly in file order so that a disk never
// seeks; each chunk it has read is hashed whole by one of the buffers' hashing threads, so several
// chunks are hashed at once while the caller uses the one before. A file expected to fit in one chunk
// has nothing to overlap: it is read and hashed on the caller's thread.
class HashingPass {
public:
    HashingPass(PositionedReader& file, ChunkBuffers& buffers, std::int64_t expectedSize);
    ~HashingPass();
    HashingPass(const HashingPass&) = delete;
    HashingPass& operator=(const HashingPass&) = delete;

    // The next chunk, or nothing after the last. Rethrows what reading or hashing it threw (FileError),
    // after every intact chunk before it; nothing comes after that.
    std::optional<Chunk> next();

private:
    // A chunk read or the end of the file (no chunk), and the buffer it took.
    struct Read {
        std::optional<Chunk> chunk;
        std::size_t buffer = 0;
    };
    // A chunk read and waiting for its digest.
    struct Job {
        Read read;
        std::promise<Read> hashed;
    };

    void startThreads(std::size_t hashers);
    void stopThreads();
    void readAhead();
    void hashChunks(Sha256& sha256);
    std::optional<Chunk> readHere();

    PositionedReader& m_file;
    ChunkBuffers& m_buffers;
    std::vector<std::unique_ptr<Sha256>> m_sha256s; // one per thread that hashes
    bool m_ended = false;
    std::size_t m_nextIndex = 0;       // read on the caller's thread: the next chunk's index
    std::optional<std::size_t> m_held; // the buffer of the chunk the caller holds

    // With threads: buffers free to read into, chunks to hash, and each chunk's outcome in file order.
    std::unique_ptr<BoundedQueue<std::size_t>> m_free;
    std::unique_ptr<BoundedQueue<Job>> m_toHash;
    std::unique_ptr<BoundedQueue<std::future<Read>>> m_inOrder;
    std::vector<std::thread> m_threads;
};

} // namespace quillane
