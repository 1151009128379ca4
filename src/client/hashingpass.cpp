// The hashing pass over a whole file.
#include "client/hashingpass.h"

#include "client/sha256.h"

#include <algorithm>

namespace quillane {

HashingPass::HashingPass(PositionedReader& file, ChunkBuffers& buffers, std::int64_t expectedSize)
    : m_file(file), m_buffers(buffers)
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

HashingPass::~HashingPass()
{
    stopThreads();
}

void HashingPass::startThreads(std::size_t hashers)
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
        m_sha256s.push_back(std::make_unique<Sha256>());
    try {
        m_threads.emplace_back([this] { readAhead(); });
        for (std::size_t i = 0; i < hashers; ++i)
            m_threads.emplace_back([this, i] { hashChunks(*m_sha256s[i]); });
    } catch (...) {
        stopThreads(); // those already started
        throw;
    }
}

void HashingPass::stopThreads()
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

void HashingPass::readAhead()
{
    const std::size_t chunkSize = m_buffers.chunkSize();
    for (std::size_t index = 0;; ++index) {
        const std::optional<std::size_t> buffer = m_free->pop();
        std::promise<Read> outcome;
        // Its place in the order is taken before it is read: the caller waits there for whatever comes.
        if (!buffer || !m_inOrder->push(outcome.get_future()))
            break;
        const ChunkPlace place{static_cast<std::int64_t>(index * chunkSize), chunkSize};
        std::size_t length = 0;
        try {
            length = m_file.readAt(place.offset, m_buffers[*buffer].first(chunkSize));
        } catch (...) {
            outcome.set_exception(std::current_exception());
            break;
        }
        if (length == 0) {
            outcome.set_value({std::nullopt, *buffer});
            break;
        }
        const Chunk read{{place.offset, length}, m_buffers[*buffer].first(length), {}};
        if (!m_toHash->push({{read, *buffer}, std::move(outcome)}) || length < chunkSize)
            break; // stopping, or the end of the file
    }
    m_toHash->close(); // the hashers end once they have hashed what is left
}

void HashingPass::hashChunks(Sha256& sha256)
{
    while (std::optional<Job> job = m_toHash->pop()) {
        try {
            job->read.chunk->digest = sha256.digest(job->read.chunk->bytes);
            job->hashed.set_value(std::move(job->read));
        } catch (...) {
            job->hashed.set_exception(std::current_exception());
        }
    }
}

std::optional<Chunk> HashingPass::readHere()
{
    const std::size_t chunkSize = m_buffers.chunkSize();
    const ChunkPlace place{static_cast<std::int64_t>(m_nextIndex++ * chunkSize), chunkSize};
    const Chunk chunk = readAndHash(m_file, place, m_buffers[0], *m_sha256s.front());
    if (chunk.place.length == 0)
        return std::nullopt;
    return chunk;
}

std::optional<Chunk> HashingPass::next()
{
    if (m_ended)
        return std::nullopt;
    std::optional<Chunk> chunk;
    try {
        if (m_threads.empty()) {
            chunk = readHere();
        } else {
            if (m_held)
                m_free->push(*std::exchange(m_held, std::nullopt)); // the caller is done with it
            std::optional<std::future<Read>> outcome = m_inOrder->pop();
            if (outcome) {
                Read read = outcome->get();
                m_held = read.buffer;
                chunk = std::move(read.chunk);
            }
        }
    } catch (...) {
        m_ended = true;
        throw;
    }
    m_ended = !chunk || chunk->place.length < m_buffers.chunkSize();
    return chunk;
}

} // namespace quillane
