// The real quillane-devserver for a test: on a free loopback port, with its data in the test's own folder.
#pragma once

#include "processes/devserverprocess.h"
#include "support/tempdir.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quillane::test {

// The program under test, passed in by the build.
extern const char* const devserverProgram;

// Even a server killed outright leaves nothing behind once the test ends. Destroying it stops the
// program (SIGTERM) and fails the running test when it did not end cleanly: a crash, a sanitizer report.
// Throws std::runtime_error, with the program's output, when it does not start.
class RunningDevServer {
public:
    explicit RunningDevServer(std::vector<std::string> arguments = {}, const std::filesystem::path& data = {});
    ~RunningDevServer();
    RunningDevServer(const RunningDevServer&) = delete;
    RunningDevServer& operator=(const RunningDevServer&) = delete;

    // "http://127.0.0.1:PORT", as the program printed it.
    const std::string& url() const { return m_process->baseUrl(); }
    const std::filesystem::path& data() const { return m_data; }
    DevServerProcess& process() { return *m_process; }
    // Everything it printed so far, one line each.
    std::string output() const;

    // Stops the server (SIGTERM) and returns its exit status; the data folder stays.
    int stop() { return m_process->stop(); }
    // Lines of output that start with prefix, once the log shows `transfers` created transfers:
    // a request is logged just after it is answered, so the client may have its answer first.
    std::vector<std::string> requestLines(const std::string& prefix, std::size_t transfers);

private:
    TempDir m_folder;
    std::filesystem::path m_data;
    std::unique_ptr<DevServerProcess> m_process;
};

} // namespace quillane::test
