// Text that may hold bytes that are not UTF-8 (a file name, a message quoting one), read one sequence at a time.
#pragma once

#include <cstddef>
#include <string_view>

namespace quillane::frontend {

struct Utf8Sequence {
    char32_t codePoint = 0;
    std::size_t length = 0; // 0: no well-formed sequence starts there
};

// The well-formed UTF-8 sequence at text[at] (RFC 3629: no overlong forms, no surrogates, nothing past
// U+10FFFF) and the code point it encodes.
Utf8Sequence utf8SequenceAt(std::string_view text, std::size_t at);

} // namespace quillane::frontend
