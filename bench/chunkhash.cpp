// quillane-bench-hash: the yardstick for a send's hashing pass. It does only what that pass must do,
// the way a careful program would: a few threads, each taking the next 6 MiB chunk, reading it with
// pread into a page-aligned buffer of its own and hashing it with SHA-256 through OpenSSL's EVP.
//
//   quillane-bench-hash [--threads N] FILE
//
// Prints each chunk's digest in hexadecimal, one a line, in chunk order. Four threads by default.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <openssl/evp.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t chunkBytes = 6 * 1024 * 1024;
constexpr std::size_t pageBytes = 4096;
constexpr std::size_t digestBytes = 32;

int usage()
{
    std::fprintf(stderr, "Usage: quillane-bench-hash [--threads N] FILE\n");
    return 2;
}

struct FreeBuffer {
    void operator()(unsigned char* p) const { std::free(p); }
};
struct FreeContext {
    void operator()(EVP_MD_CTX* p) const { EVP_MD_CTX_free(p); }
};
struct FreeDigest {
    void operator()(EVP_MD* p) const { EVP_MD_free(p); }
};

class File {
public:
    explicit File(const char* path) : m_fd(::open(path, O_RDONLY | O_CLOEXEC)) {}
    ~File()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// The first failure of any thread; the others stop at their next chunk.
class Failure {
public:
    void set(std::string message)
    {
        std::lock_guard lock(m_mutex);
        if (m_message.empty())
            m_message = std::move(message);
        m_failed = true;
    }
    bool failed() const { return m_failed; }
    const std::string& message() const { return m_message; }

private:
    std::mutex m_mutex;
    std::string m_message;
    std::atomic<bool> m_failed = false;
};

// Reads length bytes of chunk index into buffer; false, with the failure set, when it cannot.
bool readChunk(int fd, std::uint64_t index, std::size_t length, unsigned char* buffer, Failure& failure)
{
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, buffer + done, length - done, static_cast<off_t>(index * chunkBytes + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failure.set(n < 0 ? std::string("cannot read: ") + std::strerror(errno) : "the file became shorter");
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void hashChunks(int fd, std::uint64_t size, const EVP_MD* sha256, std::atomic<std::uint64_t>& next,
                std::vector<unsigned char>& digests, Failure& failure)
{
    const std::unique_ptr<unsigned char, FreeBuffer> buffer(
        static_cast<unsigned char*>(std::aligned_alloc(pageBytes, chunkBytes)));
    const std::unique_ptr<EVP_MD_CTX, FreeContext> context(EVP_MD_CTX_new());
    if (!buffer || !context) {
        failure.set("out of memory");
        return;
    }
    const std::uint64_t chunks = (size + chunkBytes - 1) / chunkBytes;
    for (std::uint64_t index; !failure.failed() && (index = next.fetch_add(1)) < chunks;) {
        const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(chunkBytes, size - index * chunkBytes));
        if (!readChunk(fd, index, length, buffer.get(), failure))
            return;
        unsigned int written = 0;
        if (EVP_DigestInit_ex(context.get(), sha256, nullptr) != 1 ||
            EVP_DigestUpdate(context.get(), buffer.get(), length) != 1 ||
            EVP_DigestFinal_ex(context.get(), digests.data() + index * digestBytes, &written) != 1) {
            failure.set("SHA-256 failed");
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    unsigned threads = 4;
    if (args.size() == 3 && args[0] == "--threads") {
        char* end = nullptr;
        const unsigned long n = std::strtoul(args[1].c_str(), &end, 10);
        if (*end != '\0' || n < 1 || n > 64)
            return usage();
        threads = static_cast<unsigned>(n);
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 1)
        return usage();

    const File file(args[0].c_str());
    struct stat status {};
    if (file.fd() < 0 || ::fstat(file.fd(), &status) != 0) {
        std::fprintf(stderr, "quillane-bench-hash: cannot read %s: %s\n", args[0].c_str(), std::strerror(errno));
        return 1;
    }
    // Fetched once: an implicit fetch on every chunk's start would be a cost the yardstick should not carry.
    const std::unique_ptr<EVP_MD, FreeDigest> sha256(EVP_MD_fetch(nullptr, "SHA256", nullptr));
    if (!sha256) {
        std::fprintf(stderr, "quillane-bench-hash: no SHA-256 in OpenSSL\n");
        return 1;
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    const std::uint64_t chunks = (size + chunkBytes - 1) / chunkBytes;
    std::vector<unsigned char> digests(chunks * digestBytes);
    std::atomic<std::uint64_t> next = 0;
    Failure failure;
    {
        std::vector<std::jthread> pool;
        for (unsigned i = 0; i < std::min<std::uint64_t>(threads, chunks); ++i)
            pool.emplace_back([&] { hashChunks(file.fd(), size, sha256.get(), next, digests, failure); });
    }
    if (failure.failed()) {
        std::fprintf(stderr, "quillane-bench-hash: %s: %s\n", args[0].c_str(), failure.message().c_str());
        return 1;
    }

    std::string text;
    text.reserve(chunks * (digestBytes * 2 + 1));
    constexpr char hex[] = "0123456789abcdef";
    for (std::uint64_t i = 0; i < chunks; ++i) {
        for (std::size_t b = 0; b < digestBytes; ++b) {
            const unsigned char byte = digests[i * digestBytes + b];
            text += hex[byte >> 4];
            text += hex[byte & 0xf];
        }
        text += '\n';
    }
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "quillane-bench-hash: cannot write the digests\n");
        return 1;
    }
    return 0;
}
