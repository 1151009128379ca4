// The real devserver for a test.
#include "support/devserverfixture.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace quillane::test {

const char* const devserverProgram = QUILLANE_DEVSERVER_PROGRAM;

RunningDevServer::RunningDevServer(std::vector<std::string> arguments, const std::filesystem::path& data)
    : m_data(data.empty() ? m_folder.path() / "data" : data)
{
    arguments.insert(arguments.begin(), {"--data", m_data.string()});
    m_process = std::make_unique<DevServerProcess>(devserverProgram, std::move(arguments));
}

RunningDevServer::~RunningDevServer()
{
    // Whatever a test did, the server must end as asked: a crash or a sanitizer report fails it.
    const int status = m_process->stop();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        ADD_FAILURE() << "quillane-devserver ended with status " << status << ":\n" << output();
}

std::string RunningDevServer::output() const
{
    std::string text;
    for (const std::string& line : m_process->lines())
        text += line + "\n";
    return text;
}

std::vector<std::string> RunningDevServer::requestLines(const std::string& prefix, std::size_t transfers)
{
    std::size_t seen = 0;
    if (transfers > 0) {
        m_process->waitForLine([&](const std::string& line) {
            return line.starts_with("POST /quillane/api/v1/transfers ") && ++seen >= transfers;
        });
    }
    std::vector<std::string> matching;
    for (const std::string& line : m_process->lines()) {
        if (line.starts_with(prefix))
            matching.push_back(line);
    }
    return matching;
}

} // namespace quillane::test
