// The upload pass's reader: the chunks to send read once more and hashed again, so what is sent is
// checked against what was hashed.
#pragma once

#include "client/boundedqueue.h"
#include "client/chunk.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace quillane {

class Sha256;

// Reads the chunks at the given places, in their order, with their digests, one chunk ahead of the
// caller on a thread of its own, which hashes each piece as it reads it. A chunk comes back short when
// the file has become shorter since it was hashed; the caller compares. With a single place there is
// nothing to overlap, and it is read on the caller's thread.
class VerifyingReader {
public:
    VerifyingReader(PositionedReader& file, ChunkBuffers& buffers, std::vector<ChunkPlace> places);
    ~VerifyingReader();
    VerifyingReader(const VerifyingReader&) = delete;
    VerifyingReader& operator=(const VerifyingReader&) = delete;

    // The next chunk, or nothing after the last. Rethrows what reading it threw (FileError); nothing
    // comes after that.
    std::optional<Chunk> next();

private:
    // A chunk read, or what reading it threw, and the buffer it took.
    struct Read {
        Chunk chunk;
        std::exception_ptr error;
        std::size_t buffer = 0;
    };

    void readAhead();
    void stopThread();

    PositionedReader& m_file;
    ChunkBuffers& m_buffers;
    const std::vector<ChunkPlace> m_places;
    std::unique_ptr<Sha256> m_sha256;
    bool m_ended = false;
    std::size_t m_nextIndex = 0;       // read on the caller's thread: the next place's index
    std::optional<std::size_t> m_held; // the buffer of the chunk the caller holds

    // With a thread: the two buffers free to read into, and the chunks read, in order.
    std::unique_ptr<BoundedQueue<std::size_t>> m_free;
    std::unique_ptr<BoundedQueue<Read>> m_inOrder;
    std::thread m_thread;
};

} // namespace quillane
