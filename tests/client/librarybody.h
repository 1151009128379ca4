// The transfer body as the JSON library writes it: the reference the direct writer is held to, in the
// tests and in the fuzz target.
#pragma once

#include "client/quillaneclient.h"
#include "client/service/wirejson.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillane::test {

// A document tree, dumped compact with invalid UTF-8 replaced, as the transfer call once sent it.
inline std::string libraryBody(const std::vector<QuillaneClient::FileManifest>& files, const std::string& recipients,
                               const std::string& password, const std::string& subject, std::int64_t expiryDays)
{
    nlohmann::json fileList = nlohmann::json::array();
    for (const QuillaneClient::FileManifest& file : files) {
        fileList.push_back({{"name", file.name()},
                            {"mime", std::string(file.mime())},
                            {"size", file.size()},
                            {"chunks", file.chunks()}});
    }
    nlohmann::json body = {{"files", std::move(fileList)}};
    if (!recipients.empty())
        body["recipients"] = recipients;
    if (!password.empty())
        body["password"] = password;
    if (!subject.empty())
        body["subject"] = subject;
    if (expiryDays > 0)
        body["expiry_days"] = expiryDays;
    return wire::write(body);
}

} // namespace quillane::test
