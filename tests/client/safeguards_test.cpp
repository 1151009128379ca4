// What the client refuses to do on a hostile or broken network: send a transfer twice, hand back a
// disguised link, or trust a certificate authority that the system does not.
#include "client/text.h"
#include "clientfixture.h"
#include "tlsserver.h"

#include <cstdlib>
#include <optional>

namespace quillane::test {
namespace {

const std::string noLink = "The server did not return a link.";

struct DroppedRequest {
    const char* name;
    const char* method;
    const char* pathPrefix;
    int answeredBefore;   // requests of that kind answered before the one that is dropped
    std::size_t arrivals; // requests of that kind that reach the service in all
    bool sendSucceeds;
};

void PrintTo(const DroppedRequest& row, std::ostream* out)
{
    *out << row.name;
}

class ConnectionLostAfterTheBody : public ClientTest, public ::testing::WithParamInterface<DroppedRequest> {};

TEST_P(ConnectionLostAfterTheBody, OnlyTheTransferIsNeverSentAgain)
{
    const DroppedRequest& c = GetParam();
    // Two files: a chunk check and an upload of each go out before the transfer, so the dropped
    // request is never the first on its connection, and curl takes the connection for stale.
    const std::vector<std::string> paths = {files.write("a.txt", "alpha"), files.write("b.txt", "bravo")};
    std::atomic<int> seen = 0;
    server.setHandler([&](const RecordedRequest& request) {
        // The service reads the whole request, then closes the connection without a byte of answer.
        if (request.method == c.method && request.target.starts_with(c.pathPrefix) && seen++ == c.answeredBefore) {
            ScriptedResponse lost;
            lost.dropWithoutAnswer = true;
            return lost;
        }
        return service.answer(request);
    });

    if (c.sendSucceeds) {
        EXPECT_EQ(send(paths), theLink);
    } else {
        expectError<TransportError>([&] { send(paths); },
                                    "The connection to the server failed: it closed before the server answered. The "
                                    "request was not sent again, since the server may already have carried it out.",
                                    ErrorKind::ClosedBeforeAnswer);
    }

    std::size_t arrived = 0;
    for (const RecordedRequest& request : requestsTo(c.method))
        arrived += request.target.starts_with(c.pathPrefix) ? 1 : 0;
    EXPECT_EQ(arrived, c.arrivals);
    EXPECT_GT(seen, c.answeredBefore) << "the fixture never dropped a connection";
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ConnectionLostAfterTheBody,
    ::testing::Values(
        // Creating a transfer twice mails the recipients twice.
        DroppedRequest{"transfer", "POST", "/quillane/api/v1/transfers", 0, 1, false},
        // Asking again, or storing a chunk again under its digest, changes nothing: curl may resend.
        DroppedRequest{"chunkCheck", "POST", "/quillane/api/v1/chunks/check", 1, 3, true},
        DroppedRequest{"chunkUpload", "PUT", "/quillane/api/v1/chunks/", 1, 3, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ClientTest, TransferBodyGoesOutAsAnyOtherJsonBody)
{
    // The transfer's body is handed to the network differently from the others; on the wire it is not.
    const std::string path = files.write("a.txt", "alpha");
    send({path}, "ann@example.com", "pw", 3);
    const auto posts = requestsTo("POST");
    ASSERT_EQ(posts.size(), 2u);
    const RecordedRequest& check = posts[0];
    const RecordedRequest& transfer = posts[1];
    EXPECT_EQ(transfer.target, "/quillane/api/v1/transfers");
    EXPECT_EQ(transfer.headerNames(), check.headerNames());
    EXPECT_EQ(transfer.header("Content-Length"), std::to_string(transfer.body.size()));
    EXPECT_EQ(transfer.header("Transfer-Encoding"), std::nullopt);
    EXPECT_EQ(transfer.connection, check.connection);
    EXPECT_EQ(nlohmann::json::parse(transfer.body)["recipients"], "ann@example.com");
}

struct LinkAnswer {
    const char* name;
    std::string url; // as the JSON string holds it, in UTF-8
    bool isLink;
};

void PrintTo(const LinkAnswer& row, std::ostream* out)
{
    *out << row.name;
}

class LinkAnswers : public ClientTest, public ::testing::WithParamInterface<LinkAnswer> {};

TEST_P(LinkAnswers, AreReturnedWholeOnlyWhenTheyAreWebAddressesThatCannotBeDisguised)
{
    const LinkAnswer& c = GetParam();
    service.onTransfer = [&](const RecordedRequest&) {
        return ScriptedResponse::json(200, nlohmann::json{{"url", c.url}}.dump());
    };
    ServiceCalls client(server.baseUrl(), apiKey);
    if (c.isLink) {
        const std::string link = client.createTransfer({}, {"", "", "", 0});
        EXPECT_EQ(link.size(), c.url.size());
        EXPECT_TRUE(link == c.url) << "the link came back changed";
    } else {
        expectError<QuillaneError>([&] { client.createTransfer({}, {"", "", "", 0}); }, noLink);
    }
}

const std::string base = "https://quillane.example/t/";

INSTANTIATE_TEST_SUITE_P(
    Transfer, LinkAnswers,
    ::testing::Values(
        LinkAnswer{"plain", base + "0123456789abcdef", true},
        LinkAnswer{"plainHttp", "http://127.0.0.1:8765/t/0123456789abcdef", true},
        LinkAnswer{"schemeInCapitals", "HTTPS://QUILLANE.EXAMPLE/T/0123", true},
        LinkAnswer{"longerThanALineEditHolds", base + std::string(3'000'000, 'a'), true},
        LinkAnswer{"nonAsciiLetters", base + "r\u00E9sum\u00E9-\u65E5\u672C", true},
        LinkAnswer{"percentEncodedSpace", base + "a%20b", true},
        // Just outside each refused range: U+00AE after the soft hyphen, an Arabic semicolon before
        // U+061C, a hyphen after U+200F, an unassigned U+2065, superscript zero after U+206F, an Arabic
        // ligature before U+FEFF, and two letters and an emoji far from any.
        LinkAnswer{"neighboursOfTheRefusedRanges", base + "\u00AE\u061B\u2010\u2065\u2070\uFEFC\u00FF\u3041\U0001F600",
                   true},
        // Not a web address at all.
        LinkAnswer{"script", "javascript:alert(document.cookie)", false},
        LinkAnswer{"scriptAfterBlanks", " javascript:alert(1)", false},
        LinkAnswer{"otherScheme", "ftp://quillane.example/t/0123", false},
        LinkAnswer{"relative", "/t/0123456789abcdef", false},
        LinkAnswer{"schemeRelative", "//quillane.example/t/0123", false},
        LinkAnswer{"noHost", "https:///t/0123", false}, LinkAnswer{"schemeAlone", "https://", false},
        // White space of every kind.
        LinkAnswer{"plainSpace", base + "a b", false}, LinkAnswer{"tab", base + "a\tb", false},
        LinkAnswer{"noBreakSpace", base + "a\u00A0b", false}, LinkAnswer{"ideographicSpace", base + "a\u3000b", false},
        LinkAnswer{"lineSeparator", base + "a\u2028b", false},
        LinkAnswer{"paragraphSeparator", base + "a\u2029b", false},
        // Format characters: invisible, or turning the text around.
        LinkAnswer{"rightToLeftOverride", base + "invoice\u202Egnp.exe", false},
        LinkAnswer{"arabicLetterMark", base + "invoice\u061Cgnp.exe", false},
        LinkAnswer{"leftToRightMark", base + "x\u200E", false}, LinkAnswer{"rightToLeftMark", base + "x\u200F", false},
        LinkAnswer{"leftToRightEmbedding", base + "x\u202A", false},
        LinkAnswer{"popDirectionalFormatting", base + "x\u202C", false},
        LinkAnswer{"leftToRightIsolate", base + "x\u2066", false},
        LinkAnswer{"popDirectionalIsolate", base + "x\u2069", false},
        // The deprecated format characters after the isolates, U+206A to U+206F.
        LinkAnswer{"inhibitSymmetricSwapping", base + "x\u206A", false},
        LinkAnswer{"nominalDigitShapes", base + "x\u206F", false},
        LinkAnswer{"zeroWidthSpace", base + "x\u200By", false}, LinkAnswer{"zeroWidthJoiner", base + "x\u200Dy", false},
        LinkAnswer{"byteOrderMark", base + "x\uFEFFy", false}, LinkAnswer{"softHyphen", base + "x\u00ADy", false},
        LinkAnswer{"wordJoiner", base + "x\u2060y", false}, LinkAnswer{"languageTag", base + "x\U000E0001y", false},
        // Controls.
        LinkAnswer{"nul", base + std::string("x\0y", 3), false}, LinkAnswer{"lineFeed", base + "x\ny", false},
        LinkAnswer{"unitSeparator", base + "x\x1F", false}, LinkAnswer{"delete", base + "x\x7F", false},
        LinkAnswer{"firstC1Control", base + "x\u0080", false}, LinkAnswer{"nextLine", base + "x\u0085", false},
        LinkAnswer{"lastC1Control", base + "x\u009F", false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ClientTest, LinkThatIsNotUtf8IsNoLink)
{
    // Written by hand: a JSON writer would not produce these bytes.
    for (const std::string& answer : {std::string(R"({"url":"https://x.example/)") + "\xFF" + R"("})",
                                      std::string(R"({"url":"https://x.example/\ud800"})")}) {
        service.onTransfer = [&](const RecordedRequest&) { return ScriptedResponse::json(200, answer); };
        ServiceCalls client(server.baseUrl(), apiKey);
        expectError<QuillaneError>([&] { client.createTransfer({}, {"", "", "", 0}); }, noLink);
    }
}

TEST(Text, ALinkIsValidUtf8ToItsLastByte)
{
    const struct {
        const char* name;
        std::string text;
        bool disguising;
    } cases[] = {
        {"empty", "", false},
        {"four-byte character", "\xF0\x9F\x98\x80", false},
        {"highest code point", "\xF4\x8F\xBF\xBF", false},
        {"lone continuation byte", "a\x80", true},
        {"cut short", "a\xE2\x80", true},
        {"overlong slash", "\xC0\xAF", true},
        {"overlong right-to-left override", "\xF0\x82\x80\xAE", true},
        {"surrogate", "\xED\xA0\x80", true},
        {"past U+10FFFF", "\xF4\x90\x80\x80", true},
        {"byte FF", "\xFF", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::isWebLink(base + c.text), !c.disguising) << c.name;
}

// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(Tls, CertificateAuthoritiesNamedInTheEnvironmentAreNotTrusted)
{
    // A certificate authority of its own signs the server's certificate; the variables that the curl
    // program and OpenSSL read name it. The key must go only to servers the system's store trusts.
    TempDir dir;
    const auto path = [&](const char* name) { return (dir.path() / name).string(); };
    const std::string setup =
        "cd '" + dir.path().string() +
        "' && openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=Test-CA -keyout ca.key -out ca.pem "
        "&& openssl req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout key.pem -out server.csr "
        "&& printf 'subjectAltName=IP:127.0.0.1\\n' > ext.cnf "
        "&& openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 1 -extfile ext.cnf "
        "-out cert.pem && mkdir certs && cp ca.pem certs/$(openssl x509 -hash -noout -in ca.pem).0";
    ASSERT_EQ(std::system((setup + " >/dev/null 2>&1").c_str()), 0);

    TlsCheckServer tls(path("cert.pem"), path("key.pem"));
    ASSERT_TRUE(tls.isServing());
    const std::string url = tls.baseUrl();

    const ScopedVariable curlBundle("CURL_CA_BUNDLE", path("ca.pem"));
    const ScopedVariable certFile("SSL_CERT_FILE", path("ca.pem"));
    const ScopedVariable certDir("SSL_CERT_DIR", path("certs"));
    // The fixture is sound: the curl program, which reads CURL_CA_BUNDLE, trusts the server through it.
    const std::string tool = "curl --silent --show-error --max-time 20 -o /dev/null -X POST '" + url + "/'";
    EXPECT_EQ(std::system(tool.c_str()), 0) << "the curl program did not trust the test authority";
    const int answeredByTool = tls.answered();

    ServiceCalls client(url, apiKey);
    try {
        client.checkChunks({std::string(64, '0')});
        ADD_FAILURE() << "a certificate authority named in the environment was trusted";
    } catch (const TransportError& error) {
        EXPECT_NE(std::string(error.what()).find("certificate"), std::string::npos) << error.what();
    }
    EXPECT_EQ(tls.answered(), answeredByTool);
}

} // namespace
} // namespace quillane::test
