// Reads a file's chunks with their digests one step ahead of their use.
#include "chunkreader.h"

#include "sha256.h"

#include <cstdlib>
#include <new>
#include <unistd.h>

namespace quillane {
namespace {

// Hashed piece by piece as it is read, while each piece is still in the CPU's cache.
constexpr std::size_t pieceSize = 256 * 1024;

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

ChunkBuffers::ChunkBuffers(std::size_t chunkSize)
    : m_chunkSize(chunkSize), m_buffers{AlignedBuffer(chunkSize), AlignedBuffer(chunkSize)}
{
}

ChunkReader::ChunkReader(PositionedReader& file, ChunkBuffers& buffers, std::int64_t expectedSize)
    : m_file(file), m_buffers(buffers), m_untilEnd(true), m_sha256(std::make_unique<Sha256>())
{
    if (expectedSize > static_cast<std::int64_t>(buffers.chunkSize()))
        m_helper = std::thread([this] { readAhead(); });
}

ChunkReader::ChunkReader(PositionedReader& file, ChunkBuffers& buffers, std::vector<ChunkPlace> places)
    : m_file(file), m_buffers(buffers), m_untilEnd(false), m_places(std::move(places)),
      m_sha256(std::make_unique<Sha256>())
{
    if (m_places.size() > 1)
        m_helper = std::thread([this] { readAhead(); });
}

ChunkReader::~ChunkReader()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_helper.joinable())
        m_helper.join();
}

ChunkReader::Result ChunkReader::readChunk(std::size_t index)
{
    ChunkPlace place{static_cast<std::int64_t>(index * m_buffers.chunkSize()), m_buffers.chunkSize()};
    if (!m_untilEnd) {
        if (index >= m_places.size())
            return {};
        place = m_places[index];
    }
    try {
        const std::span<std::byte> buffer = m_buffers[index].first(place.length);
        m_sha256->begin();
        std::size_t filled = 0;
        while (filled < place.length) {
            const std::size_t want = std::min(pieceSize, place.length - filled);
            const auto piece = buffer.subspan(filled, want);
            const std::size_t got = m_file.readAt(place.offset + static_cast<std::int64_t>(filled), piece);
            m_sha256->update(piece.first(got));
            filled += got;
            if (got < want)
                break; // the end of the file
        }
        if (filled == 0 && m_untilEnd)
            return {};
        return {Chunk{{place.offset, filled}, buffer.first(filled), m_sha256->hexFinish()}, nullptr};
    } catch (...) {
        return {std::nullopt, std::current_exception()};
    }
}

bool ChunkReader::isLast(const Result& result) const
{
    return !result.chunk || result.error || (m_untilEnd && result.chunk->place.length < m_buffers.chunkSize());
}

void ChunkReader::readAhead()
{
    for (std::size_t index = 0;; ++index) {
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_stopping || index <= m_requested; });
            if (m_stopping)
                return;
        }
        Result result = readChunk(index);
        const bool last = isLast(result);
        {
            std::lock_guard lock(m_mutex);
            m_results[index % 2] = std::move(result);
            m_produced = index + 1;
        }
        m_changed.notify_all();
        if (last)
            return;
    }
}

std::optional<ChunkReader::Chunk> ChunkReader::next()
{
    if (m_ended)
        return std::nullopt;
    const std::size_t index = m_requested;
    Result result;
    if (!m_helper.joinable()) {
        ++m_requested;
        result = readChunk(index);
    } else {
        std::unique_lock lock(m_mutex);
        ++m_requested;
        m_changed.notify_all(); // the buffer of chunk index - 1 is free again
        m_changed.wait(lock, [&] { return m_produced > index; });
        result = std::move(m_results[index % 2]);
    }
    m_ended = isLast(result);
    if (result.error)
        std::rethrow_exception(result.error);
    return std::move(result.chunk);
}

} // namespace quillane
