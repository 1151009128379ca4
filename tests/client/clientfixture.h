// What the client tests share: a scripted service on loopback, temporary files, recorded reports.
#pragma once

#include "errors.h"
#include "loopbackserver.h"
#include "quillaneclient.h"
#include "tempdir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>

namespace quillane {

// Reaches the client's private service calls, which the pipeline alone cannot drive to every edge
// (2001 digests would take a 12 GiB file).
struct QuillaneClientTestAccess {
    static std::unordered_set<std::string> checkChunks(QuillaneClient& client, const std::vector<std::string>& digests)
    {
        return client.checkChunks(digests);
    }
    static void putChunk(QuillaneClient& client, const std::string& hash, std::string_view bytes)
    {
        client.putChunk(hash, std::as_bytes(std::span(bytes.data(), bytes.size())));
    }
    static std::string createTransfer(QuillaneClient& client, const std::vector<QuillaneClient::FileManifest>& files,
                                      const std::string& recipients, const std::string& password,
                                      const std::string& subject, std::int64_t expiryDays)
    {
        return client.createTransfer(files, recipients, password, subject, expiryDays);
    }
    static void throwIfBad(long status, const std::string& body) { QuillaneClient::throwIfBad(status, body); }
    static std::int64_t fileSize(const std::string& path) { return QuillaneClient::fileSize(path); }
    static std::string guessMime(const std::string& path) { return QuillaneClient::guessMime(path); }
};

using Access = QuillaneClientTestAccess;

namespace test {

inline const std::string apiKey = "qk_live_7d1f0c";
inline const std::string theLink = "https://quillane.example/t/0123456789abcdef";
inline const std::string keyRejected = "Your Quillane API key was not accepted. Check it (Settings \u2192 API access) "
                                       "and that your plan includes the API.";

struct Report {
    std::int64_t done;
    std::int64_t total;
    std::string text;
    bool operator==(const Report&) const = default;
};

inline void PrintTo(const Report& report, std::ostream* out)
{
    *out << "(" << report.done << ", " << report.total << ", \"" << report.text << "\")";
}

// A service that answers like the real one: it holds the digests in held, answers a check with the
// asked digests it holds, stores nothing on upload and returns theLink. Tests replace single routes.
struct ScriptedService {
    std::set<std::string> held;
    LoopbackServer::Handler onCheck;
    LoopbackServer::Handler onPut;
    LoopbackServer::Handler onTransfer;

    ScriptedResponse answer(const RecordedRequest& request)
    {
        if (request.method == "POST" && request.target == "/quillane/api/v1/chunks/check")
            return onCheck ? onCheck(request) : answerCheck(request);
        if (request.method == "PUT" && request.target.starts_with("/quillane/api/v1/chunks/"))
            return onPut ? onPut(request) : ScriptedResponse::json(200, "{}");
        if (request.method == "POST" && request.target == "/quillane/api/v1/transfers")
            return onTransfer ? onTransfer(request)
                              : ScriptedResponse::json(200, nlohmann::json{{"url", theLink}}.dump());
        return ScriptedResponse::json(404, R"({"error":{"message":"No such route."}})");
    }

    // The asked digests that are in held.
    ScriptedResponse answerCheck(const RecordedRequest& request) const
    {
        const nlohmann::json asked = nlohmann::json::parse(request.body);
        nlohmann::json have = nlohmann::json::array();
        for (const auto& digest : asked.at("hashes")) {
            if (held.contains(digest.get<std::string>()))
                have.push_back(digest);
        }
        return ScriptedResponse::json(200, nlohmann::json{{"have", have}}.dump());
    }
};

class ClientTest : public ::testing::Test {
protected:
    TempDir files;
    ScriptedService service;
    LoopbackServer server{[this](const RecordedRequest& request) { return service.answer(request); }};
    std::vector<Report> reports;

    std::string send(const std::vector<std::string>& paths, const std::string& recipients = "",
                     const std::string& password = "", std::int64_t expiryDays = 0)
    {
        QuillaneClient client(server.baseUrl(), apiKey);
        return client.uploadAndCreate(paths, recipients, password, "", expiryDays,
                                      [this](std::int64_t done, std::int64_t total, const std::string& text) {
                                          reports.push_back({done, total, text});
                                      });
    }

    std::vector<RecordedRequest> requestsTo(std::string_view method) const
    {
        std::vector<RecordedRequest> matching;
        for (const RecordedRequest& request : server.requests()) {
            if (request.method == method)
                matching.push_back(request);
        }
        return matching;
    }
};

// Runs body, expecting it to throw exactly ErrorType with exactly message.
template <typename ErrorType, typename Body> void expectError(Body&& body, const std::string& message)
{
    try {
        body();
        ADD_FAILURE() << "nothing was thrown; expected: " << message;
    } catch (const ErrorType& error) {
        EXPECT_EQ(error.what(), message);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the wrong kind of error was thrown: " << error.what();
    }
}

} // namespace test
} // namespace quillane
