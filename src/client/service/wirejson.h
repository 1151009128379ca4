// JSON as the service speaks it: compact UTF-8 out, defensive parsing in.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace quillane::wire {

// Compact JSON text. Strings that are not valid UTF-8 (Linux file names are bytes) are written with
// each invalid byte replaced by U+FFFD instead of failing.
std::string write(const nlohmann::json& value);

// The parsed answer, or nothing when it is not JSON, not UTF-8, or nested deeper than any real
// answer: such a value is later copied and destroyed recursively, and a hostile depth would
// exhaust the stack.
std::optional<nlohmann::json> parse(std::string_view body);

// The string at object[key] when the answer is an object holding a string there.
const std::string* stringMember(const std::optional<nlohmann::json>& answer, const char* key);

} // namespace quillane::wire
