// Read-only access to one regular file by positioned reads, closed on every way out.
#pragma once

#include "chunkreader.h"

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

    // The file's current size in bytes. Throws FileError when it cannot be asked.
    std::int64_t size() const;

private:
    [[noreturn]] void fail(const char* what, int error) const;

    int m_fd = -1;
    std::string m_name;
};

} // namespace quillane
