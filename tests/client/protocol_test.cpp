// The service calls on the wire: batching, answer rules, statuses, limits and transport failures.
#include "clientfixture.h"
#include "tlsserver.h"

namespace quillane::test {
namespace {

std::vector<std::string> digestsNumbered(std::size_t count)
{
    std::vector<std::string> digests;
    for (std::size_t i = 0; i < count; ++i) {
        char digest[65];
        std::snprintf(digest, sizeof digest, "%064zx", i);
        digests.emplace_back(digest);
    }
    return digests;
}

std::string nested(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST_F(ClientTest, DigestsAreCheckedInBatchesOfTwoThousandInOrder)
{
    const struct {
        std::size_t digests;
        std::vector<std::size_t> batches;
    } cases[] = {{0, {}}, {1, {1}}, {2000, {2000}}, {2001, {2000, 1}}, {4500, {2000, 2000, 500}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.digests) + " digests");
        const auto digests = digestsNumbered(c.digests);
        service.held = {digests.begin(), digests.end()};
        ServiceCalls client(server.baseUrl(), apiKey);
        const auto before = server.requests().size();

        const auto held = client.checkChunks(digests);

        EXPECT_EQ(held, std::unordered_set<std::string>(digests.begin(), digests.end()));
        const auto requests = server.requests();
        ASSERT_EQ(requests.size() - before, c.batches.size());
        std::vector<std::string> sent;
        for (std::size_t i = 0; i < c.batches.size(); ++i) {
            const auto hashes =
                nlohmann::json::parse(requests[before + i].body).at("hashes").get<std::vector<std::string>>();
            EXPECT_EQ(hashes.size(), c.batches[i]);
            sent.insert(sent.end(), hashes.begin(), hashes.end());
        }
        EXPECT_EQ(sent, digests);
    }
}

TEST_F(ClientTest, FailedBatchEndsTheCheckAndNoLaterBatchIsSent)
{
    int batch = 0;
    service.onCheck = [&](const RecordedRequest&) {
        return ++batch == 2 ? ScriptedResponse::json(500, "{}") : ScriptedResponse::json(200, R"({"have":[]})");
    };
    ServiceCalls client(server.baseUrl(), apiKey);
    expectError<QuillaneError>([&] { client.checkChunks(digestsNumbered(4500)); }, "Something went wrong (HTTP 500).");
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(ClientTest, CheckAnswersThatAreNotAListOfStringsAddNothing)
{
    const auto digests = digestsNumbered(2);
    const std::string d0 = "\"" + digests[0] + "\"";
    const std::string unasked(64, 'f');
    const struct {
        const char* name;
        std::string answer;
        std::unordered_set<std::string> held;
    } cases[] = {
        {"held digests", "{\"have\":[" + d0 + "]}", {digests[0]}},
        {"a digest that was not asked about", "{\"have\":[" + d0 + ",\"" + unasked + "\"]}", {digests[0], unasked}},
        {"one element not a string", "{\"have\":[" + d0 + ",5]}", {}},
        {"have is a string", "{\"have\":" + d0 + "}", {}},
        {"no have", "{\"held\":[" + d0 + "]}", {}},
        {"an array at the top", "[" + d0 + "]", {}},
        {"not JSON", "<html>busy</html>", {}},
        {"truncated", "{\"have\":[" + d0, {}},
        {"not UTF-8", "{\"have\":[\"\xC3\x28\"]}", {}},
        {"nested a hundred thousand deep", "{\"have\":" + nested(100000) + "}", {}},
        {"an empty answer", "", {}},
    };
    for (const auto& c : cases) {
        service.onCheck = [&](const RecordedRequest&) { return ScriptedResponse::json(200, c.answer); };
        ServiceCalls client(server.baseUrl(), apiKey);
        EXPECT_EQ(client.checkChunks(digests), c.held) << c.name;
    }
}

TEST(Status, DecidesSuccessAndTheMessage)
{
    const struct {
        long status;
        std::string body;
        std::optional<std::string> message; // nullopt: success
    } cases[] = {
        {200, "", std::nullopt},
        {299, "{\"error\":{\"message\":\"ignored\"}}", std::nullopt},
        {199, "", "Something went wrong (HTTP 199)."},
        {300, "", "Something went wrong (HTTP 300)."},
        {401, "{\"error\":{\"message\":\"Token expired\"}}", keyRejected},
        {403, "", keyRejected},
        {500, "{\"error\":{\"message\":\"  Disk full \"}}", "  Disk full "},
        {400, "{\"error\":{\"message\":\"\"}}", ""},
        {500, "{\"message\":\"top level\"}", "Something went wrong (HTTP 500)."},
        {500, "{\"error\":\"a string\"}", "Something went wrong (HTTP 500)."},
        {500, "{\"error\":{\"message\":42}}", "Something went wrong (HTTP 500)."},
        {502, "<html>Bad gateway</html>", "Something went wrong (HTTP 502)."},
        {500, "{\"error\":" + nested(100000) + "}", "Something went wrong (HTTP 500)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body.substr(0, 40));
        if (c.message == keyRejected)
            expectError<ApiKeyError>([&] { ServiceCalls::throwIfBad(c.status, c.body); }, *c.message);
        else if (c.message)
            expectError<QuillaneError>([&] { ServiceCalls::throwIfBad(c.status, c.body); }, *c.message);
        else
            EXPECT_NO_THROW(ServiceCalls::throwIfBad(c.status, c.body));
    }
}

TEST_F(ClientTest, StatusRulesApplyToEveryCall)
{
    ServiceCalls client(server.baseUrl(), apiKey);
    service.onCheck = [](const RecordedRequest&) {
        return ScriptedResponse::json(401, R"({"error":{"message":"Token expired"}})");
    };
    expectError<ApiKeyError>([&] { client.checkChunks(digestsNumbered(1)); }, keyRejected);

    service.onPut = [](const RecordedRequest&) { return ScriptedResponse::json(201, "not even JSON"); };
    EXPECT_NO_THROW(client.putChunk(digestsNumbered(1)[0], bytesOf("bytes"))) << "any 2xx stores the chunk";

    service.onTransfer = [](const RecordedRequest&) {
        return ScriptedResponse::json(422, R"({"error":{"message":"Recipient address is invalid."}})");
    };
    expectError<QuillaneError>([&] { client.createTransfer({}, {"x", "", "", 0}); }, "Recipient address is invalid.");
}

TEST_F(ClientTest, RedirectsAreNotFollowed)
{
    service.onCheck = [this](const RecordedRequest&) {
        ScriptedResponse moved = ScriptedResponse::json(302, "");
        moved.headers.emplace_back("Location", server.baseUrl() + "/elsewhere");
        return moved;
    };
    ServiceCalls client(server.baseUrl(), apiKey);
    expectError<QuillaneError>([&] { client.checkChunks(digestsNumbered(1)); }, "Something went wrong (HTTP 302).");
    EXPECT_EQ(server.requests().size(), 1u) << "the bearer token must not follow a redirect";
}

TEST_F(ClientTest, TransferBodyCarriesOnlyTheOptionsThatAreSet)
{
    const std::vector<QuillaneClient::FileManifest> manifests = {
        {"a.pdf", "application/pdf", 3, {std::string(64, 'a')}}};
    const nlohmann::json fileList = {
        {{"name", "a.pdf"}, {"mime", "application/pdf"}, {"size", 3}, {"chunks", {std::string(64, 'a')}}}};
    const struct {
        const char* name;
        std::vector<QuillaneClient::FileManifest> manifests;
        std::string recipients, password, subject;
        std::int64_t expiryDays;
        nlohmann::json body;
    } cases[] = {
        {"nothing optional", manifests, "", "", "", 0, {{"files", fileList}}},
        {"negative expiry", manifests, "", "", "", -3, {{"files", fileList}}},
        {"everything",
         manifests,
         "a@example.com,b@example.com",
         " pw ",
         "Plans",
         30,
         {{"files", fileList},
          {"recipients", "a@example.com,b@example.com"},
          {"password", " pw "},
          {"subject", "Plans"},
          {"expiry_days", 30}}},
        {"no files", {}, "", "", "", 1, {{"files", nlohmann::json::array()}, {"expiry_days", 1}}},
    };
    for (const auto& c : cases) {
        ServiceCalls client(server.baseUrl(), apiKey);
        EXPECT_EQ(client.createTransfer(c.manifests, {c.recipients, c.password, c.subject, c.expiryDays}), theLink);
        EXPECT_EQ(nlohmann::json::parse(server.requests().back().body), c.body) << c.name;
    }
}

TEST_F(ClientTest, TransferAnswerWithoutALinkIsAnError)
{
    for (const std::string answer :
         {R"({"url":""})", R"({"url":5})", R"({"link":"https://x"})", "[]", "not JSON", R"({"url":"https://x)"}) {
        service.onTransfer = [&](const RecordedRequest&) { return ScriptedResponse::json(200, answer); };
        ServiceCalls client(server.baseUrl(), apiKey);
        expectError<QuillaneError>(
            [&] {
                client.createTransfer({}, {"", "", "", 0});
            },
            "The server did not return a link.");
    }
}

TEST_F(ClientTest, AnswersAreBoundedWhateverTheirFraming)
{
    using Framing = ScriptedResponse::Framing;
    const std::size_t limit = 4 * 1024 * 1024;
    const std::string link = "\"" + theLink + "\"";
    const struct {
        Framing framing;
        std::size_t size;
        bool accepted;
    } cases[] = {
        {Framing::Length, limit, true},       {Framing::Length, limit + 1, false}, {Framing::Chunked, limit, true},
        {Framing::Chunked, limit + 1, false}, {Framing::Close, limit + 1, false},  {Framing::Chunked, 3 * limit, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.framing)) + " " + std::to_string(c.size));
        // A valid answer padded with blanks to the size.
        std::string answer = "{\"url\":" + link + "}";
        answer.append(c.size - answer.size(), ' ');
        service.onTransfer = [&](const RecordedRequest&) {
            ScriptedResponse response = ScriptedResponse::json(200, answer);
            response.framing = c.framing;
            return response;
        };
        ServiceCalls client(server.baseUrl(), apiKey);
        if (c.accepted)
            EXPECT_EQ(client.createTransfer({}, {"", "", "", 0}), theLink);
        else
            expectError<QuillaneError>(
                [&] {
                    client.createTransfer({}, {"", "", "", 0});
                },
                "The server sent an unexpectedly large answer.", ErrorKind::AnswerTooLarge);
    }
}

TEST_F(ClientTest, TransportFailuresSayWhatHappenedAndNeverShowTheKey)
{
    const RefusingPort refusing;
    const std::string refused = refusing.baseUrl();
    service.onCheck = [](const RecordedRequest&) {
        ScriptedResponse dropped;
        dropped.dropWithoutAnswer = true;
        return dropped;
    };
    // A server that answers a TLS handshake in plain text.
    LoopbackServer plain;
    plain.setGreeting("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
    const std::string plainInTls = "https://127.0.0.1:" + std::to_string(plain.port());
    const struct {
        const char* name;
        std::string server;
        const char* detail;
        ConnectionProblem problem; // what a front end says in the user's language
    } cases[] = {
        {"connection refused", refused, "Failed to connect to 127.0.0.1 port", ConnectionProblem::CannotConnect},
        {"connection dropped", server.baseUrl(), "Empty reply from server", ConnectionProblem::NothingReceived},
        {"no TLS handshake", plainInTls, "SSL", ConnectionProblem::SecureConnectionFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceCalls client(c.server, apiKey);
        try {
            client.checkChunks(digestsNumbered(1));
            ADD_FAILURE() << "no error";
        } catch (const TransportError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("The connection to the server failed: ")) << message;
            EXPECT_EQ(error.kind(), ErrorKind::ConnectionFailed) << message;
            ASSERT_EQ(error.arguments().size(), 1u);
            EXPECT_NE(error.arguments()[0].find(c.detail), std::string::npos) << message;
            EXPECT_NE(message.find(c.detail), std::string::npos) << message;
            EXPECT_EQ(message.find(apiKey), std::string::npos) << message;
            EXPECT_EQ(error.problem(), c.problem) << message;
        }
    }
}

TEST_F(ClientTest, ProxiesNamedInTheEnvironmentNeverSeeRequestsToThisMachine)
{
    // Plain http to this machine carries the key in clear: a proxy would read it.
    LoopbackServer proxy([](const RecordedRequest&) { return ScriptedResponse::json(200, R"({"have":[]})"); });
    const char* variables[] = {"http_proxy", "all_proxy", "ALL_PROXY"};
    for (const char* variable : variables)
        ::setenv(variable, proxy.baseUrl().c_str(), 1);
    ServiceCalls client(server.baseUrl(), apiKey);
    const auto outcome = [&] {
        try {
            client.checkChunks(digestsNumbered(1));
            return std::string();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
    }();
    for (const char* variable : variables)
        ::unsetenv(variable);

    EXPECT_EQ(outcome, "");
    EXPECT_TRUE(proxy.requests().empty());
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(Tls, CertificatesAreVerified)
{
    // A server with a self-signed certificate for 127.0.0.1: accepting it would let anyone in the
    // middle read the API key.
    TempDir dir;
    const auto key = dir.path() / "key.pem";
    const auto certificate = dir.path() / "cert.pem";
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                                "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
                                key.string() + "' -out '" + certificate.string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    TlsCheckServer tls(certificate, key);
    ASSERT_TRUE(tls.isServing());

    ServiceCalls client(tls.baseUrl(), apiKey);
    try {
        client.checkChunks(digestsNumbered(1));
        ADD_FAILURE() << "a self-signed certificate was accepted";
    } catch (const TransportError& error) {
        EXPECT_NE(std::string(error.what()).find("certificate"), std::string::npos) << error.what();
        EXPECT_EQ(error.problem(), ConnectionProblem::CertificateNotTrusted) << error.what();
    }
    EXPECT_EQ(tls.answered(), 0);
}

} // namespace
} // namespace quillane::test
