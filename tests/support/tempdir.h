// A temporary folder for one test, removed with everything in it when the test ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quillane::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // Writes a file below the folder and returns its full path.
    std::string write(std::string_view name, std::string_view content) const;
    // A file of size bytes whose content follows from seed, so different seeds give different chunks.
    std::string writePattern(std::string_view name, std::int64_t size, std::uint32_t seed) const;

private:
    std::filesystem::path m_path;
};

// The bytes of a file, whole.
std::string readFile(const std::filesystem::path& path);

// The SHA-256 of bytes as 64 lower-case hexadecimal characters, computed by the sha256sum program,
// so the client's own hashing is checked against an independent implementation.
std::string sha256sumOf(const std::filesystem::path& file);

} // namespace quillane::test
