// The passes over a file: one thread reading in order or dealing out given places, several hashing threads,
// the chunks handed over in order.
#include "client/pipeline/chunkpipeline.h"

#include "client/pipeline/sha256.h"

#include <algorithm>
#include <utility>

namespace quillane {

std::optional<ChunkPlace> ChunkPlaces::at(std::size_t index) const
{
    if (endAtShortRead())
        return ChunkPlace{static_cast<std::int64_t>(index * m_chunkSize), m_chunkSize};
    if (index >= m_places.size())
        return std::nullopt;
    return m_places[index];
}

std::size_t ChunkPlaces::countFor(std::int64_t expectedSize) const
{
    if (!endAtShortRead())
        return m_places.size();
    const auto chunkSize = static_cast<std::int64_t>(m_chunkSize);
    return expectedSize > 0 ? static_cast<std::size_t>((expectedSize + chunkSize - 1) / chunkSize) : 0;
}

ChunkPipeline::ChunkPipeline(PositionedReader& file, ChunkBuffers& buffers, const Fingerprinter& fingerprinter,
                             ChunkPlaces places, std::int64_t expectedSize, Digests digests)
    : m_file(file), m_buffers(buffers), m_fingerprinter(fingerprinter), m_places(std::move(places)), m_digests(digests)
{
    const std::size_t chunks = m_places.countFor(expectedSize);
    if (chunks <= 1) {
        m_hashers.push_back(std::make_unique<Hashers>(m_fingerprinter, m_digests));
        return;
    }
    // No more hashers than there are chunks.
    startThreads(std::min(buffers.hashers(), chunks));
}

ChunkPipeline::~ChunkPipeline()
{
    stopThreads();
}

void ChunkPipeline::startThreads(std::size_t hashers)
{
    // One buffer being read into, one held by the caller, one being hashed by each hasher.
    const std::size_t depth = hashers + 2;
    m_free = std::make_unique<BoundedQueue<std::size_t>>(depth);
    m_toHash = std::make_unique<BoundedQueue<Job>>(depth);
    m_inOrder = std::make_unique<BoundedQueue<std::future<Read>>>(depth);
    for (std::size_t buffer = 0; buffer < depth; ++buffer)
        m_free->push(buffer);
    // Made here, where a failure still reaches the caller.
    for (std::size_t i = 0; i < hashers; ++i)
        m_hashers.push_back(std::make_unique<Hashers>(m_fingerprinter, m_digests));
    try {
        m_threads.emplace_back([this] { readAhead(); });
        for (std::size_t i = 0; i < hashers; ++i)
            m_threads.emplace_back([this, i] { hashChunks(*m_hashers[i]); });
    } catch (...) {
        stopThreads(); // those already started
        throw;
    }
}

void ChunkPipeline::stopThreads()
{
    if (m_threads.empty())
        return;
    m_free->close();
    m_toHash->close();
    m_inOrder->close();
    for (std::thread& thread : m_threads)
        thread.join();
    m_threads.clear();
}

void ChunkPipeline::readAhead()
{
    for (std::size_t index = 0;; ++index) {
        const std::optional<ChunkPlace> place = m_places.at(index);
        if (!place)
            break;
        const std::optional<std::size_t> buffer = m_free->pop();
        if (!buffer)
            break; // stopping
        std::promise<Read> outcome;
        if (readWhereHashed()) {
            // In order all the same: only this thread hands outcomes over.
            if (!m_inOrder->push(outcome.get_future()) ||
                !m_toHash->push({{{*place, {}, {}, {}}, *buffer}, std::move(outcome), true}))
                break; // stopping
            continue;
        }
        std::size_t length = 0;
        bool failed = false;
        try {
            length = m_file.readAt(place->offset, m_buffers[*buffer].first(place->length));
        } catch (...) {
            outcome.set_exception(std::current_exception());
            failed = true;
        }
        const bool end = m_places.endAtShortRead() && length < place->length;
        if (!failed && end && length == 0)
            break; // the file ended with the chunk before
        // Only this thread hands outcomes over, so their order is the order of the reads.
        if (!m_inOrder->push(outcome.get_future()) || failed)
            break;
        const Chunk read{{place->offset, length}, m_buffers[*buffer].first(length), {}};
        if (!m_toHash->push({{read, *buffer}, std::move(outcome), false}) || end)
            break; // stopping, or the end of the file
    }
    // The hashers end once they have hashed what is left; the caller, once it has taken it.
    m_toHash->close();
    m_inOrder->close();
}

ChunkPipeline::Hashers::Hashers(const Fingerprinter& fingerprinter, Digests digests)
    : sha256(digests == Digests::Computed ? std::make_unique<Sha256>() : nullptr), fingerprint(fingerprinter)
{
}

ChunkPipeline::Hashers::~Hashers() = default;

void ChunkPipeline::hash(Chunk& chunk, Hashers& hashers) const
{
    if (hashers.sha256)
        hashAndFingerprint(chunk, *hashers.sha256, hashers.fingerprint);
    else
        chunk.fingerprint = m_fingerprinter.of(chunk.bytes); // the only pass over these bytes
}

void ChunkPipeline::hashChunks(Hashers& hashers)
{
    while (std::optional<Job> job = m_toHash->pop()) {
        try {
            if (job->toRead)
                job->read.chunk = readAndFingerprint(m_file, job->read.chunk.place, m_buffers[job->read.buffer],
                                                     hashers.fingerprint);
            else
                hash(job->read.chunk, hashers);
            job->hashed.set_value(std::move(job->read));
        } catch (...) {
            job->hashed.set_exception(std::current_exception());
        }
    }
}

std::optional<Chunk> ChunkPipeline::readHere()
{
    const std::optional<ChunkPlace> place = m_places.at(m_nextIndex);
    if (!place)
        return std::nullopt;
    Hashers& hashers = *m_hashers.front();
    Chunk chunk;
    if (hashers.sha256) {
        chunk = readAndHash(m_file, *place, m_buffers[0], *hashers.sha256, hashers.fingerprint);
    } else {
        chunk = readAndFingerprint(m_file, *place, m_buffers[0], hashers.fingerprint);
    }
    if (chunk.place.length == 0 && m_places.endAtShortRead())
        return std::nullopt;
    return chunk;
}

std::optional<Chunk> ChunkPipeline::takeInOrder()
{
    if (m_held)
        m_free->push(*std::exchange(m_held, std::nullopt)); // the caller is done with it
    std::optional<std::future<Read>> outcome = m_inOrder->pop();
    if (!outcome)
        return std::nullopt;
    Read read = outcome->get();
    m_held = read.buffer;
    return read.chunk;
}

std::optional<Chunk> ChunkPipeline::next()
{
    if (m_ended)
        return std::nullopt;
    std::optional<Chunk> chunk;
    try {
        chunk = m_threads.empty() ? readHere() : takeInOrder();
    } catch (...) {
        m_ended = true;
        throw;
    }
    // A short chunk of a whole file is its last: no read after it, which a file of one small chunk would pay.
    const std::optional<ChunkPlace> asked = m_places.at(m_nextIndex++);
    m_ended = !chunk || (m_places.endAtShortRead() && asked && chunk->place.length < asked->length);
    return chunk;
}

} // namespace quillane
