// The devserver program itself, over raw HTTP: it checks everything it receives, answers errors in
// the service's form, keeps outside text out of its paths, and starts and stops cleanly.
#include "e2efixture.h"
#include "support/unmistakablekey.h"

#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

namespace quillane::test {
namespace {

const std::string key = unmistakableKey("devserver");
const std::string wrongKey = unmistakableKey("wrong");
const std::vector<std::pair<std::string, std::string>> auth{{"Authorization", "Bearer " + key}};
const std::string chunks = "/quillane/api/v1/chunks/";

std::string digestOf(const std::string& bytes)
{
    const TempDir folder;
    return sha256sumOf(folder.write("bytes", bytes));
}

std::string errorMessage(const HttpAnswer& answer)
{
    const auto body = nlohmann::json::parse(answer.body, nullptr, false);
    if (!body.is_object() || !body.contains("error") || !body["error"].contains("message"))
        return "(no error body: " + answer.body + ")";
    return body["error"]["message"].get<std::string>();
}

bool held(const std::string& server, const std::string& digest)
{
    const HttpAnswer answer =
        request(server, "POST", chunks + "check", nlohmann::json({{"hashes", {digest}}}).dump(), auth);
    return answer.status == 200 && answer.body.find(digest) != std::string::npos;
}

// Every file below folder whose name contains text.
std::vector<std::filesystem::path> filesNamed(const std::filesystem::path& folder, const std::string& text)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().filename().string().find(text) != std::string::npos)
            found.push_back(entry.path());
    }
    return found;
}

class DevServerTest : public testing::Test {
protected:
    RunningDevServer server{{"--key", key, "--max-chunk", "64"}};
};

struct UploadCase {
    const char* name;
    std::string path; // after /quillane/api/v1/chunks/
    std::string body;
    std::string message;
};

TEST_F(DevServerTest, UploadsAreRefusedUnlessTheDigestIsValidAndTheBytesHaveIt)
{
    const std::string bytes = "sixteen bytes..!";
    const std::string digest = digestOf(bytes);
    std::string upper = digest;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    const std::string digestMessage = "A chunk's digest must be 64 lower-case hexadecimal characters.";
    const std::vector<UploadCase> cases{
        {"upper case", upper, bytes, digestMessage},
        {"too short", digest.substr(1), bytes, digestMessage},
        {"path traversal", "..%2F..%2F..%2Fescaped-" + digest.substr(0, 8), bytes, digestMessage},
        {"path traversal, plain", "../../escaped-" + digest.substr(0, 8), bytes, digestMessage},
        {"bytes of another digest", digestOf("other bytes"), bytes, "The chunk's content does not match its digest."},
        {"over the limit", digestOf(std::string(65, 'x')), std::string(65, 'x'),
         "The chunk is larger than the limit of 64 bytes."},
    };
    for (const UploadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpAnswer answer = request(server.url(), "PUT", chunks + c.path, c.body, auth);
        EXPECT_EQ(answer.status, 400);
        EXPECT_EQ(errorMessage(answer), c.message);
        EXPECT_EQ(answer.header("Content-Type"), "application/json");
    }
    EXPECT_FALSE(held(server.url(), digestOf("other bytes")));
    EXPECT_FALSE(held(server.url(), digestOf(std::string(65, 'x'))));
    EXPECT_TRUE(filesNamed(server.data().parent_path(), "escaped").empty());
    EXPECT_TRUE(std::filesystem::is_empty(server.data() / "tmp"));

    // Exactly at the limit is fine; the second upload of a chunk is answered but changes nothing.
    const std::string full(64, 'y');
    EXPECT_EQ(request(server.url(), "PUT", chunks + digestOf(full), full, auth).status, 201);
    EXPECT_EQ(request(server.url(), "PUT", chunks + digestOf(full), full, auth).status, 200);
    EXPECT_TRUE(held(server.url(), digestOf(full)));
}

TEST_F(DevServerTest, CheckAnswersTheAskedDigestsItHoldsOnce)
{
    const std::string bytes = "held";
    ASSERT_EQ(request(server.url(), "PUT", chunks + digestOf(bytes), bytes, auth).status, 201);
    const std::string missing = digestOf("missing");
    const nlohmann::json asked = {{"hashes", {missing, digestOf(bytes), digestOf(bytes)}}};
    const HttpAnswer answer = request(server.url(), "POST", chunks + "check", asked.dump(), auth);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(nlohmann::json::parse(answer.body), nlohmann::json({{"have", {digestOf(bytes)}}}));
    // As many digests as a check may carry, the one held last.
    std::vector<std::string> most(1999, missing);
    most.push_back(digestOf(bytes));
    const HttpAnswer full =
        request(server.url(), "POST", chunks + "check", nlohmann::json({{"hashes", most}}).dump(), auth);
    EXPECT_EQ(full.status, 200) << errorMessage(full);
    EXPECT_EQ(nlohmann::json::parse(full.body, nullptr, false), nlohmann::json({{"have", {digestOf(bytes)}}}));

    const auto zeros = [](std::size_t count) {
        std::string list = "0";
        for (std::size_t i = 1; i < count; ++i)
            list += ",0";
        return list;
    };
    const std::vector<std::pair<std::string, std::string>> bad{
        {"not json", "The request body is not valid JSON."},
        {"[]", "The request body must be a JSON object."},
        {"{\"hashes\": \"abc\"}", "\"hashes\" must be a list of chunk digests."},
        {"{\"hashes\": [\"../../etc/passwd\"]}",
         "Each entry of \"hashes\" must be a digest of 64 lower-case hexadecimal characters."},
        {nlohmann::json({{"hashes", std::vector<std::string>(2001, missing)}}).dump(),
         "At most 2000 digests can be checked at once."},
        {std::string(100000, '[') + std::string(100000, ']'), "The request body is nested too deeply."},
        // Refused unparsed: as a JSON tree a list of small numbers takes many times its size.
        {"{\"hashes\": [" + zeros(150000) + "]}", "The request body is too large."},
    };
    for (const auto& [body, message] : bad) {
        SCOPED_TRACE(body.substr(0, 60));
        const HttpAnswer refused = request(server.url(), "POST", chunks + "check", body, auth);
        EXPECT_EQ(refused.status, 400);
        EXPECT_EQ(errorMessage(refused), message);
    }
}

TEST_F(DevServerTest, TransferBodiesAreChecked)
{
    const std::string bytes = "chunk of ten";
    const std::string digest = digestOf(bytes);
    ASSERT_EQ(request(server.url(), "PUT", chunks + digest, bytes, auth).status, 201);
    const auto withFile = [&](const nlohmann::json& change) {
        nlohmann::json file = {{"name", "a.txt"}, {"mime", "text/plain"}, {"size", bytes.size()}, {"chunks", {digest}}};
        file.merge_patch(change);
        return nlohmann::json({{"files", {file}}}).dump();
    };
    const std::vector<std::pair<std::string, std::string>> bad{
        {"{}", "\"files\" must be a list of at least one file."},
        {"{\"files\": []}", "\"files\" must be a list of at least one file."},
        {withFile({{"name", ""}}), "File 1: \"name\" must be a non-empty string."},
        {withFile({{"mime", "text/html\r\nSet-Cookie: x=y"}}),
         "File 1: \"mime\" must be a media type such as application/pdf."},
        {withFile({{"size", -1}}), "File 1: \"size\" must be a whole number of bytes."},
        {withFile({{"size", 11}}), "File 1: its chunks hold 12 bytes, but \"size\" says 11."},
        {withFile({{"chunks", {digest, digestOf("never uploaded")}}, {"size", 24}}),
         "File 1: chunk 2 is not on the server; upload it first."},
        {withFile({{"chunks", {"../../transfers/x"}}}),
         "File 1: chunk 1 is not a digest of 64 lower-case hexadecimal characters."},
        {nlohmann::json(
             {{"files", nlohmann::json::parse(withFile(nlohmann::json::object()))["files"]}, {"expiry_days", 0}})
             .dump(),
         "\"expiry_days\" must be a whole number from 1 to 36500."},
        {nlohmann::json(
             {{"files", nlohmann::json::parse(withFile(nlohmann::json::object()))["files"]}, {"password", 5}})
             .dump(),
         "\"password\" must be a string."},
    };
    for (const auto& [body, message] : bad) {
        SCOPED_TRACE(body);
        const HttpAnswer refused = request(server.url(), "POST", "/quillane/api/v1/transfers", body, auth);
        EXPECT_EQ(refused.status, 400);
        EXPECT_EQ(errorMessage(refused), message);
    }
    EXPECT_TRUE(std::filesystem::is_empty(server.data() / "transfers"));

    const HttpAnswer created =
        request(server.url(), "POST", "/quillane/api/v1/transfers", withFile(nlohmann::json::object()), auth);
    ASSERT_EQ(created.status, 201) << created.body;
    const std::string url = nlohmann::json::parse(created.body)["url"];
    EXPECT_TRUE(isTransferLink(url, server.url())) << url;
}

TEST_F(DevServerTest, EveryCallNeedsTheKeyAndTheKeyIsNeverPrinted)
{
    const std::string bytes = "x";
    const std::vector<std::pair<std::string, std::string>> calls{
        {"POST", chunks + "check"}, {"PUT", chunks + digestOf(bytes)}, {"POST", "/quillane/api/v1/transfers"}};
    const std::vector<std::vector<std::pair<std::string, std::string>>> refusedHeaders{
        {}, {{"Authorization", "Bearer " + wrongKey}}, {{"Authorization", "Basic " + key}}};
    for (const auto& [method, path] : calls) {
        for (const auto& headers : refusedHeaders) {
            SCOPED_TRACE(method + " " + path);
            const HttpAnswer answer = request(server.url(), method, path, "{\"hashes\": []}", headers);
            EXPECT_EQ(answer.status, 401);
            EXPECT_FALSE(errorMessage(answer).starts_with("(no error body"));
        }
    }
    EXPECT_EQ(request(server.url(), "PUT", chunks + digestOf(bytes), bytes, auth).status, 201);
    EXPECT_FALSE(held(server.url(), digestOf("y")));

    EXPECT_EQ(server.stop(), 0);
    const std::vector<std::string> lines = server.process().lines();
    EXPECT_EQ(server.requestLines("P", 0).size(), 3u * 3u + 2u) << "one line per request";
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(key), std::string::npos) << line;
        EXPECT_EQ(line.find(wrongKey), std::string::npos) << line;
    }
}

TEST_F(DevServerTest, TransferAddressesThatAreNotTransfersAreNotFound)
{
    const std::string digest = digestOf("x");
    for (const std::string& path :
         std::vector<std::string>{"/t/", "/t/not-a-token", "/t/" + std::string(32, 'a'), "/t/..%2F..%2Fchunks",
                                  "/t/..%2Fchunks%2F" + digest.substr(0, 2) + "%2F" + digest, "/t/%2E%2E/%2E%2E",
                                  "/t/" + std::string(32, 'a') + "/0"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(request(server.url(), "GET", path).status, 404);
    }
}

struct ProgramRun {
    int status = -1;
    std::string output;
};

ProgramRun runProgram(const std::string& arguments)
{
    ProgramRun run;
    // Bounded in time, and whatever temporary folder it makes goes with the test's own.
    const TempDir temp;
    const std::string command =
        "TMPDIR='" + temp.path().string() + "' timeout 20 " + devserverProgram + " " + arguments;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>&1").c_str(), "r"), ::pclose);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        run.output.append(buffer, n);
    const int status = ::pclose(pipe.release());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(DevServerProgram, HelpNamesEveryOptionAndBadOptionsAreRefused)
{
    const ProgramRun help = runProgram("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--listen", "--data", "--key", "--key-file", "QUILLANE_DEVSERVER_KEY", "--max-chunk",
                               "--fail-after", "--day-length", "--help"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;

    const TempDir keys;
    const std::string empty = keys.write("empty", "");
    const std::string blankFirstLine = keys.write("blank", "\nkey-on-line-two\n");
    const std::string keyFile = keys.write("key", "a-key\n");
    // (arguments, what the message must name)
    const std::vector<std::pair<std::string, std::string>> bad{
        {"--bogus", "--bogus"},
        {"--listen nowhere", "--listen"},
        {"--listen 127.0.0.1:70000", "--listen"},
        {"--max-chunk 0", "--max-chunk"},
        {"--key ''", "--key"},
        {"--fail-after -1", "--fail-after"},
        {"--data", "--data"},
        {"--key a-key --key-file " + keyFile, "not both"},
        {"--key-file " + keys.path().string() + "/missing", "No such file"},
        {"--key-file " + keys.path().string(), "Is a directory"},
        {"--key-file " + empty, "holds no key"},
        {"--key-file " + blankFirstLine, "holds no key"},
        {"--key-file /dev/zero", "holds no key"},
    };
    for (const auto& [arguments, named] : bad) {
        SCOPED_TRACE(arguments);
        const ProgramRun run = runProgram(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find(named), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("--help"), std::string::npos) << run.output;
    }
}

// The accepted keys are looked for in the program's output and command line.
const std::string fileKey = unmistakableKey("file");
const std::string environmentKey = unmistakableKey("environment");
const std::string optionKey = unmistakableKey("option");
const std::string anyKey = unmistakableKey("any");

struct KeySource {
    const char* name;
    std::vector<std::string> arguments; // "KEYFILE" stands for a file holding fileKey, "\r\n", "second-line\n"
    std::string environmentKey;         // the value of QUILLANE_DEVSERVER_KEY; not set when "-"
    std::string accepted;
    std::string refused;
};

class DevServerKey : public testing::TestWithParam<KeySource> {};

// The key file and the variable keep the key out of the process list; --key stays, and what the
// user gives on the command line wins over the environment.
TEST_P(DevServerKey, ComesFromTheOptionsOrTheEnvironment)
{
    const KeySource& source = GetParam();
    const TempDir temp;
    const std::string keyFile = temp.write("key", fileKey + "\r\nsecond-line\n");
    std::vector<std::string> arguments = source.arguments;
    std::replace(arguments.begin(), arguments.end(), std::string("KEYFILE"), keyFile);
    std::vector<std::string> environment{"TMPDIR=" + temp.path().string()};
    if (source.environmentKey != "-")
        environment.push_back("QUILLANE_DEVSERVER_KEY=" + source.environmentKey);
    DevServerProcess server(devserverProgram, arguments, environment);

    const auto upload = [&](const std::string& token) {
        return request(server.baseUrl(), "PUT", chunks + digestOf("k"), "k", {{"Authorization", "Bearer " + token}})
            .status;
    };
    EXPECT_EQ(upload(source.refused), 401);
    EXPECT_EQ(upload(source.accepted), 201);

    const std::string commandLine = readFile("/proc/" + std::to_string(server.pid()) + "/cmdline");
    const bool onCommandLine = std::find(arguments.begin(), arguments.end(), source.accepted) != arguments.end();
    EXPECT_EQ(commandLine.find(source.accepted) != std::string::npos, onCommandLine);
    EXPECT_EQ(server.stop(), 0);
    for (const std::string& line : server.lines())
        EXPECT_EQ(line.find(source.accepted), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, DevServerKey,
    testing::Values(
        KeySource{"KeyFileOverEnvironment", {"--key-file", "KEYFILE"}, environmentKey, fileKey, environmentKey},
        KeySource{"KeyFileFirstLineOnly", {"--key-file", "KEYFILE"}, "-", fileKey, "second-line"},
        KeySource{"Environment", {}, environmentKey, environmentKey, "other-key"},
        KeySource{"KeyOverEnvironment", {"--key", optionKey}, environmentKey, optionKey, environmentKey},
        KeySource{"EmptyEnvironmentRequiresNone", {}, "", anyKey, ""}),
    [](const testing::TestParamInfo<KeySource>& c) { return c.param.name; });

TEST(DevServerProgram, AnAddressInUseIsReported)
{
    RunningDevServer first;
    const std::string port = first.url().substr(first.url().rfind(':') + 1);
    const ProgramRun second = runProgram("--listen 127.0.0.1:" + port);
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.output.find("Could not listen on 127.0.0.1:" + port), std::string::npos) << second.output;
}

class StopSignal : public testing::TestWithParam<int> {};

TEST_P(StopSignal, StopsCleanlyAndRemovesItsTemporaryFolder)
{
    const TempDir temp;
    DevServerProcess server(devserverProgram, {}, {"TMPDIR=" + temp.path().string()});
    ASSERT_FALSE(std::filesystem::is_empty(temp.path()));
    // Something stored, so the folder is not empty when it goes.
    const std::string bytes = "kept until exit";
    EXPECT_EQ(
        request(server.baseUrl(), "PUT", chunks + digestOf(bytes), bytes, {{"Authorization", "Bearer any"}}).status,
        201);
    const int status = server.stop(GetParam());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, testing::Values(SIGINT, SIGTERM),
                         [](const testing::TestParamInfo<int>& c) { return c.param == SIGINT ? "SIGINT" : "SIGTERM"; });

} // namespace
} // namespace quillane::test
