// Text helpers for UTF-8 strings and paths.
#include "client/text.h"

#include <algorithm>
#include <cstdint>
#include <utility>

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

// Calls visit with each code point of utf8 in turn; false when utf8 is not valid UTF-8 (overlong
// forms, surrogates and values past U+10FFFF included) or when visit returns false.
template <typename Visit> bool forEachCodePoint(std::string_view utf8, Visit&& visit)
{
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = decodeAt(utf8, i, c);
        // decodeAt takes any well-formed sequence; overlong forms, surrogates and values past
        // U+10FFFF are not UTF-8 either.
        constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (length == 0 || c < shortest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF || !visit(c))
            return false;
        i += length;
    }
    return true;
}

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Unicode's format characters (general category Cf), as of Unicode 15.
bool isFormatCharacter(char32_t c)
{
    constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
        {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
        {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
        {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    };
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [c](const auto& range) { return c >= range.first && c <= range.second; });
}

bool startsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == asciiLowered(b);
           });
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

bool isWebLink(std::string_view utf8)
{
    std::string_view rest;
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (startsWithIgnoringAsciiCase(utf8, scheme))
            rest = utf8.substr(scheme.size());
    }
    if (rest.empty() || rest.front() == '/')
        return false; // no scheme, or no host
    return forEachCodePoint(utf8,
                            [](char32_t c) { return !isControl(c) && !isUnicodeSpace(c) && !isFormatCharacter(c); });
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
