// The upload pipeline end to end against a scripted service: requests, reports, chunking, faults.
#include "client/pipeline/sha256.h"
#include "client/text.h"
#include "clientfixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stop_token>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace quillane::test {
namespace {

constexpr std::int64_t chunk = QuillaneClient::chunkSize;

nlohmann::json bodyOf(const RecordedRequest& request)
{
    return nlohmann::json::parse(request.body);
}

// The file's chunk digests as sha256sum sees the pieces, which split(1) cuts for it.
std::vector<std::string> expectedDigests(const TempDir& dir, const std::string& file)
{
    const auto pieces = dir.path() / "pieces";
    std::filesystem::create_directories(pieces);
    const std::string command =
        "split -b " + std::to_string(chunk) + " -d -a 4 '" + file + "' '" + (pieces / "p").string() + "'";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("split failed");
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(pieces))
        names.push_back(entry.path());
    std::sort(names.begin(), names.end());
    std::vector<std::string> digests;
    for (const auto& name : names)
        digests.push_back(sha256sumOf(name));
    std::filesystem::remove_all(pieces);
    return digests;
}

TEST_F(ClientTest, TwoFileSendMakesExactlyTheseRequestsAndReports)
{
    // a.pdf has two chunks, the service holds the second; b.txt has one chunk.
    const std::string a = files.writePattern("docs/a.pdf", chunk + 1000, 1);
    const std::string b = files.write("b.txt", "hello");
    const std::string aContent = readFile(a);
    const auto aDigests = expectedDigests(files, a);
    const auto bDigests = expectedDigests(files, b);
    ASSERT_EQ(aDigests.size(), 2u);
    service.held = {aDigests[1]};

    EXPECT_EQ(send({a, b}, "ann@example.com, bo@example.com", " secret ", 7), theLink);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 5u);
    const struct {
        const char* method;
        std::string target;
        const char* contentType;
    } expected[] = {
        {"POST", "/quillane/api/v1/chunks/check", "application/json"},
        {"PUT", "/quillane/api/v1/chunks/" + aDigests[0], "application/octet-stream"},
        {"POST", "/quillane/api/v1/chunks/check", "application/json"},
        {"PUT", "/quillane/api/v1/chunks/" + bDigests[0], "application/octet-stream"},
        {"POST", "/quillane/api/v1/transfers", "application/json"},
    };
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const RecordedRequest& request = requests[i];
        SCOPED_TRACE("request " + std::to_string(i));
        EXPECT_EQ(request.method, expected[i].method);
        EXPECT_EQ(request.target, expected[i].target);
        EXPECT_EQ(request.header("Authorization"), "Bearer " + apiKey);
        EXPECT_EQ(request.header("Content-Type"), expected[i].contentType);
        EXPECT_EQ(request.header("User-Agent"), "QuillaneMac/1.0.0");
        EXPECT_EQ(request.header("Expect"), std::nullopt) << "no wait for 100 Continue";
        // The three headers go out in this order.
        const auto names = request.headerNames();
        const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
        EXPECT_LT(at("Authorization"), at("Content-Type"));
        EXPECT_LT(at("Content-Type"), at("User-Agent"));
        EXPECT_EQ(request.connection, 1) << "every request of a send shares one connection";
    }
    EXPECT_EQ(bodyOf(requests[0]), (nlohmann::json{{"hashes", aDigests}}));
    EXPECT_EQ(requests[1].body, aContent.substr(0, chunk));
    EXPECT_EQ(bodyOf(requests[2]), (nlohmann::json{{"hashes", bDigests}}));
    EXPECT_EQ(requests[3].body, "hello");
    EXPECT_EQ(bodyOf(requests[4]),
              (nlohmann::json{
                  {"files",
                   {{{"name", "a.pdf"}, {"mime", "application/pdf"}, {"size", chunk + 1000}, {"chunks", aDigests}},
                    {{"name", "b.txt"}, {"mime", "text/plain"}, {"size", 5}, {"chunks", bDigests}}}},
                  {"recipients", "ann@example.com, bo@example.com"},
                  {"password", " secret "},
                  {"expiry_days", 7},
              }));

    const std::int64_t total = chunk + 1000 + 5;
    const std::vector<Report> expectedReports = {
        {0, total, "Reading a.pdf"},
        {chunk, total, "Uploading a.pdf"},
        {chunk + 1000, total, "Uploading a.pdf"},
        {chunk + 1000, total, "Reading b.txt"},
        {total, total, "Uploading b.txt"},
        {total, total, "Creating secure link"},
    };
    EXPECT_EQ(reports, expectedReports);
}

class ChunkBoundaryTest : public ClientTest, public ::testing::WithParamInterface<std::int64_t> {};

TEST_P(ChunkBoundaryTest, ChunksAreCutAtSixMebibytesAndHashedLikeSha256sum)
{
    const std::int64_t size = GetParam();
    const std::string path = files.writePattern("data.bin", size, static_cast<std::uint32_t>(size));
    const std::string content = readFile(path);
    const auto digests = expectedDigests(files, path);

    send({path});

    const auto puts = requestsTo("PUT");
    ASSERT_EQ(puts.size(), digests.size());
    for (std::size_t i = 0; i < puts.size(); ++i) {
        EXPECT_EQ(puts[i].target, "/quillane/api/v1/chunks/" + digests[i]);
        EXPECT_EQ(puts[i].body, content.substr(i * chunk, chunk)) << "chunk " << i;
    }
    const auto transfer = bodyOf(requestsTo("POST").back());
    EXPECT_EQ(transfer["files"][0]["chunks"], digests);
    EXPECT_EQ(transfer["files"][0]["size"], size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChunkBoundaryTest, ::testing::Values(1, chunk - 1, chunk, chunk + 1, 3 * chunk + 5),
                         [](const ::testing::TestParamInfo<std::int64_t>& size) {
                             return "bytes_" + std::to_string(size.param);
                         });

TEST_F(ClientTest, EmptyListSendsNothingAndReportsNothing)
{
    expectError<FileError>([&] { send({}); }, "No files to send.", ErrorKind::NoFiles);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ClientTest, EmptyFilesAreReportedButLeftOutOfTheTransfer)
{
    const std::string empty = files.write("empty.txt", "");
    const std::string data = files.write("data.txt", "data");

    send({empty, data, empty});

    const auto posts = requestsTo("POST");
    ASSERT_EQ(posts.size(), 2u) << "one check, for data.txt alone, then the transfer";
    const auto transfer = bodyOf(posts[1]);
    ASSERT_EQ(transfer["files"].size(), 1u);
    EXPECT_EQ(transfer["files"][0]["name"], "data.txt");
    EXPECT_EQ(reports.front(), (Report{0, 4, "Reading empty.txt"}));
    EXPECT_EQ(reports.at(3), (Report{4, 4, "Reading empty.txt"}));
}

// What the front ends go by instead of a report's words: its phase, and the file's place among the paths
// and its name.
struct Step {
    QuillaneClient::Phase phase;
    std::size_t file;
    std::string name;
    bool operator==(const Step&) const = default;
};

void PrintTo(const Step& step, std::ostream* out)
{
    *out << "(phase " << static_cast<int>(step.phase) << ", " << step.file << ", \"" << step.name << "\")";
}

// An empty file, left out of the transfer, keeps its place.
TEST_F(ClientTest, EachReportTellsItsPhaseAndItsFile)
{
    using Phase = QuillaneClient::Phase;
    const std::string a = files.writePattern("a.pdf", chunk + 1000, 1);
    const std::string empty = files.write("empty.txt", "");
    const std::string b = files.write("docs/b.txt", "hello");
    QuillaneClient client(server.baseUrl(), apiKey);
    std::vector<Step> steps;

    client.uploadAndCreate({a, empty, b}, "", "", "", 0, [&](const QuillaneClient::Report& report) {
        steps.push_back({report.phase, report.fileIndex, report.fileName});
    });

    EXPECT_EQ(steps, (std::vector<Step>{
                         {Phase::Reading, 0, "a.pdf"},
                         {Phase::Uploading, 0, "a.pdf"},
                         {Phase::Uploading, 0, "a.pdf"},
                         {Phase::Reading, 1, "empty.txt"},
                         {Phase::Reading, 2, "b.txt"},
                         {Phase::Uploading, 2, "b.txt"},
                         {Phase::CreatingLink, 3, ""},
                     }));
}

TEST_F(ClientTest, OnlyEmptyFilesMeanNoFilesToSend)
{
    const std::string empty = files.write("empty.txt", "");
    expectError<FileError>([&] { send({empty, empty}); }, "No files to send.", ErrorKind::NoFiles);
    EXPECT_EQ(reports, (std::vector<Report>{{0, 0, "Reading empty.txt"}, {0, 0, "Reading empty.txt"}}));
    EXPECT_TRUE(server.requests().empty());
}

// A file that had bytes when it was opened but reads as empty (cut short at the wrong moment, or a kernel
// file that claims a size) is not an empty file to leave out: the send would succeed without it.
TEST_F(ClientTest, FileThatReadsEmptyAlthoughItHadBytesEndsTheSend)
{
    // A kernel attribute file: it states a size of a page and reads as nothing, every time, so the case
    // needs no race with a writer.
    std::string readsEmpty;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/kernel/slab", error)) {
        const std::filesystem::path candidate = entry.path() / "ctor";
        std::ifstream in(candidate, std::ios::binary);
        if (in && std::filesystem::file_size(candidate, error) > 0 && in.peek() == std::ifstream::traits_type::eof()) {
            readsEmpty = candidate.string();
            break;
        }
    }
    if (readsEmpty.empty())
        GTEST_SKIP() << "no file here states a size and reads as empty (/sys/kernel/slab/*/ctor)";
    const std::string data = files.write("data.txt", "data");

    expectError<FileError>(
        [&] {
            send({data, readsEmpty});
        },
        "\u201Cctor\u201D changed while it was being sent. Try again.");
    EXPECT_EQ(requestsTo("POST").size(), 1u) << "data.txt's check, and no transfer";
}

TEST_F(ClientTest, HeldChunksAreNotSentButStillReported)
{
    const std::string path = files.writePattern("big.bin", 2 * chunk + 7, 2);
    const auto digests = expectedDigests(files, path);
    service.held = {digests.begin(), digests.end()};

    EXPECT_EQ(send({path}), theLink);

    EXPECT_TRUE(requestsTo("PUT").empty());
    const std::int64_t total = 2 * chunk + 7;
    EXPECT_EQ(reports, (std::vector<Report>{{0, total, "Reading big.bin"},
                                            {chunk, total, "Uploading big.bin"},
                                            {2 * chunk, total, "Uploading big.bin"},
                                            {total, total, "Uploading big.bin"},
                                            {total, total, "Creating secure link"}}));
}

TEST_F(ClientTest, RepeatedChunksAreListedAndSentEachTime)
{
    // Two identical chunks: the service holds neither, and the client keeps no record of its uploads.
    const std::string half = readFile(files.writePattern("half.bin", chunk, 3));
    const std::string path = files.write("twice.bin", half + half);

    send({path, path});

    const auto puts = requestsTo("PUT");
    ASSERT_EQ(puts.size(), 4u);
    for (const auto& put : puts)
        EXPECT_EQ(put.target, puts[0].target);
    const auto transfer = bodyOf(requestsTo("POST").back());
    EXPECT_EQ(transfer["files"][0]["chunks"], transfer["files"][1]["chunks"]);
    EXPECT_EQ(transfer["files"][0]["chunks"][0], transfer["files"][0]["chunks"][1]);
}

TEST_F(ClientTest, FailedUploadOfTheSecondFileEndsTheSendWithoutATransfer)
{
    const std::string first = files.write("first.txt", "first");
    const std::string second = files.write("second.txt", "second");
    const std::string third = files.write("third.txt", "third");
    service.onPut = [](const RecordedRequest& request) {
        return request.body == "second" ? ScriptedResponse::json(507, R"({"error":{"message":"Storage is full."}})")
                                        : ScriptedResponse::json(200, "{}");
    };

    expectError<QuillaneError>([&] { send({first, second, third}); }, "Storage is full.");

    const auto puts = requestsTo("PUT");
    ASSERT_EQ(puts.size(), 2u);
    EXPECT_EQ(puts[0].body, "first");
    for (const auto& request : server.requests())
        EXPECT_NE(request.target, "/quillane/api/v1/transfers");
    EXPECT_EQ(reports.back(), (Report{5, 16, "Reading second.txt"})) << "no report follows an error";
}

TEST_F(ClientTest, FileThatGrowsAfterSizingIsSentWhole)
{
    const std::string path = files.write("log.txt", "12345");
    QuillaneClient client(server.baseUrl(), apiKey);
    const auto report = [&](const QuillaneClient::Report& progress) {
        if (reports.empty())
            std::ofstream(path, std::ios::app) << "67890"; // between the sizing and the reading
        reports.push_back({progress.done, progress.total, progress.text});
    };

    client.uploadAndCreate({path}, "", "", "", 0, report);

    EXPECT_EQ(reports, (std::vector<Report>{
                           {0, 5, "Reading log.txt"}, {10, 5, "Uploading log.txt"}, {5, 5, "Creating secure link"}}));
    EXPECT_EQ(bodyOf(requestsTo("POST").back())["files"][0]["size"], 10);
}

TEST_F(ClientTest, UnreadablePathsEndTheSendWithAMessageNamingThem)
{
    const std::string good = files.write("good.txt", "good");
    const auto fifo = files.path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto socketPath = files.path() / "socket";
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::filesystem::create_directory(files.path() / "folder");
    std::filesystem::create_symlink(files.path() / "nowhere", files.path() / "broken");

    const struct {
        std::string path;
        std::string message;
        ErrorKind kind;
    } cases[] = {
        {(files.path() / "gone.txt").string(), "Could not open \u201Cgone.txt\u201D: No such file or directory",
         ErrorKind::CannotOpen},
        {(files.path() / "broken").string(), "Could not open \u201Cbroken\u201D: No such file or directory",
         ErrorKind::CannotOpen},
        {(files.path() / "folder").string(),
         "\u201C"
         "folder\u201D is not a regular file.",
         ErrorKind::NotRegular},
        {fifo.string(), "\u201Cpipe\u201D is not a regular file.", ErrorKind::NotRegular}, // must not wait for a writer
        {socketPath.string(), "\u201Csocket\u201D is not a regular file.", ErrorKind::NotRegular},
#ifdef __linux__
        // A regular file whose read fails: the process's own memory at address 0.
        {"/proc/self/mem", "Could not read \u201Cmem\u201D: Input/output error", ErrorKind::CannotRead},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        reports.clear();
        const auto before = server.requests().size();
        expectError<FileError>([&] { send({good, c.path, good}); }, c.message, c.kind);
        EXPECT_EQ(server.requests().size(), before + 2) << "the first file went up, nothing after the failure";
        EXPECT_EQ(reports.back().text, "Reading " + std::filesystem::path(c.path).filename().string());
    }
    ::close(socketFd);
}

// A name that holds words of its sentence's wording is still the whole name among the error's arguments, from
// which a front end says the sentence in the user's language.
TEST_F(ClientTest, AFileErrorCarriesTheWholeNameWhateverWordsItHolds)
{
    const struct {
        std::string name;
        std::filesystem::path target; // of a symbolic link by that name; none: nothing has the name
        ErrorKind kind;
        std::string reason;
    } cases[] = {
        {"a\u201D: b.txt", {}, ErrorKind::CannotOpen, "No such file or directory"},
        {"a\u201D: b\u201D: c.txt", {}, ErrorKind::CannotOpen, "No such file or directory"},
        {"Could not open \u201Cx\u201D: y", {}, ErrorKind::CannotOpen, "No such file or directory"},
        {"%2\u201D: %1", {}, ErrorKind::CannotOpen, "No such file or directory"},
        {"d\u201D is not a regular file.", files.path(), ErrorKind::NotRegular, {}},
#ifdef __linux__
        {"m\u201D: e\u201D: m", "/proc/self/mem", ErrorKind::CannotRead, "Input/output error"},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = files.path() / c.name;
        if (!c.target.empty())
            std::filesystem::create_symlink(c.target, path);
        const std::vector<std::string> arguments =
            c.reason.empty() ? std::vector<std::string>{c.name} : std::vector<std::string>{c.name, c.reason};
        try {
            send({path.string()});
            ADD_FAILURE() << "nothing was thrown";
        } catch (const FileError& error) {
            EXPECT_EQ(error.kind(), c.kind);
            EXPECT_EQ(error.arguments(), arguments);
            EXPECT_EQ(error.message(), filledIn(wordingOf(c.kind), arguments));
        }
    }
}

TEST_F(ClientTest, FileWithoutReadPermissionIsNotSkipped)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file whatever its permissions";
    const std::string locked = files.write("locked.txt", "secret");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    expectError<FileError>([&] { send({locked}); }, "Could not open \u201Clocked.txt\u201D: Permission denied");
}

TEST_F(ClientTest, FileChangedDuringTheSendIsNeverSentWithAWrongDigest)
{
    // Several chunks, so the later ones are read ahead on the helper thread while earlier ones go up.
    const std::int64_t size = 3 * chunk + 5;
    const auto overwriteAt = [](std::int64_t offset) {
        return [offset](const std::string& path) {
            std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(offset);
            file.put('!');
        };
    };
    const struct {
        const char* name;
        std::function<void(const std::string&)> change;
        bool held;          // the service holds every chunk, so none is read again
        std::size_t putsOk; // the unchanged chunks before the change do go up
    } cases[] = {
        {"a byte of the first chunk", overwriteAt(3), false, 0},
        {"a byte of the third chunk", overwriteAt(2 * chunk + 7), false, 2},
        {"cut inside the second chunk",
         [](const std::string& path) { std::filesystem::resize_file(path, chunk + 100); }, false, 1},
        {"longer, every chunk held", [](const std::string& path) { std::ofstream(path, std::ios::app) << "more"; },
         true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = files.writePattern("draft.bin", size, 7);
        service.held.clear();
        if (c.held) {
            const auto digests = expectedDigests(files, path);
            service.held = {digests.begin(), digests.end()};
        }
        // The check arrives between the hashing and the upload of the file.
        bool changed = false;
        service.onCheck = [&](const RecordedRequest& request) {
            if (!std::exchange(changed, true))
                c.change(path);
            return service.answerCheck(request);
        };
        const auto putsBefore = requestsTo("PUT").size();

        expectError<FileError>([&] { send({path}); },
                               "\u201C"
                               "draft.bin\u201D changed while it was being sent. Try again.",
                               ErrorKind::FileChanged);
        EXPECT_EQ(requestsTo("PUT").size() - putsBefore, c.putsOk);
    }
    for (const auto& put : requestsTo("PUT"))
        EXPECT_EQ(put.target,
                  "/quillane/api/v1/chunks/" + text::hex(Sha256().digest(std::as_bytes(std::span(put.body)))))
            << "a chunk went up under a digest its bytes do not have";
    for (const auto& request : server.requests())
        EXPECT_NE(request.target, "/quillane/api/v1/transfers");
}

// Overwrites bytes in place, as an editor saving over the file or a tool patching it would.
void overwrite(const std::string& path, std::int64_t offset, std::string_view bytes)
{
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Dates the file's last change back a day, as for a file written well before its send: then a change
// during the send shows in its modification time even where the clock ticks coarsely.
void backdate(const std::string& path)
{
    const auto yesterday = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(path, yesterday);
}

TEST_F(ClientTest, FileRewrittenWhileItIsHashedIsNotSentAsAMix)
{
    // Eight chunks: the last is read well after the first has been hashed, whatever the read-ahead.
    const std::int64_t size = 8 * chunk;
    const std::string path = files.writePattern("draft.bin", size, 9);
    backdate(path);
    const auto digests = expectedDigests(files, path);
    // The service holds the early chunks, so they are never read again.
    service.held = {digests[0], digests[1]};
    QuillaneClient client(server.baseUrl(), apiKey);
    bool rewritten = false;
    client.setHashingObserver([&](const std::string&, std::int64_t, std::int64_t) {
        if (!std::exchange(rewritten, true)) {
            overwrite(path, 100, "CHANGED!");
            overwrite(path, size - 8, "CHANGED!");
        }
    });

    expectError<FileError>([&] { client.uploadAndCreate({path}, "", "", "", 0, [](auto...) {}); },
                           "\u201C"
                           "draft.bin\u201D changed while it was being sent. Try again.");
    EXPECT_TRUE(rewritten);
    EXPECT_TRUE(server.requests().empty()) << "the change is seen when the hashing pass ends, before any request";
}

// What the file's state tells when the bytes alone could not: each change comes while the file is hashed
// and is seen when that pass ends, before any request.
TEST_F(ClientTest, AFileReplacedOrRewrittenBehindItsTimesIsSeenBeforeAnyRequest)
{
    using Clock = std::chrono::system_clock;
    const std::int64_t size = 3 * chunk;
    const struct {
        const char* name;
        std::function<void(const std::string& path, const std::string& copy)> change;
    } cases[] = {
        // An editor's save: the same bytes under the same name, another file.
        {"replaced by rename with the same bytes",
         [](const std::string& path, const std::string& copy) { std::filesystem::rename(copy, path); }},
        // Rewritten in place, then dated back as touch -r or cp -p would: only the change time tells.
        {"rewritten with its modification time put back",
         [](const std::string& path, const std::string&) {
             const auto modified = std::filesystem::last_write_time(path);
             overwrite(path, 10, "CHANGED!");
             std::filesystem::last_write_time(path, modified);
         }},
        // Within the second the file was written in: the times differ in their fractions only.
        {"rewritten within the same second", [](const std::string& path, const std::string&) {
             overwrite(path, 10, "CHANGED!");
         }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Early in a second, so that all of this falls within it.
        while (Clock::now().time_since_epoch() % std::chrono::seconds(1) > std::chrono::milliseconds(300))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::string path = files.writePattern("draft.bin", size, 13);
        const std::string copy = files.writePattern("copy.bin", size, 13);
        const std::size_t requestsBefore = server.requests().size();
        QuillaneClient client(server.baseUrl(), apiKey);
        bool changed = false;
        client.setHashingObserver([&](const std::string&, std::int64_t, std::int64_t) {
            if (!std::exchange(changed, true))
                c.change(path, copy);
        });

        expectError<FileError>([&] { client.uploadAndCreate({path}, "", "", "", 0, [](auto...) {}); },
                               "\u201C"
                               "draft.bin\u201D changed while it was being sent. Try again.",
                               ErrorKind::FileChanged);
        EXPECT_TRUE(changed);
        EXPECT_EQ(server.requests().size(), requestsBefore);
    }
}

// A file on tmpfs written through a shared mapping whose pages are already dirty: its times never move,
// so only reading the held chunks again can tell that the file changed.
class SharedMapping {
public:
    SharedMapping(const std::string& path, std::int64_t size) : m_size(static_cast<std::size_t>(size))
    {
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            throw std::runtime_error("open failed");
        m_bytes = static_cast<char*>(::mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
        ::close(fd);
        if (m_bytes == MAP_FAILED)
            throw std::runtime_error("mmap failed");
    }
    ~SharedMapping() { ::munmap(m_bytes, m_size); }
    SharedMapping(const SharedMapping&) = delete;
    SharedMapping& operator=(const SharedMapping&) = delete;

    void write(std::int64_t offset, std::string_view bytes)
    {
        std::copy(bytes.begin(), bytes.end(), m_bytes + offset);
    }

private:
    std::size_t m_size;
    char* m_bytes;
};

TEST_F(ClientTest, HeldChunksChangedWhereTimestampsDoNotMoveAreNotSentAsAMix)
{
    if (!std::filesystem::is_directory("/dev/shm"))
        GTEST_SKIP() << "no tmpfs at /dev/shm";
    const std::filesystem::path folder = std::filesystem::path("/dev/shm") / files.path().filename();
    std::filesystem::create_directories(folder);
    const struct Removed {
        std::filesystem::path folder;
        ~Removed() { std::filesystem::remove_all(folder); }
    } removed{folder};
    // Eight chunks, every one held: the last is hashed well after the first, whatever the read-ahead.
    const std::int64_t size = 8 * chunk;
    const std::string path = (folder / "draft.bin").string();
    std::filesystem::copy_file(files.writePattern("pattern.bin", size, 11), path);
    SharedMapping mapping(path, size);
    const std::string first = readFile(path).substr(100, 8);
    const std::string last = readFile(path).substr(static_cast<std::size_t>(size) - 8);
    mapping.write(100, first); // the same bytes: the pages become dirty before the file is opened
    mapping.write(size - 8, last);
    const auto digests = expectedDigests(files, path);
    service.held = {digests.begin(), digests.end()};
    QuillaneClient client(server.baseUrl(), apiKey);
    bool rewritten = false;
    client.setHashingObserver([&](const std::string&, std::int64_t, std::int64_t) {
        if (!std::exchange(rewritten, true)) {
            mapping.write(100, "CHANGED!");
            mapping.write(size - 8, "CHANGED!");
        }
    });

    expectError<FileError>([&] { client.uploadAndCreate({path}, "", "", "", 0, [](auto...) {}); },
                           "\u201C"
                           "draft.bin\u201D changed while it was being sent. Try again.",
                           ErrorKind::FileChanged);
    EXPECT_TRUE(rewritten);
    for (const auto& request : server.requests())
        EXPECT_NE(request.target, "/quillane/api/v1/transfers");
}

TEST_F(ClientTest, FileNamesThatAreNotUtf8AreSentWithReplacementCharacters)
{
    const std::string path = files.write("caf\xE9 menu.txt", "menu");

    send({path});

    EXPECT_EQ(reports.front().text, "Reading caf\xE9 menu.txt");
    EXPECT_EQ(bodyOf(requestsTo("POST").back())["files"][0]["name"], "caf\uFFFD menu.txt");
}

TEST_F(ClientTest, RefusedAddressOrKeySendsAndReportsNothing)
{
    const std::string path = files.write("a.txt", "a");
    const struct {
        std::string server;
        std::string key;
        std::string message;
        bool keyProblem; // else the address is refused
    } cases[] = {
        {"file:///etc", apiKey, "The server address is not a valid web address.", false},
        {"http://quillane.example", apiKey, "Use an https:// server address: the API key is never sent unencrypted.",
         false},
        {server.baseUrl(), "key\r\nX-Injected: yes", "The API key contains characters that are not allowed.", true},
        {server.baseUrl() + "/?x", apiKey, "The server address is not a valid web address.", false},
        {server.baseUrl() + "/#x", apiKey, "The server address is not a valid web address.", false},
    };
    for (const auto& c : cases) {
        QuillaneClient client(c.server, c.key);
        const auto sendIt = [&] {
            client.uploadAndCreate({path}, "", "", "", 0, [&](auto...) { ADD_FAILURE() << "a report"; });
        };
        if (c.keyProblem)
            expectError<ApiKeyError>(sendIt, c.message);
        else
            expectError<ServerAddressError>(sendIt, c.message);
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ClientTest, StopEndsASendWaitingForTheServer)
{
    const std::string path = files.write("a.txt", "a");
    service.onCheck = [](const RecordedRequest&) {
        ScriptedResponse slow = ScriptedResponse::json(200, R"({"have":[]})");
        slow.delay = std::chrono::seconds(60);
        return slow;
    };
    std::stop_source stop;
    QuillaneClient client(server.baseUrl(), apiKey, stop.get_token());
    std::thread stopper([&] {
        for (int i = 0; i < 500 && server.requests().empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        stop.request_stop();
    });

    expectError<CancelledError>([&] { client.uploadAndCreate({path}, "", "", "", 0, [](auto...) {}); },
                                "The send was stopped.");
    stopper.join();
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(ClientTest, StopRequestedDuringAReportEndsTheSendBeforeTheNextRequest)
{
    const std::string a = files.write("a.txt", "alpha");
    const std::string b = files.write("b.txt", "bravo");
    std::stop_source stop;
    QuillaneClient client(server.baseUrl(), apiKey, stop.get_token());
    expectError<CancelledError>(
        [&] {
            client.uploadAndCreate({a, b}, "", "", "", 0, [&](const QuillaneClient::Report& report) {
                if (report.text == "Uploading a.txt")
                    stop.request_stop();
            });
        },
        "The send was stopped.");
    EXPECT_EQ(requestsTo("POST").size(), 1u) << "only the check of a.txt";
    EXPECT_EQ(requestsTo("PUT").size(), 1u);
}

TEST_F(ClientTest, SummaryCountsEachFileAndTheBytesUploadedAndHeld)
{
    const std::string a = files.writePattern("a.bin", chunk + 10, 1);
    const std::string empty = files.write("empty.txt", "");
    const std::string b = files.write("b.txt", "bravo");
    const std::vector<std::string> digestsOfA = expectedDigests(files, a);
    service.held = {digestsOfA[0]};
    QuillaneClient client(server.baseUrl(), apiKey);
    EXPECT_TRUE(client.summary().files.empty());

    EXPECT_EQ(client.uploadAndCreate({a, empty, b}, "", "", "", 0, [](auto...) {}), theLink);

    const QuillaneClient::Summary& summary = client.summary();
    ASSERT_EQ(summary.files.size(), 2u) << "the empty file is not announced";
    EXPECT_EQ(summary.files[0].name(), "a.bin");
    EXPECT_EQ(summary.files[0].size(), chunk + 10);
    EXPECT_EQ(summary.files[0].chunks(), digestsOfA);
    EXPECT_EQ(summary.files[1].name(), "b.txt");
    EXPECT_EQ(summary.files[1].chunks().size(), 1u);
    EXPECT_EQ(summary.bytesHeld, chunk);
    EXPECT_EQ(summary.bytesUploaded, 10 + 5);

    service.onTransfer = [](const RecordedRequest&) { return ScriptedResponse::json(500, "{}"); };
    EXPECT_THROW(client.uploadAndCreate({b}, "", "", "", 0, [](auto...) {}), QuillaneError);
    EXPECT_TRUE(client.summary().files.empty()) << "a failed send has no summary";
}

TEST_F(ClientTest, HashingObserverFollowsTheHashingPassOnTheSendingThread)
{
    const std::int64_t size = 3 * chunk + 1;
    const std::string path = files.writePattern("big.bin", size, 2);
    QuillaneClient client(server.baseUrl(), apiKey);
    const auto testThread = std::this_thread::get_id();
    std::vector<std::string> events;
    std::vector<std::int64_t> hashed;
    client.setHashingObserver([&](const std::string& name, std::int64_t bytes, std::int64_t of) {
        EXPECT_EQ(std::this_thread::get_id(), testThread);
        EXPECT_EQ(name, "big.bin");
        EXPECT_EQ(of, size);
        events.push_back("hashed");
        hashed.push_back(bytes);
    });
    client.uploadAndCreate({path}, "", "", "", 0,
                           [&](const QuillaneClient::Report& report) { events.push_back(report.text); });

    ASSERT_FALSE(hashed.empty());
    EXPECT_EQ(hashed.front(), chunk) << "the first chunk is told at once";
    EXPECT_TRUE(std::is_sorted(hashed.begin(), hashed.end()));
    EXPECT_LE(hashed.back(), size);
    EXPECT_EQ(events.front(), "Reading big.bin");
    const auto firstUpload = std::find(events.begin(), events.end(), "Uploading big.bin");
    EXPECT_EQ(std::count(firstUpload, events.end(), "hashed"), 0) << "only during the hashing pass";
}

} // namespace
} // namespace quillane::test
