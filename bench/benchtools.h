// Small tools of the benchmark driver: timing, child programs, data files, peak memory.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quillane::bench {

// Wall time of f in seconds.
double timed(const std::function<void()>& f);
double median(std::vector<double> values);

// Runs a program found on PATH, its output going to the file stdoutPath, and waits for it.
// Throws std::runtime_error when it cannot be started or does not exit with 0.
void runProgram(const std::vector<std::string>& arguments, const std::filesystem::path& stdoutPath = "/dev/null");
std::string readText(const std::filesystem::path& path);

// Writes size bytes that depend on seed only and do not repeat, so every 6 MiB chunk is new.
void writeRandomFile(const std::filesystem::path& path, std::int64_t size, std::uint64_t seed);

// Peak resident memory of this program so far, in KiB (Linux).
std::int64_t peakRssKib();

// Flushes written files to disk, so writeback of one step does not slow down the next.
void flushDisk();

// First line of a shell command's output, for the machine's description; empty when it fails.
std::string commandLine(const std::string& command);

} // namespace quillane::bench
