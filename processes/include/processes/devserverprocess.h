// Runs the quillane-devserver program as a child process, for the tests and the benchmark.
#pragma once

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace quillane::test {

// Starts the program on a free loopback port and waits until it listens; stopping it, or destroying
// this object, ends it and waits for it, so no process outlives its owner. On Linux the child is
// also ended when the thread that started it dies, so a crashed test leaves no server behind.
// Its output (one line per request) is read all the time, so the pipe never fills and blocks it.
class DevServerProcess {
public:
    // arguments come after "--listen 127.0.0.1:0"; environment entries ("NAME=value") are added to
    // this process's environment. Throws std::runtime_error, with the program's output, when it does
    // not start listening within startTimeout.
    DevServerProcess(std::filesystem::path program, std::vector<std::string> arguments,
                     std::vector<std::string> environment = {},
                     std::chrono::milliseconds startTimeout = std::chrono::seconds(20));
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    // "http://127.0.0.1:PORT", as the program printed it.
    const std::string& baseUrl() const { return m_baseUrl; }
    pid_t pid() const { return m_pid; }

    // Sends signal, waits up to timeout for the program to end, then kills it. Returns the exit
    // status as waitpid gives it. Later calls return the same status.
    int stop(int signal = SIGTERM, std::chrono::milliseconds timeout = std::chrono::seconds(10));

    std::vector<std::string> lines() const;
    // Waits until a line of output matches, or the output ends, or timeout passes.
    bool waitForLine(const std::function<bool(const std::string&)>& matches,
                     std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    void readOutput(int fd);

    pid_t m_pid = -1;
    bool m_reaped = false;
    int m_status = 0;
    std::string m_baseUrl;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<std::string> m_lines;
    bool m_outputEnded = false;
    std::thread m_reader;
};

} // namespace quillane::test
