// JSON as the service speaks it.
#include "client/service/wirejson.h"

namespace quillane::wire {
namespace {

constexpr int maxDepth = 64;

// Counts brackets outside strings; cheap next to the parse and stops before it at a hostile depth.
bool nestedTooDeep(std::string_view body)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : body) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

std::string write(const nlohmann::json& value)
{
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<nlohmann::json> parse(std::string_view body)
{
    if (nestedTooDeep(body))
        return std::nullopt;
    try {
        nlohmann::json value = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
        if (value.is_discarded() || !(value.is_object() || value.is_array()))
            return std::nullopt;
        return value;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

const std::string* stringMember(const std::optional<nlohmann::json>& answer, const char* key)
{
    if (!answer || !answer->is_object())
        return nullptr;
    const auto found = answer->find(key);
    if (found == answer->end() || !found->is_string())
        return nullptr;
    return found->get_ptr<const std::string*>();
}

} // namespace quillane::wire
