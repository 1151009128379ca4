// fork and exec, once for every child of the tests and the benchmark.
#include "processes/childprocess.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pty.h>
#include <stdexcept>
#include <string_view>
#include <sys/prctl.h>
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

} // namespace quillane::test
