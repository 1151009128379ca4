// The transfer client: chunking, hashing and the deduplicating upload.
#include "client/quillaneclient.h"

#include "client/errors.h"
#include "client/pipeline/filereader.h"
#include "client/pipeline/hashingpass.h"
#include "client/pipeline/verifyingreader.h"
#include "client/service/contenttypes.h"
#include "client/service/serveraddress.h"
#include "client/service/servicecalls.h"
#include "client/text.h"

#include <chrono>
#include <optional>
#include <stdexcept>

namespace quillane {
namespace {

FileError changedWhileSending(const std::string& name)
{
    return FileError(ErrorKind::FileChanged, {name});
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

std::vector<Digest> digestsOfHex(const std::vector<std::string>& hexes)
{
    std::vector<Digest> digests;
    digests.reserve(hexes.size());
    for (const std::string& hex : hexes) {
        Digest digest{};
        if (hex.size() != 2 * digest.size())
            throw std::invalid_argument("a chunk digest is 64 hexadecimal characters");
        for (std::size_t i = 0; i < digest.size(); ++i) {
            const int high = hexValue(hex[2 * i]);
            const int low = hexValue(hex[2 * i + 1]);
            if (high < 0 || low < 0)
                throw std::invalid_argument("a chunk digest is 64 lower-case hexadecimal characters");
            digest[i] = static_cast<std::uint8_t>(high << 4 | low);
        }
        digests.push_back(digest);
    }
    return digests;
}

// A file's chunks as its hashing pass found them, in file order.
struct HashedFile {
    std::vector<Digest> digests;
    std::vector<Fingerprint> fingerprints;
    std::vector<ChunkPlace> places;

    bool empty() const { return places.empty(); }
    std::int64_t bytes() const
    {
        return empty() ? 0 : places.back().offset + static_cast<std::int64_t>(places.back().length);
    }
};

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

std::vector<std::string> QuillaneClient::FileManifest::chunks() const
{
    std::vector<std::string> hexes;
    hexes.reserve(m_digests.size());
    for (const Digest& digest : m_digests)
        hexes.push_back(text::hex(digest));
    return hexes;
}

// One send: each file in turn is hashed, then the service is asked which of its chunks it holds, then the
// others are uploaded; the reports and the summary are made as it goes.
class QuillaneClient::Run {
public:
    Run(QuillaneClient& client, std::int64_t total, const ProgressReport& report)
        : m_client(client), m_total(total), m_report(report), m_buffers(static_cast<std::size_t>(chunkSize))
    {
    }

    // A file's report: its phase, its place among the paths and its name.
    void report(Phase phase, std::size_t place, const std::string& name)
    {
        std::string text = (phase == Phase::Reading ? "Reading " : "Uploading ") + name;
        m_report({m_done, m_total, phase, place, name, std::move(text)});
    }
    // The last report, before the transfer is created: all of it done, whatever the files' sizes became.
    void reportAllDone(std::size_t files)
    {
        m_report({m_total, m_total, Phase::CreatingLink, files, std::string(), "Creating secure link"});
    }

    // Reads the whole file and hashes its chunks. A file whose times or size tell that it changed
    // meanwhile ends the send here, before any request; the upload pass checks the bytes themselves.
    HashedFile hash(FileReader& file, const std::string& name)
    {
        HashedFile hashed;
        const std::int64_t size = file.sizeWhenOpened();
        HashingPass pass(file, m_buffers, m_fingerprinter, size);
        while (const std::optional<Chunk> chunk = pass.next()) {
            hashed.digests.push_back(chunk->digest);
            hashed.fingerprints.push_back(chunk->fingerprint);
            hashed.places.push_back(chunk->place);
            m_client.throwIfStopped();
            observeHashing(name, chunk->place.offset + static_cast<std::int64_t>(chunk->place.length), size);
        }
        // Also when nothing was read: a file that had bytes when it was opened is no empty file to leave out.
        if (hashed.bytes() != size || !file.unchangedSinceOpened())
            throw changedWhileSending(name);
        return hashed;
    }

    // For each chunk, whether the service holds it already. The digests go out as the wire writes them;
    // hexes keeps them for the uploads.
    std::vector<bool> findHeld(const HashedFile& hashed, std::vector<std::string>& hexes)
    {
        hexes.clear();
        hexes.reserve(hashed.digests.size());
        for (const Digest& digest : hashed.digests)
            hexes.push_back(text::hex(digest));
        const std::unordered_set<std::string> held = m_client.m_service->checkChunks(hexes);
        std::vector<bool> flags(hexes.size());
        for (std::size_t i = 0; i < hexes.size(); ++i)
            flags[i] = held.contains(hexes[i]);
        return flags;
    }

    // Reads every chunk again and checks it against the fingerprint taken as it was hashed, then uploads
    // the ones the service does not hold. So no chunk is ever stored under a digest its bytes do not have,
    // and the transfer names no held chunk the file no longer holds: a file's times need not move when it
    // is written (through a shared mapping, on a file system of coarse or stable times).
    void uploadMissing(PositionedReader& reader, std::size_t place, const std::string& name, const HashedFile& hashed,
                       const std::vector<bool>& held, const std::vector<std::string>& hexes)
    {
        VerifyingReader reading(reader, m_buffers, m_fingerprinter, hashed.places);
        for (std::size_t i = 0; i < held.size(); ++i) {
            const auto length = static_cast<std::int64_t>(hashed.places[i].length);
            const std::optional<Chunk> chunk = reading.next();
            if (!chunk || chunk->place.length != hashed.places[i].length ||
                chunk->fingerprint != hashed.fingerprints[i])
                throw changedWhileSending(name);
            if (!held[i]) {
                m_client.m_service->putChunk(hexes[i], chunk->bytes);
                m_summary.bytesUploaded += length;
                m_client.m_bytesUploadedSoFar = m_summary.bytesUploaded;
            } else {
                m_summary.bytesHeld += length;
                m_client.throwIfStopped(); // no request to end it: a large held file reads a while
            }
            m_done += length;
            report(Phase::Uploading, place, name);
        }
    }

    Summary& summary() { return m_summary; }

private:
    void observeHashing(const std::string& name, std::int64_t hashed, std::int64_t size)
    {
        if (!m_client.m_hashingObserver)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (m_lastObserved && now - *m_lastObserved < hashingObserverInterval)
            return;
        m_lastObserved = now;
        m_client.m_hashingObserver(name, hashed, size);
    }

    QuillaneClient& m_client;
    const std::int64_t m_total;
    const ProgressReport& m_report;
    std::int64_t m_done = 0;
    ChunkBuffers m_buffers;
    const Fingerprinter m_fingerprinter; // a seed of its own for every send
    Summary m_summary;
    std::optional<std::chrono::steady_clock::time_point> m_lastObserved; // the first call is not held back
};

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
        throw FileError(ErrorKind::NoFiles, {});
    checkServerAddress(m_server);
    checkApiKey(m_apiKey);

    m_summary = Summary();
    m_bytesUploadedSoFar = 0;
    Run run(*this, total, report);
    std::vector<FileManifest>& manifests = run.summary().files;
    manifests.reserve(paths.size()); // no doubling: a send of many small files holds little else
    std::vector<std::string> hexes;

    for (std::size_t place = 0; place < paths.size(); ++place) {
        const std::string& path = paths[place];
        const std::string name = text::lastPathComponent(path);
        run.report(Phase::Reading, place, name);
        throwIfStopped();
        FileReader file(path, name);
        HashedFile hashed = run.hash(file, name);
        if (hashed.empty())
            continue; // an empty file has nothing to send
        const std::vector<bool> held = run.findHeld(hashed, hexes);
        run.uploadMissing(file, place, name, hashed, held, hexes);
        // Beside the check of every chunk's bytes: a file replaced or touched since it was opened.
        if (!file.unchangedSinceOpened())
            throw changedWhileSending(name);
        manifests.emplace_back(name, guessMime(path), hashed.bytes(), std::move(hashed.digests));
    }

    if (manifests.empty())
        throw FileError(ErrorKind::NoFiles, {});
    run.reportAllDone(paths.size());
    std::string link = m_service->createTransfer(manifests, {recipients, password, subject, expiryDays});
    m_summary = std::move(run.summary());
    return link;
}

} // namespace quillane
