// The content-type table.
#include "client/service/contenttypes.h"

#include "client/text.h"

#include <algorithm>
#include <utility>

namespace quillane {
namespace {

constexpr const char* binaryType = "application/octet-stream";

// The content types the client announces, each once; manifests point into this table.
const std::pair<const char*, const char*> mimeTypes[] = {
    {"pdf", "application/pdf"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"zip", "application/zip"},
    {"doc", "application/msword"},
    {"docx", "application/msword"},
    {"xls", "application/vnd.ms-excel"},
    {"xlsx", "application/vnd.ms-excel"},
    {"txt", "text/plain"},
    {"csv", "text/csv"},
};

} // namespace

std::string_view guessMime(const std::string& path)
{
    std::string extension = text::pathExtension(path);
    std::transform(extension.begin(), extension.end(), extension.begin(), text::asciiLowered);
    for (const auto& [known, type] : mimeTypes) {
        if (extension == known)
            return type;
    }
    return binaryType;
}

const char* knownMimeType(std::string_view type)
{
    for (const auto& row : mimeTypes) {
        if (type == row.second)
            return row.second;
    }
    return type == binaryType ? binaryType : nullptr;
}

} // namespace quillane
