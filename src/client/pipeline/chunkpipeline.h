// Both passes over a file: chunks read in order by one thread, each hashed whole by one of several others.
#pragma once

#include "client/pipeline/boundedqueue.h"
#include "client/pipeline/chunk.h"
#include "client/pipeline/fingerprint.h"

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace quillane {

class Sha256;

// Which chunks a pass reads, in its order: given places, each handed back even when the file has become
// shorter (then the chunk is short, or empty), or a whole file chunk after chunk until a read comes back short.
class ChunkPlaces {
public:
    static ChunkPlaces wholeFile(std::size_t chunkSize) { return ChunkPlaces(chunkSize, {}); }
    static ChunkPlaces given(std::vector<ChunkPlace> places) { return ChunkPlaces(0, std::move(places)); }

    // The place of the index-th chunk; nothing past the last given one.
    std::optional<ChunkPlace> at(std::size_t index) const;
    // Whether a short read is the file's end: the last chunk, or no chunk at all when nothing was read.
    bool endAtShortRead() const { return m_chunkSize > 0; }
    // How many chunks at most; for a whole file, as many as a file of expectedSize has.
    std::size_t countFor(std::int64_t expectedSize) const;

private:
    ChunkPlaces(std::size_t chunkSize, std::vector<ChunkPlace> places)
        : m_chunkSize(chunkSize), m_places(std::move(places))
    {
    }

    std::size_t m_chunkSize; // 0 for given places
    std::vector<ChunkPlace> m_places;
};

// Reads the chunks at places from file and hands them over in that order with their fingerprints, and
// their digests where asked for. Over a whole file one thread reads, strictly in order so that a disk never
// seeks, and each chunk it has read is hashed whole by one of up to buffers.hashers() threads, so several
// chunks are hashed at once while the caller uses the one before. Over given places each of those threads
// reads and fingerprints a chunk of its own, a few chunks ahead of the caller, so file.readAt() must then
// take calls from several threads at once.
// The reader never runs more chunks ahead than the buffers hold. A pass expected to have one chunk has
// nothing to overlap: it is read and hashed on the caller's thread.
class ChunkPipeline {
public:
    enum class Digests { Computed, Skipped };

    // expectedSize: the file's size, which sets how many hashers a whole-file pass needs. The fingerprinter
    // must outlive the pipeline.
    ChunkPipeline(PositionedReader& file, ChunkBuffers& buffers, const Fingerprinter& fingerprinter, ChunkPlaces places,
                  std::int64_t expectedSize, Digests digests);
    ~ChunkPipeline();
    ChunkPipeline(const ChunkPipeline&) = delete;
    ChunkPipeline& operator=(const ChunkPipeline&) = delete;

    // The next chunk, or nothing after the last. Its bytes stay valid until the next call. Rethrows what
    // reading or hashing it threw (FileError), after every intact chunk before it; nothing comes after that.
    std::optional<Chunk> next();

private:
    // A chunk read and the buffer it took.
    struct Read {
        Chunk chunk;
        std::size_t buffer = 0;
    };
    // A chunk read and waiting for its digest, or, where toRead, a place to read and fingerprint.
    struct Job {
        Read read;
        std::promise<Read> hashed;
        bool toRead = false;
    };

    // Given places are known before they are read, so each is read by the thread that fingerprints it:
    // one thread copying out of the page cache would otherwise be the limit of a pass that only
    // fingerprints. A whole file is read in order by one thread, which alone learns where it ends.
    bool readWhereHashed() const { return !m_places.endAtShortRead(); }

    void startThreads(std::size_t hashers);
    void stopThreads();
    void readAhead();
    // What one thread hashes with.
    struct Hashers {
        explicit Hashers(const Fingerprinter& fingerprinter, Digests digests);
        ~Hashers();
        std::unique_ptr<Sha256> sha256; // none where digests are skipped
        Fingerprinter::Running fingerprint;
    };

    void hashChunks(Hashers& hashers);
    void hash(Chunk& chunk, Hashers& hashers) const;
    std::optional<Chunk> readHere();
    std::optional<Chunk> takeInOrder();

    PositionedReader& m_file;
    ChunkBuffers& m_buffers;
    const Fingerprinter& m_fingerprinter;
    const ChunkPlaces m_places;
    const Digests m_digests;
    std::vector<std::unique_ptr<Hashers>> m_hashers; // one per thread that hashes
    bool m_ended = false;
    std::size_t m_nextIndex = 0;       // read on the caller's thread: the next chunk's index
    std::optional<std::size_t> m_held; // the buffer of the chunk the caller holds

    // With threads: buffers free to read into, chunks to hash, and each chunk's outcome in order.
    std::unique_ptr<BoundedQueue<std::size_t>> m_free;
    std::unique_ptr<BoundedQueue<Job>> m_toHash;
    std::unique_ptr<BoundedQueue<std::future<Read>>> m_inOrder;
    std::vector<std::thread> m_threads;
};

} // namespace quillane
