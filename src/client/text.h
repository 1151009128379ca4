// Text helpers for UTF-8 strings and paths, shared by the client and its tests.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quillane::text {

// Removes leading and trailing Unicode white space and line breaks (tab, U+000A-U+000D, U+0085,
// the space separators, U+2028, U+2029). Bytes that are not valid UTF-8 are kept as they are.
std::string trimmed(std::string_view utf8);

// The text after the last "/" (the whole text when there is none).
std::string lastPathComponent(std::string_view path);

// The part of the last path component after its last ".", or empty when it has none.
std::string pathExtension(std::string_view path);

// c in lower case if it is an ASCII capital, else as it is. Not the C library's case mapping: that follows the
// user's locale, and a Turkish one lowers "I" to no "i".
constexpr char asciiLowered(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when any byte is an ASCII control character (0x00-0x1F or 0x7F).
bool hasControlCharacter(std::string_view text);

// True when utf8 is a web address fit to hand to the user as a link: valid UTF-8, an absolute
// "https://" or "http://" address (the scheme in any case) with a host, and none of white space, line
// or paragraph separators, controls or format characters (Unicode's Cf, invisible or reordering).
bool isWebLink(std::string_view utf8);

// The bytes as lower-case hexadecimal, two characters each, as digests go on the wire. writeHex fills
// out, which must hold 2 * bytes.size() characters, and allocates nothing.
void writeHex(std::span<const std::uint8_t> bytes, char* out);
std::string hex(std::span<const std::uint8_t> bytes);

} // namespace quillane::text
