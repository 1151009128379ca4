// Runs the quillane-send program as a child process, its output read as it comes.
#pragma once

#include "processes/childprocess.h"

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace quillane::test {

// The program under test, passed in by the build.
inline const char* const sendProgram = QUILLANE_SEND_PROGRAM;

struct SendRun {
    // "NAME=value" entries replace inherited ones; QUILLANE_API_KEY is never inherited. The locale is
    // C.UTF-8 unless an entry sets LC_ALL, LC_CTYPE or LANG.
    std::vector<std::string> environment;
    // Standard error (and standard input) on a pseudo-terminal of 100 columns instead of pipes.
    bool terminal = false;
    // What standard input holds (pipes only).
    std::string input;
    // A program the command runs under, with its arguments (the first an absolute path); the command
    // and its own arguments follow them.
    std::vector<std::string> wrapper;
};

// Starts at construction. Destroying it kills the program if it still runs.
class SendProcess {
public:
    SendProcess(std::vector<std::string> arguments, SendRun run = {});

    pid_t pid() const { return m_child.pid(); }
    // Waits up to timeout for the program to end and returns its exit code (128 + signal when a signal
    // ended it); -1, after killing it, when it did not end in time.
    int wait(std::chrono::milliseconds timeout = std::chrono::seconds(60));
    // Types keys on the pseudo-terminal (a terminal run only).
    void type(const std::string& keys) { m_child.write(keys); }
    // Waits until standard error (or the terminal) holds text that matches, or timeout passes.
    bool waitForError(const std::function<bool(const std::string&)>& matches,
                      std::chrono::milliseconds timeout = std::chrono::seconds(30))
    {
        return m_child.waitForError(matches, timeout);
    }

    std::string out() const { return m_child.out(); }
    std::string err() const { return m_child.err(); }

private:
    ChildProcess m_child;
    bool m_killed = false;
};

// Runs the program to its end.
struct SendResult {
    int code = -1;
    std::string out;
    std::string err;
};
SendResult runSend(std::vector<std::string> arguments, SendRun run = {});

} // namespace quillane::test
