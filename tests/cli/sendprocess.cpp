// Runs quillane-send as a child process.
#include "sendprocess.h"

#include <algorithm>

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

std::vector<std::string> commandLine(const std::vector<std::string>& arguments, const SendRun& run)
{
    std::vector<std::string> argv = run.wrapper;
    argv.push_back(sendProgram);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return argv;
}

} // namespace

// On a terminal, standard input and error are the pseudo-terminal's; standard output stays a pipe.
SendProcess::SendProcess(std::vector<std::string> arguments, SendRun run)
    : m_child(commandLine(arguments, run),
              {.environment = environmentFor(run.environment),
               .input = run.terminal ? std::string() : std::move(run.input), // pipes only
               .terminal = run.terminal})
{
}

int SendProcess::wait(std::chrono::milliseconds timeout)
{
    if (!m_killed && !m_child.waitForEnd(timeout)) {
        m_child.kill();
        m_killed = true;
    }
    if (m_killed)
        return -1;
    return m_child.signal() != 0 ? 128 + m_child.signal() : m_child.exitCode();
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
