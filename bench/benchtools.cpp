// Small tools of the benchmark harness.
#include "benchtools.h"

#include "processes/childprocess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillane::bench {
namespace {

double seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

Usage reap(pid_t pid, double started, int& status)
{
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            throw std::runtime_error(std::string("wait4 failed: ") + std::strerror(errno));
    }
    Usage result;
    result.wall = secondsNow() - started;
    result.user = seconds(usage.ru_utime);
    result.system = seconds(usage.ru_stime);
    result.cpu = result.user + result.system;
    result.peakRssMib = static_cast<double>(usage.ru_maxrss) / 1024;
    return result;
}

// An empty environment means this process's own.
pid_t start(const std::vector<std::string>& arguments, int input, int output, int error,
            const std::vector<std::string>& environment = {})
{
    return test::startChild(arguments, environment, {input, output, error}, SIGTERM);
}

} // namespace

double secondsNow()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {

// The files a child's standard output and error go to, open in this process until the child is done.
class OutputFiles {
public:
    OutputFiles(const std::filesystem::path& stdoutPath, const std::filesystem::path& stderrPath)
        : out(::open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)),
          err(::open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600))
    {
        if (out < 0 || err < 0) {
            close();
            throw std::runtime_error("cannot write " + stdoutPath.string());
        }
    }
    ~OutputFiles() { close(); }
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;
    void close()
    {
        for (int* fd : {&out, &err}) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
    }
    int out;
    int err;
};

} // namespace

Usage run(const std::vector<std::string>& arguments, const std::filesystem::path& stdoutPath,
          const std::filesystem::path& stderrPath)
{
    OutputFiles files(stdoutPath, stderrPath);
    const double started = secondsNow();
    const pid_t pid = start(arguments, -1, files.out, files.err);
    files.close();
    int status = 0;
    const Usage usage = reap(pid, started, status);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(arguments[0] + " failed (status " + std::to_string(status) +
                                 "): " + readText(stderrPath));
    return usage;
}

RunningProcess::RunningProcess(const std::vector<std::string>& arguments, const std::filesystem::path& stdoutPath,
                               const std::filesystem::path& stderrPath, const std::vector<std::string>& environment)
{
    OutputFiles files(stdoutPath, stderrPath);
    m_pid = start(arguments, -1, files.out, files.err, environment);
    m_exited = static_cast<int>(::syscall(SYS_pidfd_open, m_pid, 0));
    if (m_exited < 0) {
        const int error = errno;
        kill();
        throw std::runtime_error(std::string("pidfd_open failed: ") + std::strerror(error));
    }
}

RunningProcess::~RunningProcess()
{
    kill();
}

void RunningProcess::kill()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
    }
    if (m_exited >= 0)
        ::close(m_exited);
    m_exited = -1;
}

PipedProcess::PipedProcess(const std::vector<std::string>& arguments, const std::filesystem::path& stderrPath,
                           const std::vector<std::string>& environment)
{
    int error = STDERR_FILENO;
    if (!stderrPath.empty()) {
        error = ::open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (error < 0)
            throw std::runtime_error("cannot write " + stderrPath.string());
    }
    const auto closeError = [&] {
        if (error != STDERR_FILENO)
            ::close(error);
    };
    int input[2];
    int output[2];
    if (::pipe2(input, O_CLOEXEC) != 0) {
        closeError();
        throw std::runtime_error(std::string("pipe failed: ") + std::strerror(errno));
    }
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        closeError();
        throw std::runtime_error(std::string("pipe failed: ") + std::strerror(errno));
    }
    m_started = secondsNow();
    try {
        m_pid = start(arguments, input[0], output[1], error, environment);
    } catch (...) {
        for (const int fd : {input[0], input[1], output[0], output[1]})
            ::close(fd);
        closeError();
        throw;
    }
    ::close(input[0]);
    ::close(output[1]);
    closeError();
    m_input = input[1];
    m_output = output[0];
}

PipedProcess::~PipedProcess()
{
    if (m_pid > 0) {
        std::string ignored;
        try {
            finish(ignored);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "quillane-bench: %s\n", error.what());
        }
    }
}

std::string PipedProcess::readLine()
{
    for (;;) {
        const std::size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        char chunk[4096];
        const ssize_t n = ::read(m_output, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            std::string line = std::move(m_buffer);
            m_buffer.clear();
            return line;
        }
        m_buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

Usage PipedProcess::terminate()
{
    ::kill(m_pid, SIGTERM);
    // Not read to its end: whatever the server started may hold its output open after it has gone.
    for (int* fd : {&m_input, &m_output}) {
        ::close(*fd);
        *fd = -1;
    }
    int status = 0;
    const pid_t pid = m_pid;
    m_pid = -1;
    return reap(pid, m_started, status);
}

Usage PipedProcess::finish(std::string& rest)
{
    ::close(m_input);
    m_input = -1;
    rest.clear();
    for (std::string line; !(line = readLine()).empty();)
        rest += line + "\n";
    ::close(m_output);
    m_output = -1;
    int status = 0;
    const pid_t pid = m_pid;
    m_pid = -1;
    return reap(pid, m_started, status);
}

Spread spread(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {median, values.front(), values.back()};
}

std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> out;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        out.push_back(b[i] > 0 ? a[i] / b[i] : 0);
    return out;
}

std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeRandomFile(const std::filesystem::path& path, std::int64_t size, std::uint64_t seed)
{
    // splitmix64: fast enough that writing, not generating, sets the pace.
    std::uint64_t state = seed * 0x9E3779B97F4A7C15ull + 1;
    const auto next = [&state] {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    };
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
    std::vector<std::uint64_t> block(std::min<std::int64_t>(size / 8 + 1, 1 << 17)); // up to 1 MiB
    const auto blockBytes = static_cast<std::int64_t>(block.size() * sizeof(std::uint64_t));
    for (std::int64_t written = 0; written < size;) {
        for (std::uint64_t& word : block)
            word = next();
        const auto n = static_cast<std::size_t>(std::min<std::int64_t>(size - written, blockBytes));
        if (std::fwrite(block.data(), 1, n, file.get()) != n)
            throw std::runtime_error("cannot write " + path.string());
        written += static_cast<std::int64_t>(n);
    }
    if (std::fflush(file.get()) != 0)
        throw std::runtime_error("cannot write " + path.string());
}

void warmRead(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot read " + path.string());
    std::vector<char> buffer(1 << 20);
    while (::read(fd, buffer.data(), buffer.size()) > 0) {
    }
    ::close(fd);
}

void flushDisk()
{
    ::sync();
}

std::string commandLine(const std::string& command)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(::popen((command + " 2>/dev/null").c_str(), "r"), ::pclose);
    if (!pipe)
        return {};
    char line[512] = {};
    if (!std::fgets(line, sizeof line, pipe.get()))
        return {};
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

} // namespace quillane::bench
