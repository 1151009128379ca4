// One line per request on the devserver's output.
#include "devserver/requestlog.h"

namespace quillane::devserver {

std::string printable(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            out += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        }
    }
    return out;
}

void RequestLog::request(std::string_view method, std::string_view path, int status, std::uint64_t bytesIn,
                         std::uint64_t bytesOut)
{
    note(printable(method) + " " + printable(path) + " " + std::to_string(status) + " in=" + std::to_string(bytesIn) +
         " out=" + std::to_string(bytesOut));
}

void RequestLog::note(std::string_view text)
{
    const std::lock_guard lock(m_mutex);
    std::fwrite(text.data(), 1, text.size(), m_out);
    std::fputc('\n', m_out);
    // Flushed at once: tests and scripts read the output through a pipe while the service runs.
    std::fflush(m_out);
}

} // namespace quillane::devserver
