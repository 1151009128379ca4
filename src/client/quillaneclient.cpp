// The transfer client: chunking, hashing and the deduplicating upload.
#include "client/quillaneclient.h"

#include "client/chunkreader.h"
#include "client/errors.h"
#include "client/filereader.h"
#include "client/serveraddress.h"
#include "client/servicecalls.h"
#include "client/text.h"

#include <chrono>
#include <optional>
#include <stdexcept>

namespace quillane {
namespace {

FileError changedWhileSending(const std::string& name)
{
    return FileError(text::quoted(name) + " changed while it was being sent. Try again.");
}

// What the hashing observer is told at most this often, so a front end need not throttle it.
constexpr std::chrono::milliseconds hashingObserverInterval(200);

const char* tableMime(std::string_view mime)
{
    const char* known = knownMimeType(mime);
    if (!known)
        throw std::invalid_argument("not a content type the client announces: " + std::string(mime));
    return known;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QuillaneClient::FileManifest::Digest digestOfHex(std::string_view hex)
{
    QuillaneClient::FileManifest::Digest digest{};
    if (hex.size() != 2 * digest.size())
        throw std::invalid_argument("a chunk digest is 64 hexadecimal characters");
    for (std::size_t i = 0; i < digest.size(); ++i) {
        const int high = hexValue(hex[2 * i]);
        const int low = hexValue(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            throw std::invalid_argument("a chunk digest is 64 lower-case hexadecimal characters");
        digest[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return digest;
}

std::vector<QuillaneClient::FileManifest::Digest> digestsOfHex(const std::vector<std::string>& hexes)
{
    std::vector<QuillaneClient::FileManifest::Digest> digests;
    digests.reserve(hexes.size());
    for (const std::string& hex : hexes)
        digests.push_back(digestOfHex(hex));
    return digests;
}

} // namespace

QuillaneClient::FileManifest::FileManifest(std::string name, std::string_view mime, std::int64_t size,
                                           std::vector<std::string> chunks)
    : FileManifest(std::move(name), mime, size, digestsOfHex(chunks))
{
}

QuillaneClient::FileManifest::FileManifest(std::string name, std::string_view mime, std::int64_t size,
                                           std::vector<Digest> digests)
    : m_name(std::move(name)), m_mime(tableMime(mime)), m_size(size), m_digests(std::move(digests))
{
}

std::string QuillaneClient::FileManifest::chunk(std::size_t index) const
{
    return text::hex(m_digests.at(index));
}

std::vector<std::string> QuillaneClient::FileManifest::chunks() const
{
    std::vector<std::string> hexes;
    hexes.reserve(m_digests.size());
    for (std::size_t i = 0; i < m_digests.size(); ++i)
        hexes.push_back(chunk(i));
    return hexes;
}

void QuillaneClient::FileManifest::setChunks(std::vector<std::string> chunks)
{
    m_digests = digestsOfHex(chunks);
}

QuillaneClient::QuillaneClient(std::string_view server, std::string apiKey, std::stop_token stop)
    : m_server(text::trimmed(server)), m_apiKey(std::move(apiKey)), m_stop(std::move(stop))
{
    while (!m_server.empty() && m_server.back() == '/')
        m_server.pop_back();
    m_service = std::make_unique<ServiceCalls>(m_server, m_apiKey, m_stop);
}

QuillaneClient::~QuillaneClient() = default;

void QuillaneClient::throwIfStopped() const
{
    if (m_stop.stop_requested())
        throw CancelledError();
}

std::string QuillaneClient::uploadAndCreate(const std::vector<std::string>& paths, const std::string& recipients,
                                            const std::string& password, const std::string& subject,
                                            std::int64_t expiryDays, const ProgressReport& report)
{
    std::int64_t total = 0;
    for (const std::string& path : paths)
        total += fileSize(path);
    if (paths.empty())
        throw FileError("No files to send.");
    checkServerAddress(m_server);
    checkApiKey(m_apiKey);

    m_summary = Summary();
    m_bytesUploadedSoFar = 0;
    ChunkBuffers buffers(static_cast<std::size_t>(chunkSize));
    std::int64_t done = 0;
    Summary summary;
    std::vector<FileManifest>& manifests = summary.files;
    manifests.reserve(paths.size()); // no doubling: a send of many small files holds little else
    std::optional<std::chrono::steady_clock::time_point> lastObserved; // the first call is not held back

    for (const std::string& path : paths) {
        const std::string name = text::lastPathComponent(path);
        report(done, total, "Reading " + name);
        throwIfStopped();
        FileReader file(path, name);

        std::vector<std::string> hashes;
        std::vector<ChunkPlace> places;
        {
            const std::int64_t size = file.sizeWhenOpened();
            ChunkReader hashing(file, buffers, size);
            while (auto chunk = hashing.next()) {
                hashes.push_back(std::move(chunk->digest));
                places.push_back(chunk->place);
                throwIfStopped();
                const auto now = std::chrono::steady_clock::now();
                if (m_hashingObserver && (!lastObserved || now - *lastObserved >= hashingObserverInterval)) {
                    lastObserved = now;
                    m_hashingObserver(name, chunk->place.offset + static_cast<std::int64_t>(chunk->place.length), size);
                }
            }
        }
        if (hashes.empty())
            continue; // an empty file has nothing to send
        const std::int64_t hashedBytes = places.back().offset + static_cast<std::int64_t>(places.back().length);
        // Chunks the service holds are never read again: a file rewritten while it was hashed would
        // otherwise be announced as a mix of its old and new chunks, a file that never existed.
        if (hashedBytes != file.sizeWhenOpened() || !file.unchangedSinceOpened())
            throw changedWhileSending(name);

        const std::unordered_set<std::string> held = m_service->checkChunks(hashes);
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
                m_service->putChunk(hashes[i], chunk->bytes);
                summary.bytesUploaded += static_cast<std::int64_t>(places[i].length);
                m_bytesUploadedSoFar = summary.bytesUploaded;
            } else {
                summary.bytesHeld += static_cast<std::int64_t>(places[i].length);
            }
            done += static_cast<std::int64_t>(places[i].length);
            report(done, total, "Uploading " + name);
        }
        // The held chunks, unread since, must still be what the file holds when the transfer names them.
        if (!file.unchangedSinceOpened())
            throw changedWhileSending(name);
        manifests.emplace_back(name, guessMime(path), hashedBytes, digestsOfHex(hashes));
    }

    if (manifests.empty())
        throw FileError("No files to send.");
    report(total, total, "Creating secure link");
    std::string link = m_service->createTransfer(manifests, recipients, password, subject, expiryDays);
    m_summary = std::move(summary);
    return link;
}

} // namespace quillane
