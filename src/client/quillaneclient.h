// The transfer client: turns a list of local files into a secure download link.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quillane {

class HttpSession;

// Sends files to the service as content-addressed chunks: each file is read in chunks of chunkSize,
// each chunk hashed with SHA-256, only the chunks the service does not hold yet are uploaded, and
// the transfer is then created from the per-file chunk lists.
//
// A client serves one send; make a fresh one for the next. Errors are thrown: QuillaneError for the
// system's own messages, TransportError, FileError and CancelledError (errors.h) for the rest.
class QuillaneClient {
public:
    static constexpr std::int64_t chunkSize = 6 * 1024 * 1024;

    // One file as announced to the service.
    class FileManifest {
    public:
        FileManifest(std::string name, std::string mime, std::int64_t size, std::vector<std::string> chunks = {});

        const std::string& name() const { return m_name; }
        const std::string& mime() const { return m_mime; }
        std::int64_t size() const { return m_size; }
        // The chunk digests in file order, 64 lower-case hexadecimal characters each.
        const std::vector<std::string>& chunks() const { return m_chunks; }
        void setChunks(std::vector<std::string> chunks) { m_chunks = std::move(chunks); }

    private:
        std::string m_name;
        std::string m_mime;
        std::int64_t m_size;
        std::vector<std::string> m_chunks;
    };

    // (bytes done, bytes total, status text). Bytes done never decreases; it may end below the total
    // when a file shrank, or above it when a file grew, after the sizes were taken.
    using ProgressReport = std::function<void(std::int64_t done, std::int64_t total, const std::string& text)>;

    // server: the service's base URL; surrounding white space and every trailing "/" are dropped.
    // apiKey: sent as it is, as the bearer token of every request. No I/O happens here.
    QuillaneClient(std::string_view server, std::string apiKey);
    ~QuillaneClient();
    QuillaneClient(const QuillaneClient&) = delete;
    QuillaneClient& operator=(const QuillaneClient&) = delete;

    const std::string& server() const { return m_server; }
    const std::string& apiKey() const { return m_apiKey; }

    // Sends the files at paths, in order, as one transfer and returns its secure link.
    // Empty files are left out; a file that cannot be read ends the send with a FileError.
    // Blocking: run it on a worker thread. report is called on that same thread, and the send
    // waits for each call to return; a caller that wants reports on its UI thread forwards them.
    std::string uploadAndCreate(const std::vector<std::string>& paths, const std::string& recipients,
                                const std::string& password, const std::string& subject, std::int64_t expiryDays,
                                const ProgressReport& report);

    // Makes a running uploadAndCreate stop soon with CancelledError. Safe from any thread; meant
    // for quitting the app, which must not wait for a send of many gigabytes.
    void cancel();

private:
    friend struct QuillaneClientTestAccess;

    std::unordered_set<std::string> checkChunks(const std::vector<std::string>& digests);
    void putChunk(const std::string& hash, std::span<const std::byte> bytes);
    std::string createTransfer(const std::vector<FileManifest>& files, const std::string& recipients,
                               const std::string& password, const std::string& subject, std::int64_t expiryDays);
    // Posts a JSON text and returns the body of a successful answer.
    std::string postJSON(std::string_view path, const std::string& jsonBody);
    static void throwIfBad(long status, const std::string& body);
    static std::int64_t fileSize(const std::string& path);
    static std::string guessMime(const std::string& path);
    void throwIfCancelled() const;

    std::string m_server;
    std::string m_apiKey;
    std::unique_ptr<HttpSession> m_session;
};

} // namespace quillane
