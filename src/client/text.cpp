// Text helpers for UTF-8 strings and paths.
#include "text.h"

#include <algorithm>
#include <cstdint>

namespace quillane::text {
namespace {

bool isUnicodeSpace(char32_t c)
{
    // The space separators, the tab, the line breaks U+000A-U+000D, U+0085, U+2028 and U+2029.
    constexpr char32_t spaces[] = {0x09, 0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,
                                   0xA0, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    return (c >= 0x2000 && c <= 0x200A) || std::find(std::begin(spaces), std::end(spaces), c) != std::end(spaces);
}

// Decodes the code point starting at utf8[i]; returns its length in bytes, or 0 when it is not valid UTF-8.
std::size_t decodeAt(std::string_view utf8, std::size_t i, char32_t& out)
{
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(utf8[k]); };
    const std::uint8_t lead = byte(i);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        out = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > utf8.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    out = value;
    return length;
}

// Length of the white space that ends at utf8[end] (exclusive), or 0.
std::size_t spaceEndingAt(std::string_view utf8, std::size_t end)
{
    // A code point is at most four bytes long: try each possible start.
    for (std::size_t length = 1; length <= 4 && length <= end; ++length) {
        char32_t c = 0;
        if (decodeAt(utf8, end - length, c) == length)
            return isUnicodeSpace(c) ? length : 0;
    }
    return 0;
}

} // namespace

std::string trimmed(std::string_view utf8)
{
    std::size_t begin = 0;
    while (begin < utf8.size()) {
        char32_t c = 0;
        const std::size_t length = decodeAt(utf8, begin, c);
        if (length == 0 || !isUnicodeSpace(c))
            break;
        begin += length;
    }
    std::size_t end = utf8.size();
    while (end > begin) {
        const std::size_t length = spaceEndingAt(utf8, end);
        if (length == 0)
            break;
        end -= length;
    }
    return std::string(utf8.substr(begin, end - begin));
}

std::string lastPathComponent(std::string_view path)
{
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string pathExtension(std::string_view path)
{
    const std::string name = lastPathComponent(path);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

bool hasControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

bool hasDisguisingCharacter(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = decodeAt(utf8, i, c);
        // decodeAt takes any well-formed sequence; overlong forms, surrogates and values past
        // U+10FFFF are not UTF-8 either.
        constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (length == 0 || c < shortest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            return true;
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
            (c >= 0x2066 && c <= 0x2069))
            return true;
        i += length;
    }
    return false;
}

std::string quoted(std::string_view text)
{
    return "\u201C" + std::string(text) + "\u201D";
}

void writeHex(std::span<const std::uint8_t> bytes, char* out)
{
    static constexpr char digits[] = "0123456789abcdef";
    for (const std::uint8_t byte : bytes) {
        *out++ = digits[byte >> 4];
        *out++ = digits[byte & 0x0F];
    }
}

std::string hex(std::span<const std::uint8_t> bytes)
{
    std::string text(2 * bytes.size(), '\0');
    writeHex(bytes, text.data());
    return text;
}

} // namespace quillane::text
