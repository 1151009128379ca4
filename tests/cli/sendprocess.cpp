// Runs quillane-send as a child process.
#include "sendprocess.h"

#include "processes/childprocess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace quillane::test {
namespace {

std::vector<std::string> environmentFor(const std::vector<std::string>& given)
{
    std::vector<std::string> environment = environmentWith(given, {"QUILLANE_API_KEY"});
    const bool localeGiven = std::any_of(given.begin(), given.end(), [](const std::string& entry) {
        return entry.starts_with("LC_ALL=") || entry.starts_with("LC_CTYPE=") || entry.starts_with("LANG=");
    });
    if (!localeGiven) {
        std::erase_if(environment, [](const std::string& entry) { return entry.starts_with("LC_ALL="); });
        environment.push_back("LC_ALL=C.UTF-8");
    }
    return environment;
}

// Writes all of text unless the other end has gone.
void writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace

SendProcess::SendProcess(std::vector<std::string> arguments, SendRun run)
{
    std::vector<std::string> argv = run.wrapper;
    argv.push_back(sendProgram);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const std::vector<std::string> environment = environmentFor(run.environment);

    int out[2];
    int err[2] = {-1, -1};
    int in[2] = {-1, -1};
    if (::pipe2(out, O_CLOEXEC) != 0 ||
        (!run.terminal && (::pipe2(err, O_CLOEXEC) != 0 || ::pipe2(in, O_CLOEXEC) != 0)))
        throw std::runtime_error(std::string("pipe failed: ") + std::strerror(errno));
    int master = -1;
    // On a terminal, standard input and error are the pseudo-terminal's.
    m_pid = startChild(argv, environment, {in[0], out[1], err[1]}, SIGKILL, run.terminal ? &master : nullptr);
    ::close(out[1]);
    m_outReader = std::thread([this, fd = out[0]] { read(fd, m_out, m_outEnded, true); });
    if (run.terminal) {
        // Kept open after the program ends, so type() never writes to a descriptor reused meanwhile.
        m_terminal = master;
        m_errReader = std::thread([this, master] { read(master, m_err, m_errEnded, false); });
    } else {
        ::close(err[1]);
        ::close(in[0]);
        m_errReader = std::thread([this, fd = err[0]] { read(fd, m_err, m_errEnded, true); });
        m_inputWriter = std::thread([fd = in[1], input = std::move(run.input)] {
            writeAll(fd, input);
            ::close(fd);
        });
    }
}

SendProcess::~SendProcess()
{
    if (!m_reaped) {
        ::kill(m_pid, SIGKILL);
        wait(std::chrono::seconds(10));
    }
    for (std::thread* thread : {&m_outReader, &m_errReader, &m_inputWriter}) {
        if (thread->joinable())
            thread->join();
    }
    if (m_terminal >= 0)
        ::close(m_terminal);
}

void SendProcess::type(const std::string& keys)
{
    if (m_terminal >= 0)
        writeAll(m_terminal, keys);
}

void SendProcess::read(int fd, std::string& into, bool& ended, bool close)
{
    readUntilEnd(fd, [&](std::string_view piece) {
        const std::lock_guard lock(m_mutex);
        into.append(piece);
        m_changed.notify_all();
    });
    if (close)
        ::close(fd);
    const std::lock_guard lock(m_mutex);
    ended = true;
    m_changed.notify_all();
}

int SendProcess::wait(std::chrono::milliseconds timeout)
{
    if (m_reaped)
        return m_code;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid)
            break;
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(m_pid, SIGKILL);
            while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
            }
            m_reaped = true;
            m_code = -1;
            return m_code;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    m_reaped = true;
    m_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Its output ends with it; the pseudo-terminal may hold a last piece a moment longer.
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_outEnded && m_errEnded; });
    return m_code;
}

bool SendProcess::waitForError(const std::function<bool(const std::string&)>& matches,
                               std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return matches(m_err) || m_errEnded; }) && matches(m_err);
}

std::string SendProcess::out() const
{
    const std::lock_guard lock(m_mutex);
    return m_out;
}

std::string SendProcess::err() const
{
    const std::lock_guard lock(m_mutex);
    return m_err;
}

SendResult runSend(std::vector<std::string> arguments, SendRun run)
{
    SendProcess process(std::move(arguments), std::move(run));
    SendResult result;
    result.code = process.wait();
    result.out = process.out();
    result.err = process.err();
    return result;
}

} // namespace quillane::test
