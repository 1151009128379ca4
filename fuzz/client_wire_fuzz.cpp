// Fuzzes the client's reading of service answers and its JSON writing, and the text helpers.
#include "client/service/wirejson.h"
#include "client/text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Whether text is well-formed UTF-8, as the JSON writer must always produce.
bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80           ? 1
                                   : (byte >> 5) == 0x6  ? 2
                                   : (byte >> 4) == 0xE  ? 3
                                   : (byte >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // An answer as it comes off the wire: parsed, its members read, written back and read again.
    const std::optional<nlohmann::json> answer = quillane::wire::parse(input);
    for (const char* key : {"url", "have", "error", "message"})
        quillane::wire::stringMember(answer, key);
    if (answer) {
        const std::string written = quillane::wire::write(*answer);
        check(isUtf8(written));
        const std::optional<nlohmann::json> again = quillane::wire::parse(written);
        check(again.has_value() && quillane::wire::write(*again) == written);
    }

    // Any bytes as a string in a request body (file names are bytes on Linux): always valid JSON.
    const std::string body = quillane::wire::write(nlohmann::json{{"name", std::string(input)}});
    check(isUtf8(body) && quillane::wire::parse(body).has_value());

    const std::string trimmed = quillane::text::trimmed(input);
    check(trimmed.size() <= input.size() && input.find(trimmed) != std::string_view::npos);
    check(quillane::text::trimmed(trimmed) == trimmed);
    const std::string name = quillane::text::lastPathComponent(input);
    check(name.find('/') == std::string::npos && input.ends_with(name));
    const std::string extension = quillane::text::pathExtension(input);
    check(name.ends_with(extension) && extension.find('.') == std::string::npos);
    quillane::text::hasControlCharacter(input);
    return 0;
}
