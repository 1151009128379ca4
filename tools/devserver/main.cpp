// quillane-devserver: a local Quillane service for trying the client, for tests and for benchmarks.
#include "devserver/chunkstore.h"
#include "devserver/devserver.h"
#include "devserver/options.h"
#include "devserver/requestlog.h"
#include "devserver/transferstore.h"

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <vector>

using namespace quillane::devserver;

namespace {

// The default data folder: made fresh at start, removed with everything in it at exit.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillane-devserver-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw StorageError("Could not create a temporary data folder.");
        m_path = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Waits for SIGINT or SIGTERM on its own thread and stops the server. The signals are blocked in
// every thread, so they arrive here and nowhere else, and the stop happens outside a signal handler.
class StopOnSignal {
public:
    explicit StopOnSignal(DevServer& server) : m_server(server)
    {
        m_thread = std::thread([this] { wait(); });
    }
    ~StopOnSignal()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_served = true;
        }
        m_changed.notify_all();
        if (!m_signalled)
            ::pthread_kill(m_thread.native_handle(), SIGTERM); // ends the sigwait
        m_thread.join();
    }
    StopOnSignal(const StopOnSignal&) = delete;
    StopOnSignal& operator=(const StopOnSignal&) = delete;

    static sigset_t signals()
    {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGINT);
        sigaddset(&set, SIGTERM);
        return set;
    }

private:
    void wait()
    {
        const sigset_t set = signals();
        int signal = 0;
        ::sigwait(&set, &signal);
        m_signalled = true;
        // stop() is a no-op until run() has started: repeat it until run() has returned.
        std::unique_lock lock(m_mutex);
        while (!m_served) {
            m_server.stop();
            m_changed.wait_for(lock, std::chrono::milliseconds(10));
        }
    }

    DevServer& m_server;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_served = false;
    std::atomic<bool> m_signalled = false;
    std::thread m_thread;
};

int serve(const Options& options)
{
    std::optional<TemporaryFolder> temporary;
    if (!options.dataFolder)
        temporary.emplace();
    const std::filesystem::path data = options.dataFolder ? *options.dataFolder : temporary->path();

    ChunkStore chunks(data);
    TransferStore transfers(data);
    RequestLog log(stdout);
    DevServer server(options, chunks, transfers, log);
    server.bind();

    log.note("quillane-devserver: data folder " + data.string() +
             (temporary ? " (temporary, removed at exit)" : " (kept at exit)"));
    log.note(options.key ? "quillane-devserver: only the API key from " + options.keySource + " is accepted"
                         : std::string("quillane-devserver: any non-empty API key is accepted (start with "
                                       "--key-file FILE to require one)"));
    if (!isLoopbackHost(options.host))
        log.note("quillane-devserver: warning: reachable from the network, and requests travel unencrypted");
    log.note("quillane-devserver: listening on " + server.baseUrl());

    bool served = false;
    {
        StopOnSignal stopper(server);
        served = server.run();
    }
    log.note(served ? "quillane-devserver: stopped" : "quillane-devserver: serving failed");
    return served ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    Options options;
    try {
        const char* environmentKey = std::getenv(keyEnvironmentVariable);
        options =
            parseOptions(arguments, environmentKey ? std::optional<std::string_view>(environmentKey) : std::nullopt);
    } catch (const UsageError& error) {
        std::cerr << "quillane-devserver: " << error.what() << "\nRun quillane-devserver --help for the options.\n";
        return 2;
    }
    if (options.help) {
        std::cout << usageText();
        return 0;
    }

    // Before any thread starts, so that every thread inherits the mask.
    const sigset_t set = StopOnSignal::signals();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
    // A peer that hangs up mid-answer must end that connection, not the service.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        return serve(options);
    } catch (const std::exception& error) {
        std::cerr << "quillane-devserver: " << error.what() << "\n";
        return 1;
    }
}
