// The devserver's command line, over CLI11.
#include "devserver/options.h"

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace quillane::devserver {
namespace {

// More than any key needs; a file without a line end before this (/dev/zero, say) is not a key.
constexpr std::size_t maxKeyFileLine = 64 * 1024;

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

// The first line of the file, without its line end. Reads through pipes too (--key-file <(...)).
std::string readKeyFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw UsageError("Could not read the key file \"" + path + "\": " + std::strerror(errno) + ".");
    std::string text;
    char buffer[4096];
    int error = 0;
    while (text.find('\n') == std::string::npos && text.size() <= maxKeyFileLine) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (error != 0)
        throw UsageError("Could not read the key file \"" + path + "\": " + std::strerror(error) + ".");
    std::string key = text.substr(0, text.find('\n'));
    if (key.size() > maxKeyFileLine)
        throw UsageError("The key file \"" + path + "\" holds no key: its first line is longer than " +
                         std::to_string(maxKeyFileLine) + " bytes.");
    if (key.ends_with('\r'))
        key.pop_back();
    if (key.empty())
        throw UsageError("The key file \"" + path + "\" holds no key on its first line.");
    return key;
}

// The option values as text; each is checked by parseOptions with a message of our own.
struct Values {
    std::string listen;
    std::string data;
    std::string key;
    std::string keyFile;
    std::string maxChunk;
    std::string failAfter;
    std::string dayLength;
};

std::unique_ptr<CLI::App> makeApp(Values& values)
{
    auto app = std::make_unique<CLI::App>(
        "A local Quillane service for trying the desktop client, for tests and benchmarks. It speaks the\n"
        "service's three calls (chunk check, chunk upload, transfer creation) and serves each transfer's\n"
        "link as a plain web page with download links.",
        "quillane-devserver");
    app->get_formatter()->column_width(24);
    app->get_formatter()->label("OPTIONS", "options");
    app->set_help_flag("-h,--help", "Show this text.");
    app->add_option("--listen", values.listen,
                    "Where to listen (default 127.0.0.1:8765). Port 0 picks a free port; the\n"
                    "address actually used is printed as \"listening on http://...\". IPv6 in\n"
                    "brackets: [::1]:8765. Anything but a loopback address makes the service,\n"
                    "and the API keys sent to it, reachable unencrypted from the network.")
        ->type_name("ADDR:PORT");
    app->add_option("--data", values.data,
                    "Keep chunks and transfers in DIR, created when missing and kept at exit.\n"
                    "Default: a fresh temporary folder, removed at exit.")
        ->type_name("DIR");
    app->add_option("--key", values.key,
                    "The one API key accepted as bearer token. It shows in the process list:\n"
                    "--key-file or " +
                        std::string(keyEnvironmentVariable) +
                        " keep it out. Without any of the three any\n"
                        "non-empty key is accepted. The key is never printed.")
        ->type_name("KEY");
    app->add_option("--key-file", values.keyFile,
                    "Read the key from the first line of FILE (its line end dropped). Not\n"
                    "together with --key; either of them wins over " +
                        std::string(keyEnvironmentVariable) + ".")
        ->type_name("FILE");
    app->add_option("--max-chunk", values.maxChunk,
                    "Largest chunk accepted (default 6291456, the client's chunk size).")
        ->type_name("BYTES");
    const std::string hooks = "Test hooks, which a real service does not have";
    app->add_option("--fail-after", values.failAfter,
                    "Accept N chunk uploads, then cut the next one off halfway: its connection\n"
                    "is dropped and nothing of it is stored. Later uploads work again.")
        ->type_name("N")
        ->group(hooks);
    app->add_option("--day-length", values.dayLength,
                    "Length of one day of \"expiry_days\" (default 86400); 0 makes every\n"
                    "transfer with an expiry expire at once.")
        ->type_name("SECS")
        ->group(hooks);
    app->footer("Environment:\n"
                "  " +
                std::string(keyEnvironmentVariable) +
                "  The API key, when neither --key nor --key-file is given and it is\n"
                "                          not empty.\n\n"
                "A connection must send its request's header within " +
                std::to_string(headerTimeLimit.count()) + " seconds, and a kept-alive one may wait\n" +
                std::to_string(idleTimeLimit.count()) +
                " seconds for its next request; a body must follow its header at 1 MiB a second or\n"
                "faster. Every request is printed as one line: method, path,\n"
                "status, bytes received and sent. SIGINT or SIGTERM stops the service; requests in\n"
                "progress are finished first.\n\n"
                "Exit status: 0 stopped by a signal, 1 serving failed, 2 bad usage.");
    return app;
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

Options parseOptions(std::span<const std::string_view> arguments, std::optional<std::string_view> environmentKey)
{
    Values values;
    const std::unique_ptr<CLI::App> app = makeApp(values);
    // CLI11 takes its arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    Options options;
    try {
        app->parse(reversed);
    } catch (const CLI::CallForHelp&) {
        options.help = true;
        return options;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    const auto given = [&](const char* name) { return app->get_option(name)->count() > 0; };

    if (given("--listen"))
        parseListen(values.listen, options);
    if (given("--data")) {
        if (values.data.empty())
            throw UsageError("--data needs a folder.");
        options.dataFolder = std::filesystem::path(values.data);
    }
    if (given("--key") && given("--key-file"))
        throw UsageError("Give the key with --key or with --key-file, not both.");
    if (given("--key")) {
        if (values.key.empty())
            throw UsageError("--key needs a non-empty key.");
        options.key = values.key;
        options.keySource = "--key";
    } else if (given("--key-file")) {
        if (values.keyFile.empty())
            throw UsageError("--key-file needs a file.");
        options.key = readKeyFile(values.keyFile);
        options.keySource = "--key-file";
    } else if (environmentKey && !environmentKey->empty()) {
        options.key = std::string(*environmentKey);
        options.keySource = keyEnvironmentVariable;
    }
    if (given("--max-chunk"))
        options.maxChunk = number("--max-chunk", values.maxChunk, 1, std::numeric_limits<std::int64_t>::max());
    if (given("--fail-after"))
        options.failAfter = number("--fail-after", values.failAfter, 0, std::numeric_limits<std::int32_t>::max());
    if (given("--day-length"))
        options.daySeconds = number("--day-length", values.dayLength, 0, 86400);
    return options;
}

std::string usageText()
{
    Values values;
    return makeApp(values)->help();
}

} // namespace quillane::devserver
