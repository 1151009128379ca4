// The devserver's command line.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillane::devserver {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string host = "127.0.0.1";
    int port = 8765;
    std::optional<std::filesystem::path> dataFolder; // none: a fresh temporary folder, removed at exit
    std::optional<std::string> key;                  // none: any non-empty bearer token is accepted
    std::string keySource;                           // where key came from, as the user named it
    std::int64_t maxChunk = 6 * 1024 * 1024;
    std::optional<std::int64_t> failAfter; // test hook
    std::int64_t daySeconds = 86400;       // test hook
    bool help = false;
};

// How long a connection may take to send a request's header, and wait idle for its next request.
inline constexpr std::chrono::seconds headerTimeLimit{5};
inline constexpr std::chrono::seconds idleTimeLimit{5};

inline constexpr const char* keyEnvironmentVariable = "QUILLANE_DEVSERVER_KEY";

// The key comes from --key or --key-file (not both), else from environmentKey (the variable's value)
// when that is not empty. Throws UsageError with a message fit to show next to the usage text; a
// key file that cannot be read, or holds no key, is such an error too.
Options parseOptions(std::span<const std::string_view> arguments,
                     std::optional<std::string_view> environmentKey = std::nullopt);
std::string usageText();

// Whether host names this machine only: localhost, 127.0.0.0/8 or ::1.
bool isLoopbackHost(std::string_view host);

} // namespace quillane::devserver
