// Signals, the password prompt and the checks of the files the command is given.
#include "cli/terminal.h"

#include "client/errors.h"
#include "frontend/translations.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace quillane::cli {
namespace {

using frontend::Command;

std::string utf8(const QString& text)
{
    return text.toStdString();
}

QString passwordTooLong()
{
    return Command::tr("The password is longer than 64 KiB.");
}

std::string reason(int error)
{
    return std::system_category().message(error);
}

sigset_t stopSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP); // the terminal went away
    return set;
}

// Closes a descriptor on every way out.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

int openRetrying(const char* path, int flags)
{
    int fd;
    do {
        fd = ::open(path, flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Echo off while it lives; the terminal is put back however the prompt ends.
class EchoOff {
public:
    explicit EchoOff(int fd) : m_fd(fd)
    {
        m_saved = ::tcgetattr(fd, &m_before) == 0;
        if (m_saved) {
            termios quiet = m_before;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            quiet.c_lflag |= ECHONL;
            ::tcsetattr(fd, TCSAFLUSH, &quiet);
        }
    }
    ~EchoOff()
    {
        if (m_saved)
            ::tcsetattr(m_fd, TCSAFLUSH, &m_before);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    int m_fd;
    termios m_before{};
    bool m_saved = false;
};

void writeAll(int fd, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        written += static_cast<std::size_t>(n);
    }
}

// Longer than any password: what is read of a password file or the terminal at most.
constexpr std::size_t longestLine = 64 * 1024;

// One line without its line end, or nothing when a stop signal came first; atEnd tells whether the
// input ended before a line end. Throws std::system_error, and UsageError past longestLine.
// Read a byte at a time, so nothing after the line is taken from a shared standard input.
std::optional<std::string> readLine(int fd, int signalled, bool& atEnd)
{
    std::string line;
    atEnd = false;
    for (;;) {
        // One byte more only for the CR of a Windows line end, which is no part of the password.
        if (line.size() > longestLine + 1 || (line.size() == longestLine + 1 && line.back() != '\r'))
            throw UsageError(utf8(passwordTooLong()));
        pollfd waits[2] = {{fd, POLLIN, 0}, {signalled, POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::system_category());
        }
        if (waits[1].revents != 0)
            return std::nullopt;
        char c = 0;
        const ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n < 0)
            throw std::system_error(errno, std::system_category());
        atEnd = n == 0;
        if (n == 0 || c == '\n')
            break;
        line += c;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

void SignalWatcher::blockStopSignals()
{
    const sigset_t set = stopSignals();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

SignalWatcher::SignalWatcher(std::stop_source stop) : m_stop(std::move(stop))
{
    const sigset_t set = stopSignals();
    m_signalFd = ::signalfd(-1, &set, SFD_CLOEXEC);
    m_quitFd = ::eventfd(0, EFD_CLOEXEC);
    if (m_signalFd < 0 || m_quitFd < 0 || ::pipe2(m_signalledPipe, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::system_category(), "signal watch");
    m_thread = std::thread([this] { watch(); });
}

SignalWatcher::~SignalWatcher()
{
    const std::uint64_t one = 1;
    if (::write(m_quitFd, &one, sizeof one) < 0) {
        // An eventfd write fails only on overflow, which one write cannot reach.
    }
    if (m_thread.joinable())
        m_thread.join();
    for (int fd : {m_signalFd, m_quitFd, m_signalledPipe[0], m_signalledPipe[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
}

void SignalWatcher::watch()
{
    for (;;) {
        pollfd waits[2] = {{m_signalFd, POLLIN, 0}, {m_quitFd, POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (waits[1].revents != 0)
            return;
        signalfd_siginfo info{};
        if (::read(m_signalFd, &info, sizeof info) != static_cast<ssize_t>(sizeof info))
            continue;
        m_signalled = true;
        {
            const std::lock_guard lock(m_endMutex);
            if (m_end)
                m_end();
        }
        if (m_holding && !std::exchange(m_held, true))
            continue;
        m_stop.request_stop();
        const char byte = 1;
        if (::write(m_signalledPipe[1], &byte, 1) < 0) {
            // Only the prompt watches the pipe; a full pipe already says it all.
        }
    }
}

SignalWatcher::EndingAtOnce::EndingAtOnce(SignalWatcher& watcher, std::function<void()> end) : m_watcher(watcher)
{
    const std::lock_guard lock(m_watcher.m_endMutex);
    m_watcher.m_end = std::move(end);
}

SignalWatcher::EndingAtOnce::~EndingAtOnce()
{
    const std::lock_guard lock(m_watcher.m_endMutex);
    m_watcher.m_end = nullptr;
}

std::optional<std::string> askPassword(const SignalWatcher& watcher)
{
    const Fd tty(openRetrying("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY));
    if (tty.get() < 0)
        throw UsageError(utf8(Command::tr("--password asks on a terminal, and there is none: use --password-file.")));
    std::optional<std::string> first;
    std::optional<std::string> second;
    try {
        const EchoOff quiet(tty.get());
        bool atEnd = false;
        //: The prompt, after which the password is typed on the same line.
        writeAll(tty.get(), utf8(Command::tr("Download password: ")));
        first = readLine(tty.get(), watcher.signalledFd(), atEnd);
        // Nothing typed, or Ctrl-D: there is no password to confirm.
        if (first && !first->empty()) {
            if (atEnd)
                writeAll(tty.get(), "\n");
            //: The second prompt, to confirm the password.
            writeAll(tty.get(), utf8(Command::tr("Again: ")));
            second = readLine(tty.get(), watcher.signalledFd(), atEnd);
        }
        if (atEnd)
            writeAll(tty.get(), "\n"); // Ctrl-D ends no line: what follows starts on a line of its own
    } catch (const std::system_error& error) {
        throw UsageError(utf8(Command::tr("Could not read the password from the terminal: %1")
                                  .arg(QString::fromStdString(reason(error.code().value())))));
    }
    if (!first || (!first->empty() && !second)) {
        writeAll(tty.get(), "\n");
        return std::nullopt;
    }
    if (!first->empty() && *first != *second)
        throw UsageError(utf8(Command::tr("The two passwords differ.")));
    return first;
}

std::optional<std::string> readPasswordFile(const std::string& path, const SignalWatcher& watcher)
{
    std::optional<Fd> file;
    if (path != "-") {
        // Any file that can be read: a named pipe or /dev/stdin as well as a regular one. O_NONBLOCK: a
        // pipe without a writer yet is waited for with the stop signals, not inside open().
        file.emplace(openRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        if (file->get() < 0)
            throw FileError(ErrorKind::CannotOpen, {path, reason(errno)});
    }
    try {
        bool atEnd = false;
        return readLine(file ? file->get() : STDIN_FILENO, watcher.signalledFd(), atEnd);
    } catch (const std::system_error& error) {
        const QString why = QString::fromStdString(reason(error.code().value()));
        if (path == "-")
            throw InputFileError(utf8(Command::tr("Could not read the password from standard input: %1").arg(why)));
        throw InputFileError(
            utf8(Command::tr("Could not read the password from “%1”: %2").arg(QString::fromStdString(path), why)));
    }
}

void checkReadableFile(const std::string& path)
{
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait forever.
    const Fd fd(openRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat info {};
    if (fd.get() < 0) {
        const int error = errno;
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            throw FileError(ErrorKind::NotRegular, {path});
        throw FileError(ErrorKind::CannotOpen, {path, reason(error)});
    }
    if (::fstat(fd.get(), &info) != 0)
        throw FileError(ErrorKind::CannotOpen, {path, reason(errno)});
    if (!S_ISREG(info.st_mode))
        throw FileError(ErrorKind::NotRegular, {path});
}

} // namespace quillane::cli
