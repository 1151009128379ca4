// The upload pass's reader.
#include "client/verifyingreader.h"

#include "client/sha256.h"

#include <utility>

namespace quillane {
namespace {

// One buffer held by the caller, one being read into.
constexpr std::size_t depth = 2;

} // namespace

VerifyingReader::VerifyingReader(PositionedReader& file, ChunkBuffers& buffers, std::vector<ChunkPlace> places)
    : m_file(file), m_buffers(buffers), m_places(std::move(places)), m_sha256(std::make_unique<Sha256>())
{
    if (m_places.size() <= 1)
        return;
    m_free = std::make_unique<BoundedQueue<std::size_t>>(depth);
    m_inOrder = std::make_unique<BoundedQueue<Read>>(depth);
    for (std::size_t buffer = 0; buffer < depth; ++buffer)
        m_free->push(buffer);
    m_thread = std::thread([this] { readAhead(); });
}

VerifyingReader::~VerifyingReader()
{
    stopThread();
}

void VerifyingReader::stopThread()
{
    if (!m_thread.joinable())
        return;
    m_free->close();
    m_inOrder->close();
    m_thread.join();
}

void VerifyingReader::readAhead()
{
    for (const ChunkPlace& place : m_places) {
        const std::optional<std::size_t> buffer = m_free->pop();
        if (!buffer)
            break; // stopping
        Read read{{}, nullptr, *buffer};
        try {
            read.chunk = readAndHash(m_file, place, m_buffers[*buffer], *m_sha256);
        } catch (...) {
            read.error = std::current_exception();
        }
        const bool failed = read.error != nullptr;
        if (!m_inOrder->push(std::move(read)) || failed)
            break;
    }
    m_inOrder->close(); // the caller's next() after the last chunk finds the end
}

std::optional<Chunk> VerifyingReader::next()
{
    if (m_ended)
        return std::nullopt;
    if (!m_thread.joinable()) {
        if (m_nextIndex >= m_places.size()) {
            m_ended = true;
            return std::nullopt;
        }
        try {
            return readAndHash(m_file, m_places[m_nextIndex++], m_buffers[0], *m_sha256);
        } catch (...) {
            m_ended = true;
            throw;
        }
    }
    if (m_held)
        m_free->push(*std::exchange(m_held, std::nullopt)); // the caller is done with it
    std::optional<Read> read = m_inOrder->pop();
    if (!read || read->error) {
        m_ended = true;
        if (read)
            std::rethrow_exception(read->error);
        return std::nullopt;
    }
    m_held = read->buffer;
    return read->chunk;
}

} // namespace quillane
