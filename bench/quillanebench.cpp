// quillane-bench: measures the transfer client against standard tools on the same files and prints one table.
#include "benchtools.h"
#include "chunkreader.h"
#include "filereader.h"
#include "launcher.h"
#include "quillaneclient.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <sys/utsname.h>
#include <thread>

using namespace quillane;
using namespace quillane::bench;
namespace fs = std::filesystem;

namespace {

constexpr const char* apiKey = "bench-key";
constexpr std::int64_t mib = 1024 * 1024;

struct Settings {
    fs::path devserver = QUILLANE_DEVSERVER_PROGRAM;
    fs::path work;
    std::int64_t sizeMib = 1024;
    std::int64_t bigMib = 4096;
    int smallFiles = 2000;
    std::int64_t smallBytes = 4096;
    int repeat = 3;
};

struct Row {
    std::string what;
    std::string ours;
    std::string baseline;
    std::string ratio;
    std::string target;
    bool met = true;
};

std::string sizeName(std::int64_t mebibytes)
{
    return mebibytes % 1024 == 0 ? std::to_string(mebibytes / 1024) + " GiB" : std::to_string(mebibytes) + " MiB";
}

std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// The client's hashing pass over one file, through the same reader uploadAndCreate uses.
std::vector<std::string> hashPass(const fs::path& path)
{
    ChunkBuffers buffers(static_cast<std::size_t>(QuillaneClient::chunkSize));
    FileReader file(path.string(), path.filename().string());
    ChunkReader reader(file, buffers, file.size());
    std::vector<std::string> digests;
    while (const std::optional<ChunkReader::Chunk> chunk = reader.next())
        digests.push_back(chunk->digest);
    return digests;
}

void send(const std::string& server, const std::vector<std::string>& paths)
{
    QuillaneClient client(server, apiKey);
    client.uploadAndCreate(paths, "", "", "", 0, [](std::int64_t, std::int64_t, const std::string&) {});
}

std::string opensslDigest(const Settings& settings, const fs::path& file)
{
    const fs::path out = settings.work / "digest.txt";
    runProgram({"openssl", "dgst", "-sha256", "-r", file.string()}, out);
    return readText(out).substr(0, 64);
}

double timedOpenssl(const Settings& settings, const fs::path& file)
{
    return timed([&] { opensslDigest(settings, file); });
}

class Server {
public:
    Server(const Settings& settings, const std::string& name, std::int64_t maxChunk)
        : m_data(settings.work / name), m_process(settings.devserver, {"--data", m_data.string(), "--key", apiKey,
                                                                       "--max-chunk", std::to_string(maxChunk)})
    {
    }
    ~Server()
    {
        m_process.stop();
        std::error_code ignored;
        fs::remove_all(m_data, ignored);
    }
    const std::string& url() const { return m_process.baseUrl(); }
    // Requests logged so far whose line starts with prefix; waits for the count'th transfer first,
    // since the log line of a request is written just after its answer.
    std::size_t count(const std::string& prefix, std::size_t transfers) const
    {
        std::size_t seen = 0;
        m_process.waitForLine([&](const std::string& line) {
            return line.starts_with("POST /quillane/api/v1/transfers 201") && ++seen >= transfers;
        });
        std::size_t n = 0;
        for (const std::string& line : m_process.lines())
            n += line.starts_with(prefix) ? 1 : 0;
        return n;
    }

private:
    fs::path m_data;
    devserver::DevServerProcess m_process;
};

Row hashingRow(const Settings& settings, const fs::path& file, std::int64_t size)
{
    hashPass(file); // the file is read into the page cache once: this row is about hashing
    std::vector<double> ours, openssl;
    for (int i = 0; i < settings.repeat; ++i) {
        openssl.push_back(timedOpenssl(settings, file));
        ours.push_back(timed([&] { hashPass(file); }));
    }
    const double oursRate = static_cast<double>(size) / median(ours) / 1e6;
    const double baseRate = static_cast<double>(size) / median(openssl) / 1e6;
    const double ratio = oursRate / baseRate;
    return {"hashing pass, " + sizeName(size / mib) + " cached",
            format("%.0f MB/s", oursRate),
            "openssl dgst -sha256: " + format("%.0f MB/s", baseRate),
            format("%.2f", ratio),
            ">= 0.90",
            ratio >= 0.9};
}

// First send (new data) against openssl dgst + curl -T, then a second send (all held) against openssl dgst.
std::pair<Row, Row> sendRows(const Settings& settings, const fs::path& file, std::int64_t size)
{
    std::vector<double> first, firstBase, second, secondBase;
    for (int i = 0; i < settings.repeat; ++i) {
        // One server for both: curl stores the file as one chunk, the client as 6 MiB chunks, so
        // each finds nothing of its own data there.
        Server server(settings, "send-" + std::to_string(i), size);
        flushDisk();
        std::string digest;
        const double dgst = timed([&] { digest = opensslDigest(settings, file); });
        const double curl = timed([&] {
            runProgram({"curl", "-sS", "-o", "/dev/null", "-T", file.string(), "-H",
                        std::string("Authorization: Bearer ") + apiKey, "-H", "Content-Type: application/octet-stream",
                        "-H", "Expect:", server.url() + "/quillane/api/v1/chunks/" + digest});
        });
        firstBase.push_back(dgst + curl);
        flushDisk();
        first.push_back(timed([&] { send(server.url(), {file.string()}); }));
        const std::size_t putsAfterFirst = server.count("PUT ", 1);
        flushDisk();
        secondBase.push_back(timedOpenssl(settings, file));
        second.push_back(timed([&] { send(server.url(), {file.string()}); }));
        if (server.count("PUT ", 2) != putsAfterFirst)
            std::cerr << "warning: the second send uploaded chunks\n";
    }
    const std::string name = sizeName(size / mib);
    const double firstRatio = median(first) / median(firstBase);
    const double secondRatio = median(second) / median(secondBase);
    return {{"first send, " + name + " of new data", format("%.2f s", median(first)),
             "openssl dgst + curl -T: " + format("%.2f s", median(firstBase)), format("%.2f", firstRatio), "<= 1.30",
             firstRatio <= 1.3},
            {"second send, same " + name + " (all held)", format("%.2f s", median(second)),
             "openssl dgst: " + format("%.2f s", median(secondBase)), format("%.2f", secondRatio), "<= 1.15",
             secondRatio <= 1.15}};
}

// Peak memory growth of one send in a fresh process: (idle client, peak after the send) in KiB.
std::pair<std::int64_t, std::int64_t> sendMemory(const Settings& settings, const fs::path& file, std::int64_t size)
{
    Server server(settings, "memory", QuillaneClient::chunkSize);
    const fs::path out = settings.work / "memory.txt";
    runProgram({fs::read_symlink("/proc/self/exe").string(), "--memory-send", server.url(), file.string()}, out);
    std::int64_t idle = 0, peak = 0;
    if (std::sscanf(readText(out).c_str(), "%" SCNd64 " %" SCNd64, &idle, &peak) != 2)
        throw std::runtime_error("the memory measurement gave no figures");
    (void)size;
    return {idle, peak};
}

// The child's side of sendMemory.
int memorySend(const std::string& server, const std::string& file)
{
    QuillaneClient client(server, apiKey);
    const std::int64_t idle = peakRssKib();
    client.uploadAndCreate({file}, "", "", "", 0, [](std::int64_t, std::int64_t, const std::string&) {});
    std::printf("%" PRId64 " %" PRId64 "\n", idle, peakRssKib());
    return 0;
}

std::vector<Row> memoryRows(const Settings& settings, const fs::path& small, const fs::path& big)
{
    const auto [idle1, peak1] = sendMemory(settings, small, settings.sizeMib * mib);
    const auto [idle4, peak4] = sendMemory(settings, big, settings.bigMib * mib);
    const double growth1 = static_cast<double>(peak1 - idle1) / 1024;
    const double growth4 = static_cast<double>(peak4 - idle4) / 1024;
    const double same = growth1 > 0 ? growth4 / growth1 : 1;
    return {{"peak RSS growth, send of " + sizeName(settings.sizeMib), format("%.1f MiB", growth1),
             "idle client: " + format("%.1f MiB", static_cast<double>(idle1) / 1024), "-", "< 32 MiB", growth1 < 32},
            {"peak RSS growth, send of " + sizeName(settings.bigMib), format("%.1f MiB", growth4),
             "growth of the smaller send: " + format("%.1f MiB", growth1), format("%.2f", same), "< 32 MiB, same",
             growth4 < 32 && std::abs(growth4 - growth1) < 1.0}};
}

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// The requests a send of these files makes, as a curl configuration: one connection, one request at a time.
void writeCurlConfig(const fs::path& config, const std::string& url, const std::vector<std::string>& paths,
                     const std::vector<std::string>& digests, const fs::path& transferBody)
{
    std::ofstream out(config);
    const std::string auth = "header = " + quoted(std::string("Authorization: Bearer ") + apiKey) + "\n";
    std::ostringstream files;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        out << "url = " << quoted(url + "/quillane/api/v1/chunks/check") << "\n"
            << auth << "header = \"Content-Type: application/json\"\n"
            << "data-binary = " << quoted("{\"hashes\":[\"" + digests[i] + "\"]}") << "\nnext\n";
        out << "url = " << quoted(url + "/quillane/api/v1/chunks/" + digests[i]) << "\n"
            << auth << "header = \"Content-Type: application/octet-stream\"\nheader = \"Expect:\"\n"
            << "upload-file = " << quoted(paths[i]) << "\nnext\n";
        files << (i ? "," : "") << "{\"name\":\"" << fs::path(paths[i]).filename().string()
              << "\",\"mime\":\"application/octet-stream\",\"size\":" << fs::file_size(paths[i]) << ",\"chunks\":[\""
              << digests[i] << "\"]}";
    }
    out << "url = " << quoted(url + "/quillane/api/v1/transfers") << "\n"
        << auth << "header = \"Content-Type: application/json\"\n"
        << "data-binary = " << quoted("@" + transferBody.string()) << "\n";
    std::ofstream(transferBody) << "{\"files\":[" << files.str() << "]}";
}

Row smallFilesRow(const Settings& settings)
{
    const fs::path folder = settings.work / "small";
    fs::create_directories(folder);
    std::vector<std::string> paths;
    std::vector<std::string> digests;
    for (int i = 0; i < settings.smallFiles; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "file-%05d.bin", i);
        paths.push_back((folder / name).string());
        writeRandomFile(paths.back(), settings.smallBytes, 1000 + static_cast<std::uint64_t>(i));
        digests.push_back(hashPass(paths.back()).front());
    }
    std::vector<double> ours, curl;
    std::size_t requests = 0;
    for (int i = 0; i < settings.repeat; ++i) {
        {
            Server server(settings, "small-curl", QuillaneClient::chunkSize);
            writeCurlConfig(settings.work / "curl.cfg", server.url(), paths, digests, settings.work / "transfer.json");
            curl.push_back(timed([&] { runProgram({"curl", "-sS", "-K", (settings.work / "curl.cfg").string()}); }));
        }
        Server server(settings, "small-ours", QuillaneClient::chunkSize);
        ours.push_back(timed([&] { send(server.url(), paths); }));
        requests = server.count("P", 1); // every POST and PUT
    }
    const double wall = median(ours);
    const double ratio = wall / median(curl);
    return {std::to_string(settings.smallFiles) + " files of " + std::to_string(settings.smallBytes / 1024) + " KiB",
            format("%.2f s", wall) + ", " + format("%.0f req/s", static_cast<double>(requests) / wall) + ", " +
                format("%.2f ms/file", wall * 1000 / settings.smallFiles),
            "curl, the same " + std::to_string(requests) + " requests: " + format("%.2f s", median(curl)),
            format("%.2f", ratio),
            "(shows the cost per request)",
            true};
}

void printMachine(const Settings& settings)
{
    utsname system{};
    ::uname(&system);
    std::cout << "Machine: " << commandLine("grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'") << ", "
              << std::thread::hardware_concurrency() << " CPUs, "
              << commandLine("awk '/MemTotal/ {printf \"%.0f GiB RAM\", $2/1048576}' /proc/meminfo") << ", Linux "
              << system.release << "\n"
              << "Tools: " << commandLine("openssl version | cut -d' ' -f1-2") << ", "
              << commandLine("curl --version | cut -d' ' -f1-2") << "\n"
              << "Work folder: " << settings.work.string() << " on "
              << commandLine("df -T " + settings.work.string() + " | awk 'NR==2 {print $2}'") << "\n\n";
}

void printTable(const std::vector<Row>& rows)
{
    std::cout << "| measurement | ours | baseline, same run | ratio | target | met |\n"
              << "|---|---|---|---|---|---|\n";
    for (const Row& row : rows)
        std::cout << "| " << row.what << " | " << row.ours << " | " << row.baseline << " | " << row.ratio << " | "
                  << row.target << " | " << (row.met ? "yes" : "NO") << " |\n";
}

int usage()
{
    std::cerr
        << "Usage: quillane-bench --work DIR [--size-mib N] [--big-mib N] [--files N] [--repeat N] "
           "[--devserver PATH]\n"
           "Creates its data files in DIR (about 1 + 4 GiB, and as much again for the server), and removes them.\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "--memory-send")
        return memorySend(args[1], args[2]);

    Settings settings;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        const std::string& value = args[i + 1];
        if (args[i] == "--work")
            settings.work = value;
        else if (args[i] == "--size-mib")
            settings.sizeMib = std::stoll(value);
        else if (args[i] == "--big-mib")
            settings.bigMib = std::stoll(value);
        else if (args[i] == "--files")
            settings.smallFiles = std::stoi(value);
        else if (args[i] == "--repeat")
            settings.repeat = std::stoi(value);
        else if (args[i] == "--devserver")
            settings.devserver = value;
        else
            return usage();
    }
    if (args.size() % 2 != 0 || settings.work.empty() || settings.repeat < 1)
        return usage();

    try {
        fs::create_directories(settings.work);
        printMachine(settings);
        const fs::path file = settings.work / "one.bin";
        const fs::path big = settings.work / "big.bin";
        const std::int64_t size = settings.sizeMib * mib;
        std::cerr << "writing " << settings.sizeMib << " MiB of test data...\n";
        writeRandomFile(file, size, 1);

        std::vector<Row> rows;
        std::cerr << "hashing...\n";
        rows.push_back(hashingRow(settings, file, size));
        std::cerr << "sending...\n";
        const auto [first, second] = sendRows(settings, file, size);
        rows.push_back(first);
        rows.push_back(second);
        std::cerr << "writing " << settings.bigMib << " MiB of test data, measuring memory...\n";
        writeRandomFile(big, settings.bigMib * mib, 2);
        for (Row& row : memoryRows(settings, file, big))
            rows.push_back(std::move(row));
        fs::remove(big);
        std::cerr << "sending small files...\n";
        rows.push_back(smallFilesRow(settings));
        fs::remove(file);
        fs::remove_all(settings.work / "small");

        printTable(rows);
        return std::all_of(rows.begin(), rows.end(), [](const Row& row) { return row.met; }) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "quillane-bench: " << error.what() << "\n";
        return 1;
    }
}
