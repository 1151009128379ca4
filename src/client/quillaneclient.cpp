// The transfer client: chunking, hashing, the deduplicating upload and the three service calls.
#include "quillaneclient.h"

#include "chunkreader.h"
#include "errors.h"
#include "filereader.h"
#include "httpsession.h"
#include "serveraddress.h"
#include "text.h"
#include "wirejson.h"

#include <algorithm>
#include <cctype>
#include <sys/stat.h>

namespace quillane {
namespace {

constexpr const char* userAgent = "QuillaneMac/1.0.0";
constexpr const char* jsonType = "application/json";
constexpr const char* binaryType = "application/octet-stream";
constexpr std::size_t checkBatchSize = 2000;

const char* const keyNotAccepted = "Your Quillane API key was not accepted. Check it (Settings \u2192 API access) and "
                                   "that your plan includes the API.";

std::span<const std::byte> bytesOf(const std::string& text)
{
    return std::as_bytes(std::span(text.data(), text.size()));
}

QuillaneError changedWhileSending(const std::string& name)
{
    return QuillaneError(text::quoted(name) + " changed while it was being sent. Try again.");
}

} // namespace

QuillaneClient::FileManifest::FileManifest(std::string name, std::string mime, std::int64_t size,
                                           std::vector<std::string> chunks)
    : m_name(std::move(name)), m_mime(std::move(mime)), m_size(size), m_chunks(std::move(chunks))
{
}

QuillaneClient::QuillaneClient(std::string_view server, std::string apiKey)
    : m_server(text::trimmed(server)), m_apiKey(std::move(apiKey))
{
    while (!m_server.empty() && m_server.back() == '/')
        m_server.pop_back();
    m_session = std::make_unique<HttpSession>(m_apiKey, userAgent);
}

QuillaneClient::~QuillaneClient() = default;

void QuillaneClient::cancel()
{
    m_session->cancel();
}

void QuillaneClient::throwIfCancelled() const
{
    if (m_session->cancelled())
        throw CancelledError("The send was stopped.");
}

std::string QuillaneClient::uploadAndCreate(const std::vector<std::string>& paths, const std::string& recipients,
                                            const std::string& password, const std::string& subject,
                                            std::int64_t expiryDays, const ProgressReport& report)
{
    std::int64_t total = 0;
    for (const std::string& path : paths)
        total += fileSize(path);
    if (paths.empty())
        throw QuillaneError("No files to send.");
    checkServerAddress(m_server);
    checkApiKey(m_apiKey);

    ChunkBuffers buffers(static_cast<std::size_t>(chunkSize));
    std::int64_t done = 0;
    std::vector<FileManifest> manifests;

    for (const std::string& path : paths) {
        const std::string name = text::lastPathComponent(path);
        report(done, total, "Reading " + name);
        throwIfCancelled();
        FileReader file(path, name);

        std::vector<std::string> hashes;
        std::vector<ChunkPlace> places;
        {
            ChunkReader hashing(file, buffers, file.size());
            while (auto chunk = hashing.next()) {
                hashes.push_back(std::move(chunk->digest));
                places.push_back(chunk->place);
                throwIfCancelled();
            }
        }
        if (hashes.empty())
            continue; // an empty file has nothing to send
        const std::int64_t hashedBytes = places.back().offset + static_cast<std::int64_t>(places.back().length);

        const std::unordered_set<std::string> held = checkChunks(hashes);
        std::vector<ChunkPlace> toSend;
        for (std::size_t i = 0; i < hashes.size(); ++i) {
            if (!held.contains(hashes[i]))
                toSend.push_back(places[i]);
        }
        // The chunks to send are read and hashed again, so that no chunk is ever stored under a
        // digest its bytes do not have, whatever happened to the file since it was hashed.
        ChunkReader sending(file, buffers, std::move(toSend));
        for (std::size_t i = 0; i < hashes.size(); ++i) {
            if (!held.contains(hashes[i])) {
                const auto chunk = sending.next();
                if (!chunk || chunk->place.length != places[i].length || chunk->digest != hashes[i])
                    throw changedWhileSending(name);
                putChunk(hashes[i], chunk->bytes);
            }
            done += static_cast<std::int64_t>(places[i].length);
            report(done, total, "Uploading " + name);
        }
        // A file that grew or shrank after hashing would be announced with a size its chunks do not have.
        if (file.size() != hashedBytes)
            throw changedWhileSending(name);
        manifests.emplace_back(name, guessMime(path), hashedBytes, std::move(hashes));
    }

    if (manifests.empty())
        throw QuillaneError("No files to send.");
    report(total, total, "Creating secure link");
    return createTransfer(manifests, recipients, password, subject, expiryDays);
}

std::unordered_set<std::string> QuillaneClient::checkChunks(const std::vector<std::string>& digests)
{
    std::unordered_set<std::string> held;
    for (std::size_t start = 0; start < digests.size(); start += checkBatchSize) {
        const auto first = digests.begin() + static_cast<std::ptrdiff_t>(start);
        const auto last =
            digests.begin() + static_cast<std::ptrdiff_t>(std::min(digests.size(), start + checkBatchSize));
        const nlohmann::json body = {{"hashes", std::vector<std::string>(first, last)}};
        const auto answer = wire::parse(postJSON("/quillane/api/v1/chunks/check", wire::write(body)));
        // Anything but an array made wholly of strings adds nothing: those chunks are simply uploaded.
        if (!answer || !answer->is_object())
            continue;
        const auto have = answer->find("have");
        if (have == answer->end() || !have->is_array() ||
            !std::all_of(have->begin(), have->end(), [](const nlohmann::json& item) { return item.is_string(); }))
            continue;
        for (const nlohmann::json& item : *have)
            held.insert(item.get<std::string>());
    }
    return held;
}

void QuillaneClient::putChunk(const std::string& hash, std::span<const std::byte> bytes)
{
    const HttpResponse response = m_session->put(m_server + "/quillane/api/v1/chunks/" + hash, bytes, binaryType);
    throwIfBad(response.status, response.body);
}

std::string QuillaneClient::createTransfer(const std::vector<FileManifest>& files, const std::string& recipients,
                                           const std::string& password, const std::string& subject,
                                           std::int64_t expiryDays)
{
    nlohmann::json fileList = nlohmann::json::array();
    for (const FileManifest& file : files) {
        fileList.push_back(
            {{"name", file.name()}, {"mime", file.mime()}, {"size", file.size()}, {"chunks", file.chunks()}});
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

    // Not through postJSON: a transfer sent twice is created twice and mailed twice, so this request
    // is never resent, not even when the connection dies before the answer.
    const std::string json = wire::write(body);
    const HttpResponse response = m_session->postOnce(m_server + "/quillane/api/v1/transfers", bytesOf(json), jsonType);
    throwIfBad(response.status, response.body);
    const auto answer = wire::parse(response.body);
    const std::string* url = wire::stringMember(answer, "url");
    // Control or bidirectional formatting characters cannot be part of a real web address, and could
    // make the link read as something it is not ("gnp.exe" shown as "exe.png").
    if (!url || url->empty() || text::hasDisguisingCharacter(*url))
        throw QuillaneError("The server did not return a link.");
    return *url;
}

std::string QuillaneClient::postJSON(std::string_view path, const std::string& jsonBody)
{
    HttpResponse response = m_session->post(m_server + std::string(path), bytesOf(jsonBody), jsonType);
    throwIfBad(response.status, response.body);
    return std::move(response.body);
}

void QuillaneClient::throwIfBad(long status, const std::string& body)
{
    if (status >= 200 && status <= 299)
        return;
    if (status == 401 || status == 403)
        throw QuillaneError(keyNotAccepted);
    const auto answer = wire::parse(body);
    if (answer && answer->is_object()) {
        const auto error = answer->find("error");
        if (error != answer->end() && error->is_object()) {
            const auto message = error->find("message");
            if (message != error->end() && message->is_string())
                throw QuillaneError(message->get<std::string>());
        }
    }
    throw QuillaneError("Something went wrong (HTTP " + std::to_string(status) + ").");
}

std::int64_t QuillaneClient::fileSize(const std::string& path)
{
    // stat follows a symbolic link: a dropped link to a file counts with the size of that file.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return 0;
    return static_cast<std::int64_t>(info.st_size);
}

std::string QuillaneClient::guessMime(const std::string& path)
{
    std::string extension = text::pathExtension(path);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::pair<const char*, const char*> types[] = {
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
    for (const auto& [known, type] : types) {
        if (extension == known)
            return type;
    }
    return binaryType;
}

} // namespace quillane
