// Small tools of the benchmark harness: child processes with their resource use, data files, figures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace quillane::bench {

// What one child process cost, as wait4 reports it for the child and every descendant it waited for.
struct Usage {
    double wall = 0; // seconds from fork to reaping
    double cpu = 0;  // user + system seconds
    double user = 0;
    double system = 0;
    double peakRssMib = 0; // ru_maxrss: the largest of the process and its waited-for descendants
};

// Runs a program (searched on PATH when it has no "/"), standard output to stdoutPath and standard
// error to stderrPath, and waits for it. Throws std::runtime_error, with its standard error, when it
// cannot be started or does not exit with 0.
Usage run(const std::vector<std::string>& arguments, const std::filesystem::path& stdoutPath,
          const std::filesystem::path& stderrPath);

// A child that runs until it is killed (SIGKILL) and reaped, by kill() or when this object goes; for a
// program that is timed to something it shows rather than to its exit. An empty environment means
// this process's own.
class RunningProcess {
public:
    RunningProcess(const std::vector<std::string>& arguments, const std::filesystem::path& stdoutPath,
                   const std::filesystem::path& stderrPath, const std::vector<std::string>& environment = {});
    ~RunningProcess();
    RunningProcess(const RunningProcess&) = delete;
    RunningProcess& operator=(const RunningProcess&) = delete;

    pid_t pid() const { return m_pid; }
    // A descriptor that polls readable once the child has exited (a pidfd).
    int exitedDescriptor() const { return m_exited; }
    void kill();

private:
    pid_t m_pid = -1;
    int m_exited = -1;
};

// A child reached through pipes on its standard input and output: it prints a line when ready and
// more when its input ends. Used for the discarding sink; ending this object ends the child. Its
// standard error goes to stderrPath, or this process's when that is empty; an empty environment
// means this process's own.
class PipedProcess {
public:
    explicit PipedProcess(const std::vector<std::string>& arguments, const std::filesystem::path& stderrPath = {},
                          const std::vector<std::string>& environment = {});
    ~PipedProcess();
    PipedProcess(const PipedProcess&) = delete;
    PipedProcess& operator=(const PipedProcess&) = delete;

    // The next line of its output, without the line end; empty at the end of its output.
    std::string readLine();
    // Closes its input, reads the rest of its output and reaps it; the usage is its whole life's.
    Usage finish(std::string& rest);
    // Ends a child that does not end with its input (a server): SIGTERM, then reaps it.
    Usage terminate();

private:
    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    std::string m_buffer;
    double m_started = 0;
};

struct Spread {
    double median = 0;
    double min = 0;
    double max = 0;
};
Spread spread(std::vector<double> values);
// Element by element a[i] / b[i].
std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b);

std::string readText(const std::filesystem::path& path);

// Writes size bytes that depend on seed only and do not repeat, so every 6 MiB chunk is new.
void writeRandomFile(const std::filesystem::path& path, std::int64_t size, std::uint64_t seed);

// Reads the whole file once, so that it is in the page cache when a timed run reads it.
void warmRead(const std::filesystem::path& path);

// Flushes written files to disk, so writeback of one step does not slow down the next.
void flushDisk();

// First line of a shell command's output, for the machine's description; empty when it fails.
std::string commandLine(const std::string& command);

double secondsNow();

} // namespace quillane::bench
