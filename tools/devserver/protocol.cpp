// Reading and writing the JSON bodies of the service's calls.
#include "devserver/protocol.h"

#include "devserver/chunkstore.h"
#include "devserver/digest.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace quillane::devserver {
namespace {

using Json = nlohmann::json;

// Deeper than any real body by far. Checked before parsing, so a body of a million "[" costs one scan.
constexpr int maxDepth = 16;

bool tooDeep(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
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

Json parseObject(std::string_view body)
{
    if (tooDeep(body))
        throw BadRequest("The request body is nested too deeply.");
    Json value = Json::parse(body, nullptr, false);
    if (value.is_discarded())
        throw BadRequest("The request body is not valid JSON.");
    if (!value.is_object())
        throw BadRequest("The request body must be a JSON object.");
    return value;
}

std::optional<std::int64_t> nonNegativeInteger(const Json& value)
{
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= 0)
            return number;
    }
    return std::nullopt;
}

std::string optionalString(const Json& body, const char* key)
{
    const auto it = body.find(key);
    if (it == body.end())
        return {};
    if (!it->is_string())
        throw BadRequest(std::string("\"") + key + "\" must be a string.");
    return it->get<std::string>();
}

bool isTokenChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

TransferFile parseFile(const Json& file, std::size_t number, const ChunkStore& chunks)
{
    const std::string where = "File " + std::to_string(number) + ": ";
    if (!file.is_object())
        throw BadRequest(where + "each file must be a JSON object.");
    TransferFile result;

    const auto name = file.find("name");
    if (name == file.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
        throw BadRequest(where + "\"name\" must be a non-empty string.");
    result.name = name->get<std::string>();

    const auto mime = file.find("mime");
    if (mime == file.end() || !mime->is_string() || !isMediaType(mime->get_ref<const std::string&>()))
        throw BadRequest(where + "\"mime\" must be a media type such as application/pdf.");
    result.mime = mime->get<std::string>();

    const auto size = file.find("size");
    const std::optional<std::int64_t> bytes = size == file.end() ? std::nullopt : nonNegativeInteger(*size);
    if (!bytes)
        throw BadRequest(where + "\"size\" must be a whole number of bytes.");
    result.size = *bytes;

    const auto list = file.find("chunks");
    if (list == file.end() || !list->is_array())
        throw BadRequest(where + "\"chunks\" must be a list of chunk digests.");
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& digest = (*list)[i];
        const std::string chunk = "chunk " + std::to_string(i + 1);
        if (!digest.is_string() || !isDigest(digest.get_ref<const std::string&>()))
            throw BadRequest(where + chunk + " is not a digest of 64 lower-case hexadecimal characters.");
        const std::optional<std::int64_t> chunkSize = chunks.chunkSize(digest.get_ref<const std::string&>());
        if (!chunkSize)
            throw BadRequest(where + chunk + " is not on the server; upload it first.");
        if (__builtin_add_overflow(sum, *chunkSize, &sum))
            throw BadRequest(where + "its chunks are too large.");
        result.chunks.push_back(digest.get<std::string>());
    }
    if (sum != result.size)
        throw BadRequest(where + "its chunks hold " + std::to_string(sum) + " bytes, but \"size\" says " +
                         std::to_string(result.size) + ".");
    return result;
}

} // namespace

bool isMediaType(std::string_view text)
{
    const std::size_t slash = text.find('/');
    if (text.size() > 255 || slash == std::string_view::npos || slash == 0 || slash + 1 == text.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != slash && !isTokenChar(text[i]))
            return false;
    }
    return true;
}

std::vector<std::string> parseCheckRequest(std::string_view body)
{
    const Json request = parseObject(body);
    const auto hashes = request.find("hashes");
    if (hashes == request.end() || !hashes->is_array())
        throw BadRequest("\"hashes\" must be a list of chunk digests.");
    if (hashes->size() > maxCheckDigests)
        throw BadRequest("At most " + std::to_string(maxCheckDigests) + " digests can be checked at once.");
    std::vector<std::string> digests;
    digests.reserve(hashes->size());
    for (const Json& digest : *hashes) {
        if (!digest.is_string() || !isDigest(digest.get_ref<const std::string&>()))
            throw BadRequest("Each entry of \"hashes\" must be a digest of 64 lower-case hexadecimal characters.");
        digests.push_back(digest.get<std::string>());
    }
    return digests;
}

std::string checkAnswer(const std::vector<std::string>& held)
{
    return Json({{"have", held}}).dump();
}

Transfer parseTransferRequest(std::string_view body, const ChunkStore& chunks, std::int64_t now,
                              std::int64_t daySeconds)
{
    const Json request = parseObject(body);
    const auto files = request.find("files");
    if (files == request.end() || !files->is_array() || files->empty())
        throw BadRequest("\"files\" must be a list of at least one file.");

    Transfer transfer;
    for (std::size_t i = 0; i < files->size(); ++i)
        transfer.files.push_back(parseFile((*files)[i], i + 1, chunks));
    transfer.recipients = optionalString(request, "recipients");
    transfer.subject = optionalString(request, "subject");
    const std::string password = optionalString(request, "password");
    if (!password.empty())
        transfer.setPassword(password);

    transfer.createdAt = now;
    if (const auto days = request.find("expiry_days"); days != request.end()) {
        const std::optional<std::int64_t> count = nonNegativeInteger(*days);
        if (!count || *count < 1 || *count > maxExpiryDays)
            throw BadRequest("\"expiry_days\" must be a whole number from 1 to " + std::to_string(maxExpiryDays) + ".");
        transfer.expiresAt = now + *count * daySeconds;
    }
    return transfer;
}

std::string transferAnswer(std::string_view url)
{
    return Json({{"url", url}}).dump();
}

std::string errorAnswer(std::string_view message)
{
    // Messages may quote what the sender sent; replacing invalid UTF-8 keeps dump() from throwing.
    return Json({{"error", {{"message", message}}}}).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace quillane::devserver
