// Read-only access to one regular file by positioned reads, closed on every way out.
#pragma once

#include "client/errors.h"
#include "client/pipeline/chunk.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace quillane {

class FileReader : public PositionedReader {
public:
    // Opens path for reading without ever blocking on it. Throws FileError when it cannot be opened
    // or is not a regular file (directory, FIFO, device, socket); displayName is how messages name it.
    FileReader(const std::string& path, std::string displayName);
    ~FileReader() override;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Fills into from offset until it is full or the file ends; returns the number of bytes read,
    // which is short only at the end of the file. Throws FileError on a read error.
    std::size_t readAt(std::int64_t offset, std::span<std::byte> into) override;

    // The file's size when it was opened.
    std::int64_t sizeWhenOpened() const { return m_opened.size; }

    // Whether the path still names the file opened, as it was then: the same device and inode, size,
    // modification and change times. A file rewritten in place keeps its size but not its times; one
    // replaced by another (an editor's save by rename) is another inode; one removed is changed too.
    bool unchangedSinceOpened() const;

private:
    // What tells one state of a file from another; times in nanoseconds.
    struct State {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modified = 0;
        std::int64_t changed = 0;
        bool operator==(const State&) const = default;
    };

    // Throws FileError of kind (one that takes the name and the system's reason) for error, an errno value.
    [[noreturn]] void fail(ErrorKind kind, int error) const;

    int m_fd = -1;
    std::string m_path;
    std::string m_name;
    State m_opened;
};

// The size of the file at path (following a symbolic link), or 0 when it cannot be asked.
std::int64_t fileSize(const std::string& path);

} // namespace quillane
