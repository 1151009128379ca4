// Runs the quillane-devserver program as a child process.
#include "processes/devserverprocess.h"

#include "processes/childprocess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace quillane::test {
namespace {

constexpr std::string_view listening = "quillane-devserver: listening on ";

} // namespace

DevServerProcess::DevServerProcess(std::filesystem::path program, std::vector<std::string> arguments,
                                   std::vector<std::string> environment, std::chrono::milliseconds startTimeout)
{
    std::vector<std::string> argv{program.string(), "--listen", "127.0.0.1:0"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe failed: ") + std::strerror(errno));
    try {
        m_pid = startChild(argv, environmentWith(environment), {-1, output[1], output[1]}, SIGTERM);
    } catch (...) {
        ::close(output[0]);
        ::close(output[1]);
        throw;
    }
    ::close(output[1]);
    m_reader = std::thread([this, fd = output[0]] { readOutput(fd); });

    const bool started = waitForLine([](const std::string& line) { return line.starts_with(listening); }, startTimeout);
    if (!started) {
        stop(SIGKILL, std::chrono::seconds(5));
        std::string text;
        for (const std::string& line : lines())
            text += line + "\n";
        m_reader.join();
        throw std::runtime_error("quillane-devserver did not start:\n" + text);
    }
    for (const std::string& line : lines()) {
        if (line.starts_with(listening))
            m_baseUrl = line.substr(listening.size());
    }
}

DevServerProcess::~DevServerProcess()
{
    stop();
    if (m_reader.joinable())
        m_reader.join();
}

int DevServerProcess::stop(int signal, std::chrono::milliseconds timeout)
{
    if (m_reaped || m_pid <= 0)
        return m_status;
    ::kill(m_pid, signal);
    // The child closes the pipe only when it ends (it is the one writer), so the end of its output
    // is the event to wait for; waitpid then reaps it at once.
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, timeout, [this] { return m_outputEnded; });
    }
    if (::waitpid(m_pid, &m_status, WNOHANG) != m_pid) {
        ::kill(m_pid, SIGKILL);
        while (::waitpid(m_pid, &m_status, 0) < 0 && errno == EINTR) {
        }
    }
    m_reaped = true;
    return m_status;
}

void DevServerProcess::readOutput(int fd)
{
    std::string pending;
    readUntilEnd(fd, [&](std::string_view piece) {
        pending.append(piece);
        std::size_t start = 0;
        std::vector<std::string> complete;
        for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1)
            complete.push_back(pending.substr(start, end - start));
        pending.erase(0, start);
        if (!complete.empty()) {
            const std::lock_guard lock(m_mutex);
            m_lines.insert(m_lines.end(), complete.begin(), complete.end());
        }
        m_changed.notify_all();
    });
    ::close(fd);
    {
        const std::lock_guard lock(m_mutex);
        if (!pending.empty())
            m_lines.push_back(pending);
        m_outputEnded = true;
    }
    m_changed.notify_all();
}

std::vector<std::string> DevServerProcess::lines() const
{
    const std::lock_guard lock(m_mutex);
    return m_lines;
}

bool DevServerProcess::waitForLine(const std::function<bool(const std::string&)>& matches,
                                   std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    std::size_t seen = 0;
    const auto found = [&] {
        for (; seen < m_lines.size(); ++seen) {
            if (matches(m_lines[seen]))
                return true;
        }
        return false;
    };
    return m_changed.wait_for(lock, timeout, [&] { return found() || m_outputEnded; }) && found();
}

} // namespace quillane::test
