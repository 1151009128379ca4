// The devserver's command line.
#include "options.h"

#include <arpa/inet.h>
#include <charconv>
#include <limits>

namespace quillane::devserver {
namespace {

std::int64_t number(std::string_view option, std::string_view text, std::int64_t lowest, std::int64_t highest)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        throw UsageError(std::string(option) + " needs a whole number from " + std::to_string(lowest) + " to " +
                         std::to_string(highest) + ", not \"" + std::string(text) + "\".");
    return value;
}

void parseListen(std::string_view text, Options& options)
{
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        throw UsageError("--listen needs ADDR:PORT, such as 127.0.0.1:8765 or [::1]:0.");
    std::string_view host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    if (host.empty() || host.find_first_of("[]") != std::string_view::npos)
        throw UsageError("--listen needs ADDR:PORT, such as 127.0.0.1:8765 or [::1]:0.");
    options.host = std::string(host);
    options.port = static_cast<int>(number("--listen", text.substr(colon + 1), 0, 65535));
}

} // namespace

bool isLoopbackHost(std::string_view host)
{
    if (host == "localhost")
        return true;
    const std::string text(host);
    in_addr v4{};
    if (::inet_pton(AF_INET, text.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return ::inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

Options parseOptions(std::span<const std::string_view> arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view option = arguments[i];
        std::optional<std::string_view> value;
        if (const std::size_t equals = option.find('='); option.starts_with("--") && equals != std::string_view::npos) {
            value = option.substr(equals + 1);
            option = option.substr(0, equals);
        }
        const auto takeValue = [&]() -> std::string_view {
            if (value)
                return *value;
            if (i + 1 >= arguments.size())
                throw UsageError(std::string(option) + " needs a value.");
            return arguments[++i];
        };

        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--listen") {
            parseListen(takeValue(), options);
        } else if (option == "--data") {
            const std::string_view folder = takeValue();
            if (folder.empty())
                throw UsageError("--data needs a folder.");
            options.dataFolder = std::filesystem::path(folder);
        } else if (option == "--key") {
            const std::string_view key = takeValue();
            if (key.empty())
                throw UsageError("--key needs a non-empty key.");
            options.key = std::string(key);
        } else if (option == "--max-chunk") {
            options.maxChunk = number(option, takeValue(), 1, std::numeric_limits<std::int64_t>::max());
        } else if (option == "--fail-after") {
            options.failAfter = number(option, takeValue(), 0, std::numeric_limits<std::int32_t>::max());
        } else if (option == "--day-length") {
            options.daySeconds = number(option, takeValue(), 0, 86400);
        } else {
            throw UsageError("Unknown option \"" + std::string(option) + "\".");
        }
    }
    return options;
}

std::string usageText()
{
    return R"(Usage: quillane-devserver [options]

A local Quillane service for trying the desktop client, for tests and benchmarks. It speaks the
service's three calls (chunk check, chunk upload, transfer creation) and serves each transfer's
link as a plain web page with download links.

Options:
  --listen ADDR:PORT  Where to listen (default 127.0.0.1:8765). Port 0 picks a free port; the
                      address actually used is printed as "listening on http://...". IPv6 in
                      brackets: [::1]:8765. Anything but a loopback address makes the service,
                      and the API keys sent to it, reachable unencrypted from the network.
  --data DIR          Keep chunks and transfers in DIR, created when missing and kept at exit.
                      Default: a fresh temporary folder, removed at exit.
  --key KEY           The one API key accepted as bearer token. Without it any non-empty key is
                      accepted. The key is never printed.
  --max-chunk BYTES   Largest chunk accepted (default 6291456, the client's chunk size).
  --help              Show this text.

Test hooks, which a real service does not have:
  --fail-after N      Accept N chunk uploads, then cut the next one off halfway: its connection
                      is dropped and nothing of it is stored. Later uploads work again.
  --day-length SECS   Length of one day of "expiry_days" (default 86400); 0 makes every
                      transfer with an expiry expire at once.

Every request is printed as one line: method, path, status, bytes received and sent.
SIGINT or SIGTERM stops the service; requests in progress are finished first.
)";
}

} // namespace quillane::devserver
