// The scripted service.
#include "support/scriptedservice.h"

#include <nlohmann/json.hpp>

namespace quillane::test {

ScriptedResponse ScriptedService::answer(const RecordedRequest& request) const
{
    if (request.method == "POST" && request.target == "/quillane/api/v1/chunks/check")
        return onCheck ? onCheck(request) : answerCheck(request);
    if (request.method == "PUT" && request.target.starts_with("/quillane/api/v1/chunks/"))
        return onPut ? onPut(request) : ScriptedResponse::json(200, "{}");
    if (request.method == "POST" && request.target == "/quillane/api/v1/transfers")
        return onTransfer ? onTransfer(request) : ScriptedResponse::json(200, nlohmann::json{{"url", link}}.dump());
    return ScriptedResponse::json(404, R"({"error":{"message":"No such route."}})");
}

ScriptedResponse ScriptedService::answerCheck(const RecordedRequest& request) const
{
    const nlohmann::json asked = nlohmann::json::parse(request.body, nullptr, false);
    nlohmann::json have = nlohmann::json::array();
    if (asked.is_object() && asked.contains("hashes") && asked["hashes"].is_array()) {
        for (const auto& digest : asked["hashes"]) {
            if (digest.is_string() && held.contains(digest.get<std::string>()))
                have.push_back(digest);
        }
    }
    return ScriptedResponse::json(200, nlohmann::json{{"have", have}}.dump());
}

} // namespace quillane::test
