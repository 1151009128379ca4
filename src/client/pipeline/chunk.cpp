// The chunk buffers, and reading a chunk while hashing it.
#include "client/pipeline/chunk.h"

#include "client/pipeline/cpus.h"
#include "client/pipeline/sha256.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <unistd.h>

namespace quillane {
namespace {

// Hashed piece by piece as it is read, while each piece is still in the CPU's cache; fingerprinted piece
// by piece right after it is hashed, while the digest's pass has left it there.
constexpr std::size_t pieceSize = 256 * 1024;

// Reads the chunk at place into buffer piece by piece, handing each piece to take as it comes, while it is
// still in the CPU's cache; the chunk is short where the file ends.
template <typename Take>
std::span<std::byte> readInPieces(PositionedReader& file, ChunkPlace place, std::span<std::byte> buffer, Take&& take)
{
    const std::span<std::byte> into = buffer.first(place.length);
    std::size_t filled = 0;
    while (filled < place.length) {
        const std::size_t want = std::min(pieceSize, place.length - filled);
        const auto piece = into.subspan(filled, want);
        const std::size_t got = file.readAt(place.offset + static_cast<std::int64_t>(filled), piece);
        take(piece.first(got));
        filled += got;
        if (got < want)
            break; // the end of the file
    }
    return into.first(filled);
}

} // namespace

AlignedBuffer::AlignedBuffer(std::size_t size) : m_size(size)
{
    static const long pageSize = ::sysconf(_SC_PAGESIZE);
    void* data = nullptr;
    // One byte at least: a zero-sized request may give a null pointer that reads as a failure.
    if (::posix_memalign(&data, static_cast<std::size_t>(pageSize > 0 ? pageSize : 4096), size > 0 ? size : 1) != 0)
        throw std::bad_alloc();
    m_data.reset(static_cast<std::byte*>(data));
}

void AlignedBuffer::Free::operator()(std::byte* data) const
{
    std::free(data);
}

ChunkBuffers::ChunkBuffers(std::size_t chunkSize, std::size_t hashers) : m_chunkSize(chunkSize)
{
    const std::size_t count = std::max<std::size_t>(hashers, 1) + 2;
    m_buffers.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        m_buffers.emplace_back(chunkSize);
}

std::size_t ChunkBuffers::defaultHashers()
{
    return hashersFor(usableCpus());
}

std::size_t ChunkBuffers::hashersFor(std::size_t cpus)
{
    return std::clamp<std::size_t>(cpus, 1, 4);
}

Chunk readAndHash(PositionedReader& file, ChunkPlace place, std::span<std::byte> buffer, Sha256& sha256,
                  Fingerprinter::Running& fingerprint)
{
    sha256.begin();
    fingerprint.begin();
    const auto read = readInPieces(file, place, buffer, [&](std::span<const std::byte> piece) {
        sha256.update(piece);
        fingerprint.update(piece);
    });
    return {{place.offset, read.size()}, read, sha256.finish(), fingerprint.finish()};
}

Chunk readAndFingerprint(PositionedReader& file, ChunkPlace place, std::span<std::byte> buffer,
                         Fingerprinter::Running& fingerprint)
{
    fingerprint.begin();
    const auto read =
        readInPieces(file, place, buffer, [&](std::span<const std::byte> piece) { fingerprint.update(piece); });
    return {{place.offset, read.size()}, read, {}, fingerprint.finish()};
}

void hashAndFingerprint(Chunk& chunk, Sha256& sha256, Fingerprinter::Running& fingerprint)
{
    sha256.begin();
    fingerprint.begin();
    for (std::size_t done = 0; done < chunk.bytes.size(); done += pieceSize) {
        const auto piece = chunk.bytes.subspan(done, std::min(pieceSize, chunk.bytes.size() - done));
        sha256.update(piece);
        fingerprint.update(piece);
    }
    chunk.digest = sha256.finish();
    chunk.fingerprint = fingerprint.finish();
}

} // namespace quillane
