// fork and exec for the children of the tests and the benchmark; a child read as it comes.
#include "processes/childprocess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <stdexcept>
#include <string_view>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quillane::test {
namespace {

std::vector<char*> pointers(const std::vector<std::string>& texts)
{
    std::vector<char*> result;
    for (const std::string& text : texts)
        result.push_back(const_cast<char*>(text.c_str()));
    result.push_back(nullptr);
    return result;
}

// The program's path, looked up on PATH when it has no "/", so the child needs no search after fork.
std::string resolved(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return program;
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/bin:/bin";
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        const std::string folder(folders.substr(0, colon));
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    throw std::runtime_error("cannot find " + program + " on PATH");
}

} // namespace

// fork, not posix_spawn: glibc's posix_spawn shares this process's memory until the exec, and the kernel
// then carries this process's peak resident size over into the child's ru_maxrss, which the benchmark reads.
pid_t startChild(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                 ChildStreams streams, int deathSignal, int* terminal)
{
    // Everything the child needs is made before fork: after it, only async-signal-safe calls.
    const std::string program = resolved(arguments.at(0));
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(environment);
    char** const childEnvironment = environment.empty() ? environ : envp.data();
    const pid_t parent = ::getpid();
    pid_t pid = -1;
    if (terminal) {
        winsize size{};
        size.ws_col = 100;
        size.ws_row = 24;
        pid = ::forkpty(terminal, nullptr, nullptr, &size);
    } else {
        pid = ::fork();
    }
    if (pid < 0)
        throw std::runtime_error(std::string("fork failed: ") + std::strerror(errno));
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, deathSignal);
        if (::getppid() != parent)
            ::_exit(127);
        if (streams.input >= 0)
            ::dup2(streams.input, STDIN_FILENO);
        if (streams.output >= 0)
            ::dup2(streams.output, STDOUT_FILENO);
        if (streams.error >= 0)
            ::dup2(streams.error, STDERR_FILENO);
        ::execve(program.c_str(), argv.data(), childEnvironment);
        ::_exit(127);
    }
    return pid;
}

void readUntilEnd(int fd, const std::function<void(std::string_view)>& take)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        take(std::string_view(buffer, static_cast<std::size_t>(n)));
    }
}

std::vector<std::string> environmentWith(const std::vector<std::string>& given, const std::vector<std::string>& dropped)
{
    const auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view name = nameOf(*entry);
        const bool replaced =
            std::any_of(given.begin(), given.end(), [&](const std::string& other) { return nameOf(other) == name; });
        if (!replaced && std::find(dropped.begin(), dropped.end(), name) == dropped.end())
            environment.emplace_back(*entry);
    }
    environment.insert(environment.end(), given.begin(), given.end());
    return environment;
}

namespace {

// How long a terminal may still deliver what the program wrote once it has ended: a pseudo-terminal passes
// the output on a moment later than the write.
constexpr auto terminalLag = std::chrono::seconds(10);

[[noreturn]] void failed(const char* what)
{
    throw std::runtime_error(std::string(what) + " failed: " + std::strerror(errno));
}

void setNonBlocking(int fd)
{
    if (fd >= 0)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// The descriptors made for a child, closed on the way out unless taken.
struct Descriptors {
    std::vector<int> fds;
    void pipe(int ends[2])
    {
        if (::pipe2(ends, O_CLOEXEC) != 0)
            failed("pipe");
        fds.insert(fds.end(), {ends[0], ends[1]});
    }
    int open(const char* path)
    {
        const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            failed("open");
        fds.push_back(fd);
        return fd;
    }
    void take(int fd) { std::erase(fds, fd); }
    ~Descriptors()
    {
        for (int fd : fds)
            ::close(fd);
    }
};

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, ChildOptions options)
    : m_terminal(options.terminal)
{
    Descriptors made;
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    int nullDevice = -1;
    const auto childEnd = [&](ChildOutput where, int ends[2]) {
        switch (where) {
        case ChildOutput::Read:
            made.pipe(ends);
            return ends[1];
        case ChildOutput::Discarded:
            if (nullDevice < 0)
                nullDevice = made.open("/dev/null");
            return nullDevice;
        case ChildOutput::Own:
            break;
        }
        return -1;
    };
    if (!m_terminal)
        made.pipe(in);
    ChildStreams streams{in[0], childEnd(options.output, out), -1};
    if (!m_terminal)
        streams.error = childEnd(options.error, err);
    made.pipe(m_wake);
    int master = -1;
    m_pid = startChild(arguments, options.environment, streams, SIGKILL, m_terminal ? &master : nullptr);

    // What is left open here is this side's alone; the child's ends stay with the child.
    for (int fd : {in[1], out[0], err[0], m_wake[0], m_wake[1]})
        made.take(fd);
    if (master >= 0)
        ::fcntl(master, F_SETFD, FD_CLOEXEC);
    m_input = m_terminal ? master : in[1];
    m_output.fd = out[0];
    m_error.fd = m_terminal ? master : err[0];
    m_output.ended = m_output.fd < 0;
    m_error.ended = m_error.fd < 0;
    for (int fd : {m_input, m_output.fd, m_error.fd, m_wake[0], m_wake[1]})
        setNonBlocking(fd);
    m_pending = std::move(options.input);
    m_closeInput = !options.inputStaysOpen && !m_terminal;
    m_thread = std::thread([this] { run(); });
}

ChildProcess::~ChildProcess()
{
    kill();
    m_thread.join();
    for (int fd : {m_output.fd, m_error.fd, m_wake[0], m_wake[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
    if (!m_terminal && m_input >= 0)
        ::close(m_input);
}

void ChildProcess::write(std::string_view text)
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending.append(text);
    }
    const char wake = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(m_wake[1], &wake, 1);
}

void ChildProcess::closeInput()
{
    {
        const std::lock_guard lock(m_mutex);
        m_closeInput = !m_terminal;
    }
    write({});
}

bool ChildProcess::waitForEnd(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [this] { return m_ended; });
}

bool ChildProcess::running() const
{
    const std::lock_guard lock(m_mutex);
    return !m_ended;
}

void ChildProcess::kill()
{
    std::unique_lock lock(m_mutex);
    // Reaping holds the same lock, so the pid is still this program's when it is signalled.
    if (!m_reaped)
        ::kill(m_pid, SIGKILL);
    m_changed.wait(lock, [this] { return m_ended; });
}

int ChildProcess::exitCode() const
{
    const std::lock_guard lock(m_mutex);
    return m_ended && WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
}

int ChildProcess::signal() const
{
    const std::lock_guard lock(m_mutex);
    return m_ended && WIFSIGNALED(m_status) ? WTERMSIG(m_status) : 0;
}

std::string ChildProcess::out() const
{
    const std::lock_guard lock(m_mutex);
    return m_output.text;
}

std::string ChildProcess::err() const
{
    const std::lock_guard lock(m_mutex);
    return m_error.text;
}

bool ChildProcess::waitForOutput(const std::function<bool(const std::string&)>& matches,
                                 std::chrono::milliseconds timeout)
{
    return waitFor(m_output, matches, timeout);
}

bool ChildProcess::waitForError(const std::function<bool(const std::string&)>& matches,
                                std::chrono::milliseconds timeout)
{
    return waitFor(m_error, matches, timeout);
}

bool ChildProcess::waitFor(const Stream& stream, const std::function<bool(const std::string&)>& matches,
                           std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, timeout, [&] { return stream.ended || matches(stream.text); });
    return matches(stream.text);
}

// Reads what fd holds now; false once it has ended (end of file, or EIO from a terminal no one holds).
bool ChildProcess::readFrom(Stream& stream)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(stream.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        const std::lock_guard lock(m_mutex);
        if (n <= 0) {
            stream.ended = true;
            m_changed.notify_all();
            return false;
        }
        stream.text.append(buffer, static_cast<std::size_t>(n));
        m_changed.notify_all();
    }
}

void ChildProcess::writeInput()
{
    const std::lock_guard lock(m_mutex);
    while (m_input >= 0 && !m_pending.empty()) {
        const ssize_t n = ::write(m_input, m_pending.data(), m_pending.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (n < 0) { // the other end has gone
            m_pending.clear();
            m_closeInput = !m_terminal;
            break;
        }
        m_pending.erase(0, static_cast<std::size_t>(n));
    }
    if (m_closeInput && m_pending.empty() && m_input >= 0) {
        ::close(m_input);
        m_input = -1;
    }
}

void ChildProcess::run()
{
    // A write to a program that has closed its input fails with EPIPE here instead of ending this process.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);

    std::chrono::steady_clock::time_point reapedAt;
    bool reaped = false;
    for (;;) {
        bool toWrite = false;
        {
            const std::lock_guard lock(m_mutex);
            toWrite = m_input >= 0 && (!m_pending.empty() || m_closeInput);
        }
        if (toWrite && !m_terminal)
            writeInput(); // closes an input with nothing left to write at once
        pollfd fds[4];
        nfds_t count = 0;
        const auto watch = [&](int fd, short events) {
            if (fd >= 0)
                fds[count++] = pollfd{fd, events, 0};
        };
        watch(m_wake[0], POLLIN);
        watch(m_output.ended ? -1 : m_output.fd, POLLIN);
        watch(m_error.ended ? -1 : m_error.fd, short(POLLIN | (m_terminal && toWrite ? POLLOUT : 0)));
        if (!m_terminal && toWrite)
            watch(m_input, POLLOUT);
        // The end of the program is seen by polling waitpid, at this pace.
        int timeoutMs = 10;
        if (reaped)
            timeoutMs = int(std::max<std::chrono::milliseconds::rep>(
                0, std::chrono::duration_cast<std::chrono::milliseconds>(reapedAt + terminalLag -
                                                                         std::chrono::steady_clock::now())
                       .count()));
        ::poll(fds, count, timeoutMs);
        for (nfds_t i = 0; i < count; ++i) {
            if (fds[i].revents == 0)
                continue;
            if (fds[i].fd == m_wake[0]) {
                char drained[64];
                while (::read(m_wake[0], drained, sizeof drained) > 0) {
                }
                continue;
            }
            if (fds[i].revents & POLLOUT)
                writeInput();
            if (fds[i].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) {
                if (fds[i].fd == m_output.fd)
                    readFrom(m_output);
                else if (fds[i].fd == m_error.fd)
                    readFrom(m_error);
                else if (fds[i].fd == m_input)
                    writeInput(); // the other end has gone: the write says so
            }
        }
        if (!reaped) {
            const std::lock_guard lock(m_mutex);
            if (::waitpid(m_pid, &m_status, WNOHANG) == m_pid) {
                m_reaped = reaped = true;
                reapedAt = std::chrono::steady_clock::now();
            }
        }
        // Through pipes, everything the program wrote is there when it has ended; a terminal may lag behind.
        if (reaped && (!m_terminal || m_error.ended || std::chrono::steady_clock::now() >= reapedAt + terminalLag))
            break;
    }
    for (Stream* stream : {&m_output, &m_error}) {
        if (!stream->ended)
            readFrom(*stream);
    }
    const std::lock_guard lock(m_mutex);
    m_output.ended = m_error.ended = m_ended = true;
    m_changed.notify_all();
}

ChildResult runChild(const std::vector<std::string>& arguments, ChildOptions options,
                     std::chrono::milliseconds timeout)
{
    ChildProcess child(arguments, std::move(options));
    ChildResult result;
    result.finished = child.waitForEnd(timeout);
    if (!result.finished)
        child.kill();
    result.exitCode = child.exitCode();
    result.signal = child.signal();
    result.out = child.out();
    result.err = child.err();
    return result;
}

} // namespace quillane::test
