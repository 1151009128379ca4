// What the client tests share: a scripted service on loopback, temporary files, recorded reports.
#pragma once

#include "client/errors.h"
#include "client/quillaneclient.h"
#include "client/service/servicecalls.h"
#include "support/loopbackserver.h"
#include "support/scriptedservice.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string_view>
#include <typeinfo>

namespace quillane {

// As a test's failure shows a kind.
inline void PrintTo(ErrorKind kind, std::ostream* out)
{
    *out << "ErrorKind " << static_cast<int>(kind) << " (\"" << wordingOf(kind) << "\")";
}

namespace test {

inline std::span<const std::byte> bytesOf(std::string_view text)
{
    return std::as_bytes(std::span(text.data(), text.size()));
}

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
                                      [this](const QuillaneClient::Report& report) {
                                          reports.push_back({report.done, report.total, report.text});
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

// Runs body, expecting it to throw exactly ErrorType (not a subtype) with exactly message.
// kind, when given: the kind the error must carry for a front end to translate it.
template <typename ErrorType, typename Body>
void expectError(Body&& body, const std::string& message, std::optional<ErrorKind> kind = std::nullopt)
{
    try {
        body();
        ADD_FAILURE() << "nothing was thrown; expected: " << message;
    } catch (const ErrorType& error) {
        EXPECT_EQ(typeid(error), typeid(ErrorType)) << "a subtype was thrown: " << typeid(error).name();
        EXPECT_EQ(error.what(), message);
        if (kind) {
            EXPECT_EQ(error.kind(), *kind) << message;
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the wrong kind of error was thrown: " << error.what();
    }
}

} // namespace test
} // namespace quillane
