// The devserver's command line.
#pragma once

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
    std::int64_t maxChunk = 6 * 1024 * 1024;
    std::optional<std::int64_t> failAfter; // test hook
    std::int64_t daySeconds = 86400;       // test hook
    bool help = false;
};

// Throws UsageError with a message fit to show next to the usage text.
Options parseOptions(std::span<const std::string_view> arguments);
std::string usageText();

// Whether host names this machine only: localhost, 127.0.0.0/8 or ::1.
bool isLoopbackHost(std::string_view host);

} // namespace quillane::devserver
