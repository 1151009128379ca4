// Starting a program as a child process: the fork and exec of the tests and the benchmark, and a child whose
// output is read as it comes. (The test desktop's servers have one of their own: tests/uisupport/desktopsession.)
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace quillane::test {

// What the child's standard streams become: a descriptor of this process, or -1 for this process's own.
struct ChildStreams {
    int input = -1;
    int output = -1;
    int error = -1;
};

// Starts arguments[0] (a path, or a name looked up on PATH) with its arguments and environment ("NAME=value"
// entries; an empty list means this process's own). The child gets deathSignal when the thread that started
// it ends, so that a crashed test or harness leaves none behind, and ends at once if that has already
// happened. With terminal, the child runs on a new pseudo-terminal of 100 columns whose other side is
// *terminal, as its standard input, output and error unless streams say otherwise. Returns its pid; throws
// std::runtime_error when it cannot be started.
pid_t startChild(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                 ChildStreams streams, int deathSignal, int* terminal = nullptr);

// Reads fd until its end (or a read error: a pseudo-terminal whose last user closed it reports EIO), handing
// each piece to take as it comes.
void readUntilEnd(int fd, const std::function<void(std::string_view)>& take);

// This process's environment with the given entries in place of inherited ones of the same name, and
// without those named in dropped ("NAME").
std::vector<std::string> environmentWith(const std::vector<std::string>& given,
                                         const std::vector<std::string>& dropped = {});

// Where a child's standard output or error goes: read into the ChildProcess, to /dev/null (for a program that
// leaves a daemon behind, which must not hold the pipe), or to this process's own.
enum class ChildOutput { Read, Discarded, Own };

// Every member has an initializer, so that GCC 12 says nothing of those a designated initializer leaves out.
struct ChildOptions {
    // The child's whole environment ("NAME=value", as environmentWith makes it); empty: this process's own.
    std::vector<std::string> environment = {};
    // Written to standard input, which is then closed unless inputStaysOpen (for write()).
    std::string input = {};
    bool inputStaysOpen = false;
    // Standard input and error on a pseudo-terminal of 100 columns instead of pipes (startChild).
    bool terminal = false;
    ChildOutput output = ChildOutput::Read;
    ChildOutput error = ChildOutput::Read;
};

// A program started at construction, with a thread of its own that writes its input, reads its output as it
// comes (so a full pipe never stops it) and reaps it. Its end is the end of the program, not of its output: what
// a daemon it left behind still holds is not waited for. Destroying it kills the program if it still runs, with
// SIGKILL, as does the end of the thread that made it.
class ChildProcess {
public:
    // Throws std::runtime_error when the program cannot be started (startChild).
    explicit ChildProcess(const std::vector<std::string>& arguments, ChildOptions options = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return m_pid; }

    // Queues text for its standard input (or its terminal); dropped once it has ended or closed the other end.
    void write(std::string_view text);
    // Closes its standard input once what is queued is written (pipes only).
    void closeInput();

    // Waits up to timeout for the program to end; false while it still runs.
    bool waitForEnd(std::chrono::milliseconds timeout);
    bool running() const;
    // Sends SIGKILL unless it has ended, and waits for its end.
    void kill();
    // Once it has ended: its exit code, or -1 when a signal ended it; and that signal, or 0.
    int exitCode() const;
    int signal() const;

    // What it wrote so far to standard output, and to standard error or its terminal.
    std::string out() const;
    std::string err() const;
    // Wait up to timeout until what it wrote matches, or that stream has ended; whether it matches.
    bool waitForOutput(const std::function<bool(const std::string&)>& matches, std::chrono::milliseconds timeout);
    bool waitForError(const std::function<bool(const std::string&)>& matches, std::chrono::milliseconds timeout);

private:
    struct Stream {
        int fd = -1;
        std::string text;
        bool ended = true;
    };
    void run();
    bool readFrom(Stream& stream);
    void writeInput();
    bool waitFor(const Stream& stream, const std::function<bool(const std::string&)>& matches,
                 std::chrono::milliseconds timeout);

    pid_t m_pid = -1;
    bool m_terminal = false;
    int m_input = -1; // standard input's pipe, or the terminal's master side (which is also m_error.fd)
    int m_wake[2] = {-1, -1};
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Stream m_output;
    Stream m_error;
    std::string m_pending;
    bool m_closeInput = false;
    bool m_reaped = false;
    bool m_ended = false;
    int m_status = 0;
    std::thread m_thread;
};

// A program run to its end, or killed after timeout.
struct ChildResult {
    bool finished = false; // false: it did not end in time and was killed
    int exitCode = -1;     // -1 when a signal ended it
    int signal = 0;
    std::string out;
    std::string err;
};
ChildResult runChild(const std::vector<std::string>& arguments, ChildOptions options = {},
                     std::chrono::milliseconds timeout = std::chrono::seconds(60));

} // namespace quillane::test
