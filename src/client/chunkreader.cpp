// Reads a file's chunks with their digests one step ahead of their use.
#include "client/chunkreader.h"

#include "client/sha256.h"

#include <algorithm>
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

ChunkBuffers::ChunkBuffers(std::size_t chunkSize, std::size_t hashers) : m_chunkSize(chunkSize)
{
    const std::size_t count = std::max<std::size_t>(hashers, 1) + 2;
    m_buffers.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        m_buffers.emplace_back(chunkSize);
}

std::size_t ChunkBuffers::defaultHashers()
{
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
}

ChunkReader::ChunkReader(PositionedReader& file, ChunkBuffers& buffers, std::int64_t expectedSize)
    : m_file(file), m_buffers(buffers), m_untilEnd(true)
{
    const auto chunkSize = static_cast<std::int64_t>(buffers.chunkSize());
    if (expectedSize <= chunkSize) {
        m_sha256s.push_back(std::make_unique<Sha256>());
        return;
    }
    // No more hashers than the file is expected to have chunks.
    const auto chunks = static_cast<std::size_t>((expectedSize + chunkSize - 1) / chunkSize);
    startThreads(std::min(buffers.hashers(), chunks));
}

ChunkReader::ChunkReader(PositionedReader& file, ChunkBuffers& buffers, std::vector<ChunkPlace> places)
    : m_file(file), m_buffers(buffers), m_untilEnd(false), m_places(std::move(places))
{
    if (m_places.size() > 1)
        startThreads(0);
    else
        m_sha256s.push_back(std::make_unique<Sha256>());
}

void ChunkReader::startThreads(std::size_t hashers)
{
    m_depth = hashers == 0 ? 2 : hashers + 2;
    m_slots.resize(m_depth);
    // Made here, where a failure still reaches the caller.
    for (std::size_t i = 0; i < std::max<std::size_t>(hashers, 1); ++i)
        m_sha256s.push_back(std::make_unique<Sha256>());
    // Without hashing threads of its own the reading thread hashes what it reads.
    Sha256* const readerHashes = hashers == 0 ? m_sha256s.front().get() : nullptr;
    try {
        m_threads.emplace_back([this, readerHashes] { readAhead(readerHashes); });
        for (std::size_t i = 0; i < hashers; ++i)
            m_threads.emplace_back([this, i] { hashChunks(*m_sha256s[i]); });
    } catch (...) {
        stopThreads(); // those already started
        throw;
    }
}

ChunkReader::~ChunkReader()
{
    stopThreads();
}

void ChunkReader::stopThreads()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (std::thread& thread : m_threads) {
        if (thread.joinable())
            thread.join();
    }
}

ChunkReader::Result ChunkReader::readChunk(std::size_t index, Sha256* sha256)
{
    ChunkPlace place{static_cast<std::int64_t>(index * m_buffers.chunkSize()), m_buffers.chunkSize()};
    if (!m_untilEnd) {
        if (index >= m_places.size())
            return {};
        place = m_places[index];
    }
    try {
        const std::span<std::byte> buffer = m_buffers[index % m_depth].first(place.length);
        std::size_t filled = 0;
        if (sha256) {
            sha256->begin();
            while (filled < place.length) {
                const std::size_t want = std::min(pieceSize, place.length - filled);
                const auto piece = buffer.subspan(filled, want);
                const std::size_t got = m_file.readAt(place.offset + static_cast<std::int64_t>(filled), piece);
                sha256->update(piece.first(got));
                filled += got;
                if (got < want)
                    break; // the end of the file
            }
        } else {
            filled = m_file.readAt(place.offset, buffer);
        }
        if (filled == 0 && m_untilEnd)
            return {};
        return {Chunk{{place.offset, filled}, buffer.first(filled), sha256 ? sha256->hexFinish() : std::string()},
                nullptr};
    } catch (...) {
        return {std::nullopt, std::current_exception()};
    }
}

bool ChunkReader::isLast(const Result& result) const
{
    return !result.chunk || result.error || (m_untilEnd && result.chunk->place.length < m_buffers.chunkSize());
}

void ChunkReader::readAhead(Sha256* sha256)
{
    for (std::size_t index = 0;; ++index) {
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_stopping || index + 1 < m_requested + m_depth; });
            if (m_stopping)
                return;
        }
        Result result = readChunk(index, sha256);
        const bool last = isLast(result);
        {
            std::lock_guard lock(m_mutex);
            Slot& slot = m_slots[index % m_depth];
            slot.index = index;
            slot.filled = true;
            slot.hashed = sha256 || !result.chunk;
            slot.result = std::move(result);
            if (!slot.hashed)
                m_toHash.push_back(index);
            m_readingDone = last;
        }
        m_changed.notify_all();
        if (last)
            return;
    }
}

void ChunkReader::hashChunks(Sha256& sha256)
{
    for (;;) {
        std::size_t index = 0;
        std::span<const std::byte> bytes;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_stopping || !m_toHash.empty() || m_readingDone; });
            if (m_stopping || m_toHash.empty())
                return;
            index = m_toHash.front();
            m_toHash.pop_front();
            bytes = m_slots[index % m_depth].result.chunk->bytes;
        }
        // The slot is this thread's until it is marked hashed: nobody else writes it meanwhile.
        std::string digest;
        std::exception_ptr error;
        try {
            digest = sha256.hexDigest(bytes);
        } catch (...) {
            error = std::current_exception();
        }
        {
            std::lock_guard lock(m_mutex);
            Slot& slot = m_slots[index % m_depth];
            if (error) {
                slot.result.chunk.reset();
                slot.result.error = error;
            } else {
                slot.result.chunk->digest = std::move(digest);
            }
            slot.hashed = true;
        }
        m_changed.notify_all();
    }
}

std::optional<ChunkReader::Chunk> ChunkReader::next()
{
    if (m_ended)
        return std::nullopt;
    const std::size_t index = m_requested;
    Result result;
    if (m_threads.empty()) {
        ++m_requested;
        result = readChunk(index, m_sha256s.front().get());
    } else {
        std::unique_lock lock(m_mutex);
        ++m_requested;
        m_changed.notify_all(); // the buffer of chunk index - 1 is free again
        Slot& slot = m_slots[index % m_depth];
        m_changed.wait(lock, [&] { return slot.filled && slot.index == index && slot.hashed; });
        result = std::move(slot.result);
        slot.filled = false;
    }
    m_ended = isLast(result);
    if (result.error)
        std::rethrow_exception(result.error);
    return std::move(result.chunk);
}

} // namespace quillane
