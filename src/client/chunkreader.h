// Reads a file's chunks with their SHA-256 digests one step ahead of whoever uses them.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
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

// Two buffers of one chunk each, reused for every file of a send: memory stays at two chunks
// however large the files are.
class ChunkBuffers {
public:
    explicit ChunkBuffers(std::size_t chunkSize);
    std::span<std::byte> operator[](std::size_t index) { return m_buffers[index % 2].bytes(); }
    std::size_t chunkSize() const { return m_chunkSize; }

private:
    std::size_t m_chunkSize;
    AlignedBuffer m_buffers[2];
};

// While the caller hashes, checks or sends chunk n, a helper thread reads and hashes chunk n + 1
// into the other buffer, so reading, hashing and sending overlap. With a single chunk to read there
// is nothing to overlap, and no thread is started.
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

    Result readChunk(std::size_t index);
    bool isLast(const Result& result) const;
    void readAhead();

    PositionedReader& m_file;
    ChunkBuffers& m_buffers;
    const bool m_untilEnd;
    const std::vector<ChunkPlace> m_places;
    std::unique_ptr<Sha256> m_sha256; // used by whichever single thread reads

    std::size_t m_requested = 0; // next() has been asked for chunks 0 .. m_requested - 1
    bool m_ended = false;        // the last result has been read
    // Shared with the helper. It reads chunk i into buffer i % 2 only once next() has been asked
    // for chunk i - 1, so it never writes into the buffer the caller still holds.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Result m_results[2];
    std::size_t m_produced = 0;
    bool m_stopping = false;
    std::thread m_helper;
};

} // namespace quillane
