// Reads a file's chunks with their SHA-256 digests one step ahead of whoever uses them.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace quillane {

class Sha256;

// What chunks are read from: positioned reads that fill as much as they can and come back short only
// at the end. FileReader is the one the client uses; tests put a reader that fails on purpose here.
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

// The chunk buffers of a send, reused for every file: hashers() + 2 of them, one being read into, one
// held by the caller and one being hashed by each hashing thread. Memory stays at that many chunks
// however large the files are; pages never written (a send of small files) cost nothing.
class ChunkBuffers {
public:
    // hashers: threads that hash a file's chunks at once, at least 1.
    explicit ChunkBuffers(std::size_t chunkSize, std::size_t hashers = defaultHashers());
    std::span<std::byte> operator[](std::size_t index) { return m_buffers[index % m_buffers.size()].bytes(); }
    std::size_t chunkSize() const { return m_chunkSize; }
    std::size_t count() const { return m_buffers.size(); }
    std::size_t hashers() const { return m_buffers.size() - 2; }

    // One per core, up to 4: beyond that the one thread reading is the limit.
    static std::size_t defaultHashers();

private:
    std::size_t m_chunkSize;
    std::vector<AlignedBuffer> m_buffers;
};

// Reads a file's chunks in order with their digests, ahead of the caller, so that reading, hashing
// and whatever the caller does with each chunk overlap. One thread reads, strictly in file order so
// that a disk never seeks; reading a whole file, each chunk it has read is hashed whole by one of the
// buffers' hashing threads, so several chunks are hashed at once; reading given places, the reading
// thread hashes each piece just read, one chunk ahead of the caller. Chunks, digests and read errors
// reach the caller in file order all the same. With a single chunk to read there is nothing to
// overlap, and no thread is started.
class ChunkReader {
public:
    struct Chunk {
        ChunkPlace place;
        // Valid until the next call of next().
        std::span<const std::byte> bytes;
        std::string digest;
    };

    // Reads every chunk from the start of the file until its end, each chunkSize long but the last.
    ChunkReader(PositionedReader& file, ChunkBuffers& buffers, std::int64_t expectedSize);
    // Reads the chunks at the given places, in order; a chunk comes back short when the file has
    // become shorter since.
    ChunkReader(PositionedReader& file, ChunkBuffers& buffers, std::vector<ChunkPlace> places);
    ~ChunkReader();
    ChunkReader(const ChunkReader&) = delete;
    ChunkReader& operator=(const ChunkReader&) = delete;

    // The next chunk, or nothing after the last. Rethrows what reading it threw (FileError).
    std::optional<Chunk> next();

private:
    // What reading one chunk gave: the chunk, nothing (the end), or an error.
    struct Result {
        std::optional<Chunk> chunk;
        std::exception_ptr error;
    };
    // Chunk index % m_depth's place in the ring of buffers.
    struct Slot {
        std::size_t index = 0;
        bool filled = false; // read, and hashed unless waiting in m_toHash
        bool hashed = false;
        Result result;
    };

    Result readChunk(std::size_t index, Sha256* sha256);
    bool isLast(const Result& result) const;
    void startThreads(std::size_t hashers);
    void stopThreads();
    // sha256: null when hashing threads hash what this one reads.
    void readAhead(Sha256* sha256);
    void hashChunks(Sha256& sha256);

    PositionedReader& m_file;
    ChunkBuffers& m_buffers;
    const bool m_untilEnd;
    const std::vector<ChunkPlace> m_places;
    std::size_t m_depth = 2;                        // buffers in use, the caller's included
    std::vector<std::unique_ptr<Sha256>> m_sha256s; // one per thread that hashes

    std::size_t m_requested = 0; // next() has been asked for chunks 0 .. m_requested - 1
    bool m_ended = false;        // the last result has been read
    // Shared with the threads. Chunk i is read into buffer i % m_depth only once next() has been
    // asked for chunk i - m_depth + 1, so it never overwrites the buffer the caller still holds.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Slot> m_slots;
    std::deque<std::size_t> m_toHash; // chunks read but not yet hashed, oldest first
    bool m_readingDone = false;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace quillane
