// The transfer client against the real devserver: what goes in comes out, and no chunk travels twice.
#include "client/errors.h"
#include "e2efixture.h"
#include "support/unmistakablekey.h"

#include <gtest/gtest.h>
#include <random>
#include <set>

namespace quillane::test {
namespace {

constexpr std::int64_t chunk = QuillaneClient::chunkSize;
constexpr const char* key = "e2e-key";

// Random files built from a few random chunk-sized blocks, so chunks repeat inside a file and across
// files, with sizes just below, at and just above the chunk size, and a file of several chunks.
class FileSet {
public:
    FileSet(const TempDir& folder, std::uint32_t seed) : m_random(seed)
    {
        std::vector<std::string> blocks;
        for (int i = 0; i < 3; ++i)
            blocks.push_back(randomBytes(chunk));
        const std::int64_t tail = std::uniform_int_distribution<std::int64_t>(1, chunk - 1)(m_random);
        add(folder, "several.bin", blocks[0] + blocks[1] + blocks[0] + randomBytes(tail)); // repeats inside
        add(folder, "same-as-second.pdf", blocks[1]);                                      // repeats across
        add(folder, "below.txt", randomBytes(chunk - 1));
        add(folder, "above.csv", blocks[2] + randomBytes(1));
        add(folder, "tiny", randomBytes(1));
        add(folder, "empty.doc", "");
        std::shuffle(m_paths.begin(), m_paths.end(), m_random);
    }

    const std::vector<std::string>& paths() const { return m_paths; }

    // The PUTs a send makes when the service starts with held: per file, every chunk it did not
    // hold when that file was checked, repeats inside the file included.
    std::size_t uploadsFor(std::set<std::string>& held) const
    {
        std::size_t uploads = 0;
        for (const std::string& path : m_paths) {
            const std::vector<std::string> digests = chunkDigests(path);
            uploads += static_cast<std::size_t>(
                std::count_if(digests.begin(), digests.end(), [&](const std::string& d) { return !held.contains(d); }));
            held.insert(digests.begin(), digests.end());
        }
        return uploads;
    }

    std::size_t chunkCount() const
    {
        std::size_t count = 0;
        for (const std::string& path : m_paths)
            count += chunkDigests(path).size();
        return count;
    }

private:
    std::string randomBytes(std::int64_t size)
    {
        std::string bytes(static_cast<std::size_t>(size), '\0');
        for (char& c : bytes)
            c = static_cast<char>(m_random());
        return bytes;
    }
    void add(const TempDir& folder, const std::string& name, const std::string& content)
    {
        m_paths.push_back(folder.write(name, content));
    }

    std::mt19937 m_random;
    std::vector<std::string> m_paths;
};

// Downloads every file behind link and compares it with the file sent under that name; empty
// files are not part of a transfer.
void expectRoundTrip(const std::string& server, const std::string& link, const std::vector<std::string>& paths)
{
    const HttpAnswer page = request(server, "GET", pathOf(link, server));
    ASSERT_EQ(page.status, 200) << page.body;
    std::vector<std::string> expected;
    for (const std::string& path : paths) {
        if (std::filesystem::file_size(path) > 0)
            expected.push_back(std::filesystem::path(path).filename().string());
    }
    const auto links = linksOnPage(page.body);
    std::vector<std::string> names;
    for (const auto& [name, path] : links)
        names.push_back(name);
    ASSERT_EQ(names, expected) << page.body;

    for (const auto& [name, path] : links) {
        const HttpAnswer file = request(server, "GET", path);
        ASSERT_EQ(file.status, 200) << name;
        EXPECT_TRUE(file.body == readFile(std::filesystem::path(paths.front()).parent_path() / name))
            << name << " came back different (" << file.body.size() << " bytes)";
        EXPECT_NE(file.header("Content-Disposition").find("filename=\"" + name + "\""), std::string::npos);
        if (name.ends_with(".pdf")) {
            EXPECT_EQ(file.header("Content-Type"), "application/pdf");
        }
    }
}

class RoundTrip : public testing::TestWithParam<std::uint32_t> {};

TEST_P(RoundTrip, EveryFileComesBackByteForByteAndRepeatedChunksTravelOnce)
{
    TempDir folder;
    const FileSet files(folder, GetParam());
    RunningDevServer server({"--key", key});

    const SendResult sent = sendFiles(server.url(), key, files.paths());
    EXPECT_TRUE(isTransferLink(sent.link, server.url())) << sent.link;
    std::set<std::string> held;
    EXPECT_EQ(server.requestLines("PUT ", 1).size(), files.uploadsFor(held));
    expectRoundTrip(server.url(), sent.link, files.paths());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RoundTrip, testing::Values(1u, 2u, 3u));

TEST(Deduplication, SecondSendUploadsNothingYetReportsEveryChunk)
{
    TempDir folder;
    const FileSet files(folder, 7);
    RunningDevServer server;
    sendFiles(server.url(), key, files.paths());
    const std::size_t firstPuts = server.requestLines("PUT ", 1).size();

    const SendResult again = sendFiles(server.url(), key, files.paths());
    EXPECT_EQ(server.requestLines("PUT ", 2).size(), firstPuts) << "the second send uploaded chunks";
    EXPECT_EQ(again.count("Uploading "), files.chunkCount());
    EXPECT_EQ(again.reports.back(), "Creating secure link");
    expectRoundTrip(server.url(), again.link, files.paths());
}

TEST(Resume, BrokenSendFailsAndTheRetryUploadsOnlyWhatIsMissing)
{
    TempDir folder;
    std::mt19937 random(11);
    std::string content(static_cast<std::size_t>(4 * chunk + 1000), '\0');
    for (char& c : content)
        c = static_cast<char>(random());
    const std::vector<std::string> paths{folder.write("large.bin", content), folder.write("small.txt", "small file")};
    const std::filesystem::path data = folder.path() / "data";

    {
        // The third upload is cut off halfway.
        RunningDevServer broken({"--key", key, "--fail-after", "2"}, data);
        EXPECT_THROW(sendFiles(broken.url(), key, paths), TransportError);
        EXPECT_EQ(broken.stop(), 0);
    }
    EXPECT_TRUE(std::filesystem::is_empty(data / "tmp")) << "the broken upload left a partial chunk";

    // A fresh server on the same data: the two chunks stored before the break are still held.
    RunningDevServer server({"--key", key}, data);
    const SendResult retry = sendFiles(server.url(), key, paths);
    EXPECT_EQ(server.requestLines("PUT ", 1).size(), 6u - 2u);
    expectRoundTrip(server.url(), retry.link, paths);
}

// Neither may show in the devserver's output.
const std::string rightKey = unmistakableKey("right");
const std::string wrongKey = unmistakableKey("wrong");

struct KeyCase {
    const char* name;
    std::vector<std::string> serverArguments;
    std::string clientKey;
};

class WrongKey : public testing::TestWithParam<KeyCase> {};

TEST_P(WrongKey, GivesTheApiKeyMessageAndTheKeysAreNeverPrinted)
{
    TempDir folder;
    const std::string file = folder.write("a.txt", "some bytes");
    RunningDevServer server(GetParam().serverArguments);
    try {
        sendFiles(server.url(), GetParam().clientKey, {file});
        FAIL() << "the send succeeded";
    } catch (const QuillaneError& error) {
        EXPECT_EQ(error.message(), keyRefused);
    }
    EXPECT_EQ(server.stop(), 0); // then every request is in the log
    EXPECT_TRUE(server.requestLines("PUT ", 0).empty());
    for (const std::string& line : server.process().lines()) {
        for (const std::string& secret : {rightKey, wrongKey})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WrongKey,
                         testing::Values(KeyCase{"OtherKey", {"--key", rightKey}, wrongKey},
                                         KeyCase{"NoKey", {"--key", rightKey}, ""},
                                         KeyCase{"NoKeyWhenAnyIsAccepted", {}, ""}),
                         [](const testing::TestParamInfo<KeyCase>& c) { return c.param.name; });

TEST(ServerMessage, ARefusedChunkEndsTheSendWithTheServersWords)
{
    TempDir folder;
    const std::string file = folder.write("big.bin", std::string(1'500'000, 'x'));
    RunningDevServer server({"--max-chunk", "1000000"});
    try {
        sendFiles(server.url(), key, {file});
        FAIL() << "the send succeeded";
    } catch (const QuillaneError& error) {
        EXPECT_EQ(error.message(), "The chunk is larger than the limit of 1000000 bytes.");
    }
    EXPECT_EQ(server.stop(), 0);
    EXPECT_TRUE(server.requestLines("POST /quillane/api/v1/transfers", 0).empty());
}

TEST(Password, TheLinkShowsNothingUntilThePasswordIsGiven)
{
    TempDir folder;
    const std::vector<std::string> paths{folder.write("secret.txt", "the secret content")};
    RunningDevServer server;
    const SendResult sent = sendFiles(server.url(), key, paths, "open sesame");
    const std::string page = pathOf(sent.link, server.url());

    const HttpAnswer locked = request(server.url(), "GET", page);
    EXPECT_EQ(locked.status, 200);
    EXPECT_NE(locked.body.find("type=\"password\""), std::string::npos);
    EXPECT_TRUE(linksOnPage(locked.body).empty());
    EXPECT_EQ(request(server.url(), "GET", page + "/0").status, 403);

    const std::vector<std::pair<std::string, std::string>> form{{"Content-Type", "application/x-www-form-urlencoded"}};
    EXPECT_EQ(request(server.url(), "POST", page, "password=open+sesam", form).status, 403);
    const HttpAnswer unlocked = request(server.url(), "POST", page, "password=open+sesame", form);
    ASSERT_EQ(unlocked.status, 303);
    const std::string cookie = unlocked.header("Set-Cookie").substr(0, unlocked.header("Set-Cookie").find(';'));
    ASSERT_FALSE(cookie.empty());

    const HttpAnswer listing = request(server.url(), "GET", page, "", {{"Cookie", cookie}});
    ASSERT_EQ(linksOnPage(listing.body).size(), 1u) << listing.body;
    const HttpAnswer file = request(server.url(), "GET", linksOnPage(listing.body)[0].second, "", {{"Cookie", cookie}});
    EXPECT_EQ(file.status, 200);
    EXPECT_EQ(file.body, "the secret content");
    // The proof of one transfer opens no other.
    const SendResult other = sendFiles(server.url(), key, paths, "other password");
    EXPECT_EQ(request(server.url(), "GET", pathOf(other.link, server.url()) + "/0", "", {{"Cookie", cookie}}).status,
              403);
}

TEST(Expiry, AnExpiredTransferIsGoneAndOneWithoutExpiryStays)
{
    TempDir folder;
    const std::vector<std::string> paths{folder.write("a.txt", "content")};
    // Days of zero seconds: a transfer with an expiry has expired the moment it is made.
    RunningDevServer server({"--day-length", "0"});
    const std::string expired = pathOf(sendFiles(server.url(), key, paths, "", 3).link, server.url());
    EXPECT_EQ(request(server.url(), "GET", expired).status, 410);
    EXPECT_EQ(request(server.url(), "GET", expired + "/0").status, 410);
    const std::string lasting = pathOf(sendFiles(server.url(), key, paths).link, server.url());
    EXPECT_EQ(request(server.url(), "GET", lasting + "/0").body, "content");
}

} // namespace
} // namespace quillane::test
