// Content-addressed chunk storage over POSIX files.
#include "devserver/chunkstore.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace quillane::devserver {
namespace {

// Large enough to make few system calls, small enough that the last write after the last byte
// arrived is quick: the client waits for it before it sends the next chunk.
constexpr std::size_t writeBlock = 256 * 1024;
constexpr std::size_t blockCount = 4;

[[noreturn]] void fail(const char* what, int error)
{
    throw StorageError(std::string(what) + ": " + std::system_category().message(error));
}

void makeFolder(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        throw StorageError("Could not create a data folder: " + error.message());
}

} // namespace

ChunkStore::ChunkStore(std::filesystem::path root) : m_chunks(root / "chunks"), m_temp(root / "tmp")
{
    makeFolder(m_chunks);
    makeFolder(m_temp);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_temp, error))
        std::filesystem::remove_all(entry.path(), error);
}

std::filesystem::path ChunkStore::chunkPath(std::string_view digest) const
{
    if (!isDigest(digest))
        throw std::invalid_argument("not a chunk digest");
    return m_chunks / std::string(digest.substr(0, 2)) / std::string(digest);
}

std::optional<std::int64_t> ChunkStore::chunkSize(std::string_view digest) const
{
    if (!isDigest(digest))
        return std::nullopt;
    struct stat info {};
    if (::stat(chunkPath(digest).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return static_cast<std::int64_t>(info.st_size);
}

// Gathers the small pieces the network delivers into large blocks and writes them on a thread of
// its own, so that writing into the page cache, the dearest step, overlaps receiving and hashing.
class BlockWriter {
public:
    explicit BlockWriter(int fd) : m_fd(fd)
    {
        for (auto& block : m_blocks) {
            block.reserve(writeBlock);
            m_free.push_back(&block);
        }
        m_filling = m_free.back();
        m_free.pop_back();
    }
    ~BlockWriter()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_closing = true;
            m_full.clear(); // an upload given up: what is not written yet need not be
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    BlockWriter(const BlockWriter&) = delete;
    BlockWriter& operator=(const BlockWriter&) = delete;

    void append(const char* data, std::size_t size)
    {
        while (size > 0) {
            const std::size_t take = std::min(size, writeBlock - m_filling->size());
            m_filling->insert(m_filling->end(), data, data + take);
            data += take;
            size -= take;
            if (m_filling->size() == writeBlock)
                handOver();
        }
    }

    // Writes what is left and waits for every write. Throws StorageError when one failed.
    void finish()
    {
        if (!m_thread.joinable()) {
            // A chunk smaller than one block: one write here, no thread.
            writeAll(*m_filling);
        } else {
            handOver();
            {
                const std::lock_guard lock(m_mutex);
                m_closing = true;
            }
            m_changed.notify_all();
            m_thread.join();
        }
        if (m_error != 0)
            fail("Could not store the chunk", m_error);
    }

private:
    void handOver()
    {
        if (!m_thread.joinable())
            m_thread = std::thread([this] { writeBlocks(); });
        std::unique_lock lock(m_mutex);
        m_full.push_back(m_filling);
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_free.empty(); });
        m_filling = m_free.back();
        m_free.pop_back();
        if (m_error != 0)
            fail("Could not store the chunk", m_error);
    }

    void writeBlocks()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return !m_full.empty() || m_closing; });
            if (m_full.empty())
                return;
            std::vector<char>* block = m_full.front();
            m_full.erase(m_full.begin());
            lock.unlock();
            if (m_error == 0)
                writeAll(*block);
            block->clear();
            lock.lock();
            m_free.push_back(block);
            m_changed.notify_all();
        }
    }

    void writeAll(const std::vector<char>& block)
    {
        const char* data = block.data();
        std::size_t left = block.size();
        while (left > 0 && m_error == 0) {
            const ssize_t n = ::write(m_fd, data, left);
            if (n < 0 && errno != EINTR)
                m_error = errno;
            if (n > 0) {
                data += n;
                left -= static_cast<std::size_t>(n);
            }
        }
    }

    const int m_fd;
    std::vector<char> m_blocks[blockCount];
    std::vector<char>* m_filling; // the receiving thread's own
    std::vector<std::vector<char>*> m_free;
    std::vector<std::vector<char>*> m_full; // oldest first
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_closing = false;
    std::atomic<int> m_error = 0;
    std::thread m_thread;
};

ChunkUpload::ChunkUpload(const ChunkStore& store, std::string digest) : m_store(store), m_digest(std::move(digest))
{
    if (m_store.has(m_digest))
        return;
    std::string pattern = (m_store.tempFolder() / (m_digest + ".XXXXXX")).string();
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0)
        fail("Could not start storing the chunk", errno);
    m_tempPath = pattern;
    m_writer = std::make_unique<BlockWriter>(m_fd);
}

ChunkUpload::~ChunkUpload()
{
    discard();
}

void ChunkUpload::discard()
{
    m_writer.reset(); // its thread ends before the file goes
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_tempPath.c_str());
}

void ChunkUpload::append(const char* data, std::size_t size)
{
    m_sha256.update(data, size);
    m_size += static_cast<std::int64_t>(size);
    if (m_writer)
        m_writer->append(data, size);
}

ChunkUpload::Result ChunkUpload::finish()
{
    if (m_sha256.finishHex() != m_digest) {
        discard();
        return Result::Mismatch;
    }
    if (m_fd < 0)
        return Result::AlreadyHeld;
    m_writer->finish();
    m_writer.reset();
    // No fsync: losing the newest chunks in a machine crash is fine for a local service, and the
    // client asks again which chunks are held before every send.
    if (::close(m_fd) != 0) {
        const int error = errno;
        m_fd = -1;
        ::unlink(m_tempPath.c_str());
        fail("Could not store the chunk", error);
    }
    m_fd = -1;
    const std::filesystem::path target = m_store.chunkPath(m_digest);
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    // rename replaces atomically: a concurrent upload of the same chunk leaves one whole copy.
    if (error || ::rename(m_tempPath.c_str(), target.c_str()) != 0) {
        const int code = error ? error.value() : errno;
        ::unlink(m_tempPath.c_str());
        fail("Could not store the chunk", code);
    }
    return Result::Stored;
}

} // namespace quillane::devserver
