// Starting a program as a child process: the one fork and exec of the tests and the benchmark.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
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

} // namespace quillane::test
