// What quillane-send needs from the process and the terminal: signals, the password prompt, the password file.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>

namespace quillane::cli {

// Bad input of the command line that no option parser sees: exit code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A password file that cannot be read: exit code 3, as the client's FileError.
class InputFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns SIGINT, SIGTERM and SIGHUP into a stop request. The signals are blocked in every thread (call
// blockStopSignals() first thing in main, before any thread exists) and taken by a thread of its own,
// so the stop is requested outside any signal handler. One that came before the watcher was made is
// taken then.
class SignalWatcher {
public:
    static void blockStopSignals();

    explicit SignalWatcher(std::stop_source stop);
    ~SignalWatcher();
    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

    bool signalled() const { return m_signalled; }
    // From now on a stop signal waits: a request the service may already carry out goes on to its
    // answer. A second signal stops all the same.
    void holdStops() { m_holding = true; }
    // Readable once a signal has come: lets a blocking read of the terminal end on Ctrl-C.
    int signalledFd() const { return m_signalledPipe[0]; }

    // While one is alive, a stop signal calls end on the watching thread, which must end the process: for
    // a wait that nothing can cut short (the keychain's answer) and that leaves nothing to tidy.
    class EndingAtOnce {
    public:
        EndingAtOnce(SignalWatcher& watcher, std::function<void()> end);
        ~EndingAtOnce();
        EndingAtOnce(const EndingAtOnce&) = delete;
        EndingAtOnce& operator=(const EndingAtOnce&) = delete;

    private:
        SignalWatcher& m_watcher;
    };

private:
    void watch();

    std::mutex m_endMutex; // held while end runs, so it never runs once its EndingAtOnce is gone
    std::function<void()> m_end;

    std::stop_source m_stop;
    int m_signalFd = -1;
    int m_quitFd = -1; // an eventfd that ends the watch
    int m_signalledPipe[2] = {-1, -1};
    std::atomic<bool> m_signalled = false;
    std::atomic<bool> m_holding = false;
    bool m_held = false; // a signal came while holding; the watching thread's own
    std::thread m_thread;
};

// Asks for the download password twice on the controlling terminal, without echo. Returns nothing when
// a stop signal came meanwhile. Throws UsageError without a terminal or when the two differ.
std::optional<std::string> askPassword(const SignalWatcher& watcher);

// The first line of the file, without its line end; "-" is standard input, and any file that can be
// read will do (a named pipe, /dev/stdin). Returns nothing when a stop signal came meanwhile. Throws the
// client's FileError when it cannot be opened, InputFileError when it cannot be read, and UsageError for
// a line longer than 64 KiB.
std::optional<std::string> readPasswordFile(const std::string& path, const SignalWatcher& watcher);

// Throws the client's FileError unless path names a regular file that can be opened for reading, naming
// the file as the user gave it. Never blocks on a FIFO.
void checkReadableFile(const std::string& path);

} // namespace quillane::cli
