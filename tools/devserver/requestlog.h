// One line per request on the devserver's output, safe to call from every connection thread.
#pragma once

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

namespace quillane::devserver {

class RequestLog {
public:
    explicit RequestLog(std::FILE* out) : m_out(out) {}

    // "METHOD PATH STATUS in=BYTES out=BYTES". The path is printed with every byte outside printable
    // ASCII escaped, so a request cannot forge or break lines; headers, and so the key, never appear.
    void request(std::string_view method, std::string_view path, int status, std::uint64_t bytesIn,
                 std::uint64_t bytesOut);
    void note(std::string_view text);

private:
    std::mutex m_mutex;
    std::FILE* m_out;
};

std::string printable(std::string_view text);

} // namespace quillane::devserver
