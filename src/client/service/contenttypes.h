// The content types the client announces for its files, from their extensions.
#pragma once

#include <string>
#include <string_view>

namespace quillane {

// The content type announced for a file, from its lower-cased extension; it lives as long as the program.
std::string_view guessMime(const std::string& path);

// The table's own copy of a content type guessMime can give, or null for any other.
const char* knownMimeType(std::string_view type);

} // namespace quillane
