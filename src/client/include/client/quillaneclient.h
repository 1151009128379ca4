// The transfer client: turns a list of local files into a secure download link.
#pragma once

#include "client/digest.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

class ServiceCalls;

// Sends files to the service as content-addressed chunks: each file is read in chunks of chunkSize,
// each chunk hashed with SHA-256, only the chunks the service does not hold yet are uploaded, and
// the transfer is then created from the per-file chunk lists.
//
// A client serves one send; make a fresh one for the next. Every error it throws is a QuillaneError
// (errors.h), whose message() is the sentence to show.
class QuillaneClient {
public:
    static constexpr std::int64_t chunkSize = 6 * 1024 * 1024;

    // One file as announced to the service, kept lean: a send of many small files holds one per file.
    class FileManifest {
    public:
        using Digest = quillane::Digest;

        // mime must be one of the content types the client announces (those of its extension table and
        // "application/octet-stream"): it is kept as a pointer into that table. Anything else throws
        // std::invalid_argument.
        FileManifest(std::string name, std::string_view mime, std::int64_t size, std::vector<Digest> digests);
        // chunks as the wire writes them: 64 lower-case hexadecimal characters each, else std::invalid_argument.
        FileManifest(std::string name, std::string_view mime, std::int64_t size, std::vector<std::string> chunks = {});

        const std::string& name() const { return m_name; }
        std::string_view mime() const { return m_mime; }
        std::int64_t size() const { return m_size; }
        std::size_t chunkCount() const { return m_digests.size(); }
        const std::vector<Digest>& digests() const { return m_digests; }
        // The chunk digests in file order as the wire writes them; made on each call.
        std::vector<std::string> chunks() const;

    private:
        std::string m_name;
        const char* m_mime;
        std::int64_t m_size;
        std::vector<Digest> m_digests;
    };

    // What a successful send did: the files as announced, in order (empty files are left out), and the
    // bytes of their chunks that were uploaded and that the service already held.
    struct Summary {
        std::vector<FileManifest> files;
        std::int64_t bytesUploaded = 0;
        std::int64_t bytesHeld = 0;
    };

    // What a send is doing when it reports. For each file in turn one Reading report, then one Uploading
    // report for each of its chunks; one CreatingLink report last of all.
    enum class Phase {
        Reading,      // the file is about to be read and its chunks hashed, then looked up at the service
        Uploading,    // one more of the file's chunks was uploaded, or found held by the service
        CreatingLink, // every file is done: the transfer request goes out once the report returns
    };

    // One progress report. A front end tells the phase by phase, never by the words of text.
    struct Report {
        // Bytes done never decreases; it may end below the total when a file shrank, or above it when a
        // file grew, after the sizes were taken.
        std::int64_t done = 0;
        std::int64_t total = 0;
        Phase phase = Phase::Reading;
        // The file's place among the paths given, from 0 (an empty file, left out of the transfer, takes
        // its place too), and its name as the transfer announces it. CreatingLink concerns no file: the
        // number of paths and an empty name.
        std::size_t fileIndex = 0;
        std::string fileName;
        // The status in English: "Reading a.pdf", "Uploading a.pdf", "Creating secure link".
        std::string text;
    };

    using ProgressReport = std::function<void(const Report& report)>;

    // (file name, bytes of that file hashed so far, its size): the hashing pass of each file, which
    // comes before its first Uploading report and takes long for a large file.
    using HashingObserver = std::function<void(const std::string& name, std::int64_t hashed, std::int64_t size)>;

    // server: the service's base URL; surrounding white space and every trailing "/" are dropped.
    // apiKey: sent as it is, as the bearer token of every request. No I/O happens here.
    // stop: when a stop is requested, a running uploadAndCreate ends soon with CancelledError, also in
    // the middle of a request. Whoever runs the send owns its std::stop_source.
    QuillaneClient(std::string_view server, std::string apiKey, std::stop_token stop = {});
    ~QuillaneClient();
    QuillaneClient(const QuillaneClient&) = delete;
    QuillaneClient& operator=(const QuillaneClient&) = delete;

    const std::string& server() const { return m_server; }
    const std::string& apiKey() const { return m_apiKey; }

    // Optional. Called on the thread that runs uploadAndCreate, at most about five times a second.
    void setHashingObserver(HashingObserver observer) { m_hashingObserver = std::move(observer); }

    // Sends the files at paths, in order, as one transfer and returns its secure link.
    // Empty files are left out; a file that cannot be read ends the send with a FileError.
    // Blocking: run it on a worker thread. report is called on that same thread, and the send
    // waits for each call to return; a caller that wants reports on its UI thread forwards them.
    std::string uploadAndCreate(const std::vector<std::string>& paths, const std::string& recipients,
                                const std::string& password, const std::string& subject, std::int64_t expiryDays,
                                const ProgressReport& report);

    // The summary of the last uploadAndCreate that returned a link; empty before.
    const Summary& summary() const { return m_summary; }

    // Bytes of the running send's chunks uploaded so far, not counting those the service held: what
    // a rate of sending is made of. For the report callback, which runs on the sending thread.
    std::int64_t bytesUploadedSoFar() const { return m_bytesUploadedSoFar; }

private:
    // One run of uploadAndCreate: its files' passes and its progress.
    class Run;

    void throwIfStopped() const;

    std::string m_server;
    std::string m_apiKey;
    std::stop_token m_stop;
    HashingObserver m_hashingObserver;
    Summary m_summary;
    std::int64_t m_bytesUploadedSoFar = 0;
    std::unique_ptr<ServiceCalls> m_service;
};

} // namespace quillane
