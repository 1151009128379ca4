// Read-only access to one regular file over POSIX calls.
#include "client/pipeline/filereader.h"

#include "client/errors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace quillane {
namespace {

std::string reason(int error)
{
    return std::system_category().message(error);
}

std::int64_t nanoseconds(const timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

template <typename State> State stateOf(const struct stat& info)
{
    return {info.st_dev, info.st_ino, info.st_size, nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

} // namespace

FileReader::FileReader(const std::string& path, std::string displayName) : m_path(path), m_name(std::move(displayName))
{
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait forever.
    do {
        m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0) {
        const int error = errno;
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            throw FileError(ErrorKind::NotRegular, {m_name}); // a socket, say, which cannot be opened at all
        fail(ErrorKind::CannotOpen, error);
    }
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
        const int error = errno;
        ::close(m_fd);
        fail(ErrorKind::CannotOpen, error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(m_fd);
        throw FileError(ErrorKind::NotRegular, {m_name});
    }
    m_opened = stateOf<State>(info);
#ifdef POSIX_FADV_SEQUENTIAL
    ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
}

FileReader::~FileReader()
{
    // A read-only descriptor has nothing to flush: a failing close loses nothing.
    ::close(m_fd);
}

std::size_t FileReader::readAt(std::int64_t offset, std::span<std::byte> into)
{
    std::size_t filled = 0;
    while (filled < into.size()) {
        const ssize_t n = ::pread(m_fd, into.data() + filled, into.size() - filled,
                                  static_cast<off_t>(offset) + static_cast<off_t>(filled));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(ErrorKind::CannotRead, errno);
        }
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    return filled;
}

bool FileReader::unchangedSinceOpened() const
{
    // Through the path, not the descriptor: that one names the inode opened whatever became of the path.
    struct stat info {};
    return ::stat(m_path.c_str(), &info) == 0 && stateOf<State>(info) == m_opened;
}

std::int64_t fileSize(const std::string& path)
{
    // stat follows a symbolic link: a dropped link to a file counts with the size of that file.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return 0;
    return static_cast<std::int64_t>(info.st_size);
}

void FileReader::fail(ErrorKind kind, int error) const
{
    throw FileError(kind, {m_name, reason(error)});
}

} // namespace quillane
