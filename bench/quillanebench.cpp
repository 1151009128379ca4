// quillane-bench: times sends as a user meets them, one fresh process per send, against standard tools
// in the same run, and prints one markdown table.
#include "benchtools.h"
#include "processes/devserverprocess.h"
#include "windowstart.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sched.h>
#include <set>
#include <sstream>
#include <sys/prctl.h>
#include <sys/utsname.h>
#include <thread>

using namespace quillane::bench;
namespace fs = std::filesystem;

namespace {

constexpr const char* apiKey = "bench-key";
constexpr std::int64_t mib = 1024 * 1024;
constexpr double gib = 1024.0 * 1024 * 1024;

struct Settings {
    fs::path devserver = QUILLANE_DEVSERVER_PROGRAM;
    fs::path sink = QUILLANE_SINK_PROGRAM;
    fs::path driver = QUILLANE_DRIVER_PROGRAM;
    fs::path hasher = QUILLANE_HASHER_PROGRAM;
    fs::path app = QUILLANE_APP_PROGRAM;
    fs::path minimalWindow = QUILLANE_MINIMAL_WINDOW_PROGRAM;
    fs::path sendCommand; // quillane-send; its row is left out when empty
    fs::path versusApp;   // another build of the app, timed beside this one in the window rows
    fs::path work;
    std::int64_t sizeMib = 1024;
    std::int64_t bigMib = 4096;
    std::vector<int> smallCounts = {1000, 10000, 50000};
    std::int64_t smallBytes = 4096;
    int pairs = 7;
    bool quick = false;
    std::set<std::string> only; // groups of rows to run; all when empty
};

const std::vector<std::string> rowGroups = {"send", "two-cpus", "devserver", "command", "big", "small", "window"};

// The two CPUs of the rows that ask how a send does on a small machine, given to taskset.
constexpr const char* twoCpus = "0,1";

struct Row {
    std::string what;
    std::string ours;
    std::string baseline;
    std::string ratio;
    std::string target;
    std::string met; // "yes", "no", or "-" where the row has no target
};

std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// "1.23 s (1.20–1.31)": median, then the smallest and largest figure.
std::string shown(const std::vector<double>& values, const char* pattern, const std::string& unit = "")
{
    const Spread s = spread(values);
    return format(pattern, s.median) + unit + " (" + format(pattern, s.min) + "–" + format(pattern, s.max) + ")";
}

std::string sizeName(std::int64_t mebibytes)
{
    return mebibytes % 1024 == 0 ? std::to_string(mebibytes / 1024) + " GiB" : std::to_string(mebibytes) + " MiB";
}

std::string metAtMost(const std::vector<double>& values, double target)
{
    return spread(values).median <= target ? "yes" : "no";
}

// A target on the median that the largest figure of the run must meet too.
std::string metAtMost(const std::vector<double>& values, double target, double maxTarget)
{
    const Spread s = spread(values);
    return s.median <= target && s.max <= maxTarget ? "yes" : "no";
}

std::vector<std::string> onTwoCpus(std::vector<std::string> command)
{
    command.insert(command.begin(), {"taskset", "-c", twoCpus});
    return command;
}

bool twoCpusAllowed()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    return ::sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_ISSET(0, &allowed) && CPU_ISSET(1, &allowed);
}

template <typename T> std::vector<double> field(const std::vector<T>& items, const std::function<double(const T&)>& get)
{
    std::vector<double> out;
    for (const T& item : items)
        out.push_back(get(item));
    return out;
}

// One run of the fast sink, started fresh so its counts and CPU belong to one send.
struct SinkResult {
    Usage client;
    double sinkCpu = 0;
    std::uint64_t puts = 0;
    std::uint64_t putBytes = 0;
    std::uint64_t transferBodyBytes = 0;
};

class Bench {
public:
    explicit Bench(Settings settings) : m_settings(std::move(settings)) {}

    std::vector<Row> runAll();

private:
    fs::path out() const { return m_settings.work / "stdout.txt"; }
    fs::path err() const { return m_settings.work / "stderr.txt"; }

    // Runs the command built from the sink's URL against a fresh sink.
    SinkResult againstSink(bool held, const std::function<std::vector<std::string>(const std::string&)>& command);
    Usage againstDevserver(const std::function<std::vector<std::string>(const std::string&)>& command,
                           std::int64_t maxChunk);
    std::vector<std::string> driverSend(const std::string& url, const fs::path& file) const
    {
        return {m_settings.driver.string(), url, file.string()};
    }
    // What hashes the file before curl sends it whole: openssl dgst, or the bench's chunk hasher.
    enum class Hashing { openssl, chunkHasher };
    std::vector<std::string> baselineSend(const std::string& url, const fs::path& file,
                                          Hashing hashing = Hashing::openssl) const;
    Usage idle(const std::vector<std::string>& extra = {});
    void checkLink() const;

    bool wanted(const std::string& group) const { return m_settings.only.empty() || m_settings.only.contains(group); }
    void oneFileRows(const fs::path& file, std::vector<Row>& rows);
    void twoCpuRows(const fs::path& file, std::vector<Row>& rows);
    void devserverRow(const fs::path& file, std::vector<Row>& rows);
    void commandRows(const fs::path& file, std::vector<Row>& rows);
    void bigFileRow(const fs::path& big, std::vector<Row>& rows);
    void smallFileRows(std::vector<Row>& rows);
    void windowRows(std::vector<Row>& rows);

    Settings m_settings;
};

SinkResult Bench::againstSink(bool held, const std::function<std::vector<std::string>(const std::string&)>& command)
{
    std::vector<std::string> arguments{m_settings.sink.string()};
    if (held)
        arguments.push_back("--held");
    PipedProcess sink(arguments);
    const std::string url = sink.readLine();
    if (!url.starts_with("http://"))
        throw std::runtime_error("the sink did not start");
    SinkResult result;
    result.client = run(command(url), out(), err());
    std::string counts;
    result.sinkCpu = sink.finish(counts).cpu;
    unsigned long long checks = 0, checkBytes = 0, puts = 0, putBytes = 0, transfers = 0, transferBytes = 0;
    if (std::sscanf(
            counts.c_str(),
            "checks %llu check_body_bytes %llu puts %llu put_bytes %llu transfers %llu transfer_body_bytes %llu",
            &checks, &checkBytes, &puts, &putBytes, &transfers, &transferBytes) != 6)
        throw std::runtime_error("the sink gave no counts");
    result.puts = puts;
    result.putBytes = putBytes;
    result.transferBodyBytes = transferBytes;
    return result;
}

Usage Bench::againstDevserver(const std::function<std::vector<std::string>(const std::string&)>& command,
                              std::int64_t maxChunk)
{
    // A fresh devserver with an empty data folder for every run, so every run is a first send.
    const fs::path data = m_settings.work / "devserver-data";
    fs::remove_all(data);
    flushDisk();
    Usage usage;
    {
        quillane::test::DevServerProcess server(
            m_settings.devserver, {"--data", data.string(), "--key", apiKey, "--max-chunk", std::to_string(maxChunk)});
        usage = run(command(server.baseUrl()), out(), err());
    }
    fs::remove_all(data);
    return usage;
}

std::vector<std::string> Bench::baselineSend(const std::string& url, const fs::path& file, Hashing hashing) const
{
    // One process for both steps, as a user's script would run them: the digest (the chunk hasher's
    // first line) names the chunk.
    const std::string hash = hashing == Hashing::openssl ? "d=$(openssl dgst -sha256 -r \"$1\"); d=${d%% *}; "
                                                         : "d=$(\"$4\" \"$1\"); d=${d%%[!0-9a-f]*}; ";
    const std::string script = "set -e; " + hash +
                               "curl -sSf -o /dev/null -T \"$1\" -H \"Authorization: Bearer $3\" "
                               "-H 'Content-Type: application/octet-stream' -H 'Expect:' "
                               "\"$2/quillane/api/v1/chunks/$d\"";
    return {"sh", "-c", script, "sh", file.string(), url, apiKey, m_settings.hasher.string()};
}

Usage Bench::idle(const std::vector<std::string>& extra)
{
    std::vector<std::string> arguments{m_settings.driver.string(), "--idle", "http://127.0.0.1:9"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return run(arguments, out(), err());
}

void Bench::checkLink() const
{
    if (!readText(out()).starts_with("http://"))
        throw std::runtime_error("a send printed no link: " + readText(err()));
}

// Hashing pass, first send to the sink and client CPU, from one alternating series: all-held send,
// openssl dgst, the chunk hasher, first send, openssl dgst + curl -T, chunk hasher + curl -T, per pair.
void Bench::oneFileRows(const fs::path& file, std::vector<Row>& rows)
{
    const auto size = static_cast<std::uint64_t>(m_settings.sizeMib * mib);
    std::vector<SinkResult> held, first, baseline, limit;
    std::vector<Usage> dgst, hasher, idles;
    for (int i = 0; i < m_settings.pairs; ++i) {
        std::cerr << "  pair " << i + 1 << "/" << m_settings.pairs << "\n";
        idles.push_back(idle());
        held.push_back(againstSink(true, [&](const std::string& url) { return driverSend(url, file); }));
        checkLink();
        if (held.back().puts != 0)
            throw std::runtime_error("the all-held send uploaded chunks");
        dgst.push_back(run({"openssl", "dgst", "-sha256", "-r", file.string()}, out(), err()));
        hasher.push_back(run({m_settings.hasher.string(), file.string()}, out(), err()));
        first.push_back(againstSink(false, [&](const std::string& url) { return driverSend(url, file); }));
        checkLink();
        baseline.push_back(againstSink(false, [&](const std::string& url) { return baselineSend(url, file); }));
        limit.push_back(
            againstSink(false, [&](const std::string& url) { return baselineSend(url, file, Hashing::chunkHasher); }));
        if (first.back().putBytes != size || baseline.back().putBytes != size || limit.back().putBytes != size)
            throw std::runtime_error("the sink did not receive the whole file");
    }
    const auto wallOf = [](const SinkResult& r) { return r.client.wall; };
    const auto cpuOf = [](const SinkResult& r) { return r.client.cpu; };
    const auto sinkCpuOf = [](const SinkResult& r) { return r.sinkCpu; };
    const auto usageWall = [](const Usage& u) { return u.wall; };
    const std::vector<double> heldWall = field<SinkResult>(held, wallOf);
    const std::vector<double> dgstWall = field<Usage>(dgst, usageWall);
    const std::vector<double> hasherWall = field<Usage>(hasher, usageWall);
    const std::vector<double> hashRatio = ratios(heldWall, dgstWall);
    const bool cores = std::thread::hardware_concurrency() >= 4;
    const std::string name = sizeName(m_settings.sizeMib);
    rows.push_back({"hashing pass: all-held send of " + name + " to the sink (one hashing pass, one check)",
                    shown(heldWall, "%.2f", " s"), "openssl dgst -sha256: " + shown(dgstWall, "%.2f", " s"),
                    shown(hashRatio, "%.2f"), "≤ 0.50 (≥ 4 cores)",
                    cores ? metAtMost(hashRatio, 0.5) : "- (fewer than 4 cores)"});
    rows.push_back({"hashing pass against the limit: the same runs", shown(heldWall, "%.2f", " s"),
                    "4-thread chunk hasher: " + shown(hasherWall, "%.2f", " s"),
                    shown(ratios(heldWall, hasherWall), "%.2f"), "-", "-"});

    const std::vector<double> firstWall = field<SinkResult>(first, wallOf);
    const std::vector<double> baseWall = field<SinkResult>(baseline, wallOf);
    const std::vector<double> limitWall = field<SinkResult>(limit, wallOf);
    const std::vector<double> sendRatio = ratios(firstWall, baseWall);
    const std::vector<double> limitRatio = ratios(firstWall, limitWall);
    rows.push_back(
        {"first send of " + name + " to the fast sink",
         shown(firstWall, "%.2f", " s") + "; sink CPU " + shown(field<SinkResult>(first, sinkCpuOf), "%.2f", " s"),
         "openssl dgst + curl -T: " + shown(baseWall, "%.2f", " s") + "; sink CPU " +
             shown(field<SinkResult>(baseline, sinkCpuOf), "%.2f", " s"),
         shown(sendRatio, "%.2f"), "≤ 1.00", metAtMost(sendRatio, 1.0)});
    rows.push_back({"first send against the limit: the same runs", shown(firstWall, "%.2f", " s"),
                    "4-thread chunk hasher + curl -T: " + shown(limitWall, "%.2f", " s") + "; sink CPU " +
                        shown(field<SinkResult>(limit, sinkCpuOf), "%.2f", " s"),
                    shown(limitRatio, "%.2f"), "≤ 1.15", metAtMost(limitRatio, 1.15)});

    const double gibs = static_cast<double>(size) / gib;
    std::vector<double> firstCpu, dgstCpu, firstUser, firstSystem;
    for (std::size_t i = 0; i < first.size(); ++i) {
        firstCpu.push_back(cpuOf(first[i]) / gibs);
        firstUser.push_back(first[i].client.user / gibs);
        firstSystem.push_back(first[i].client.system / gibs);
        dgstCpu.push_back(dgst[i].cpu / gibs);
    }
    const std::vector<double> cpuRatio = ratios(firstCpu, dgstCpu);
    rows.push_back({"client CPU per GiB, first send to the sink",
                    shown(firstCpu, "%.2f", " s") + " (user " + format("%.2f", spread(firstUser).median) + ", system " +
                        format("%.2f", spread(firstSystem).median) + ")",
                    "one openssl dgst pass: " + shown(dgstCpu, "%.2f", " s"), shown(cpuRatio, "%.2f"),
                    "≤ 2.30, max ≤ 2.40", metAtMost(cpuRatio, 2.3, 2.4)});

    std::vector<double> growth;
    for (std::size_t i = 0; i < first.size(); ++i)
        growth.push_back(first[i].client.peakRssMib - idles[i].peakRssMib);
    rows.push_back(
        {"peak RSS growth, first send of " + name, shown(growth, "%.1f", " MiB"),
         "idle driver: " + shown(field<Usage>(idles, [](const Usage& u) { return u.peakRssMib; }), "%.1f", " MiB"), "-",
         "≤ 40 MiB", metAtMost(growth, 40)});
}

// The hashing pass and the first send with every process of ours and of the baseline pinned to two
// CPUs, as on a small machine; the sink runs where it likes, as a server would.
void Bench::twoCpuRows(const fs::path& file, std::vector<Row>& rows)
{
    const std::string pinned = std::string("on two CPUs (taskset -c ") + twoCpus + ", ours and the baseline alike)";
    const std::string name = sizeName(m_settings.sizeMib);
    if (!twoCpusAllowed()) {
        rows.push_back({"hashing pass " + pinned, std::string("CPUs ") + twoCpus + " not both usable: row skipped", "-",
                        "-", "≤ 0.60", "-"});
        return;
    }
    const auto size = static_cast<std::uint64_t>(m_settings.sizeMib * mib);
    std::vector<double> heldWall, dgstWall, firstWall, baseWall;
    for (int i = 0; i < m_settings.pairs; ++i) {
        std::cerr << "  pair " << i + 1 << "/" << m_settings.pairs << "\n";
        heldWall.push_back(
            againstSink(true, [&](const std::string& url) { return onTwoCpus(driverSend(url, file)); }).client.wall);
        checkLink();
        dgstWall.push_back(run(onTwoCpus({"openssl", "dgst", "-sha256", "-r", file.string()}), out(), err()).wall);
        const SinkResult send =
            againstSink(false, [&](const std::string& url) { return onTwoCpus(driverSend(url, file)); });
        checkLink();
        const SinkResult base =
            againstSink(false, [&](const std::string& url) { return onTwoCpus(baselineSend(url, file)); });
        if (send.putBytes != size || base.putBytes != size)
            throw std::runtime_error("the sink did not receive the whole file");
        firstWall.push_back(send.client.wall);
        baseWall.push_back(base.client.wall);
    }
    const std::vector<double> hashRatio = ratios(heldWall, dgstWall);
    const std::vector<double> sendRatio = ratios(firstWall, baseWall);
    rows.push_back({"hashing pass " + pinned + ": all-held send of " + name, shown(heldWall, "%.2f", " s"),
                    "openssl dgst -sha256: " + shown(dgstWall, "%.2f", " s"), shown(hashRatio, "%.2f"), "≤ 0.60",
                    metAtMost(hashRatio, 0.6)});
    rows.push_back({"first send of " + name + " to the fast sink " + pinned, shown(firstWall, "%.2f", " s"),
                    "openssl dgst + curl -T: " + shown(baseWall, "%.2f", " s"), shown(sendRatio, "%.2f"), "≤ 1.00",
                    metAtMost(sendRatio, 1.0)});
}

void Bench::devserverRow(const fs::path& file, std::vector<Row>& rows)
{
    const std::int64_t size = m_settings.sizeMib * mib;
    std::vector<double> ours, theirs;
    for (int i = 0; i < m_settings.pairs; ++i) {
        std::cerr << "  pair " << i + 1 << "/" << m_settings.pairs << "\n";
        ours.push_back(againstDevserver([&](const std::string& url) { return driverSend(url, file); }, size).wall);
        checkLink();
        theirs.push_back(againstDevserver([&](const std::string& url) { return baselineSend(url, file); }, size).wall);
    }
    const std::vector<double> ratio = ratios(ours, theirs);
    rows.push_back({"first send of " + sizeName(m_settings.sizeMib) + " to quillane-devserver (fresh one per run)",
                    shown(ours, "%.2f", " s"), "openssl dgst + curl -T: " + shown(theirs, "%.2f", " s"),
                    shown(ratio, "%.2f"), "≤ 1.10", metAtMost(ratio, 1.1)});
}

void Bench::commandRows(const fs::path& file, std::vector<Row>& rows)
{
    const std::string name = sizeName(m_settings.sizeMib);
    if (m_settings.sendCommand.empty()) {
        rows.push_back({"quillane-send, first send of " + name + " to the sink", "not built: row skipped", "-", "-",
                        "≤ 1.03 × library driver", "-"});
        return;
    }
    std::vector<double> command, driver, baseline;
    const auto runCommand = [&] {
        command.push_back(
            againstSink(false, [&](const std::string& url) {
                return std::vector<std::string>{m_settings.sendCommand.string(), "-q", "-s", url, file.string()};
            }).client.wall);
        checkLink();
    };
    const auto runDriver = [&] {
        driver.push_back(againstSink(false, [&](const std::string& url) { return driverSend(url, file); }).client.wall);
        checkLink();
    };
    for (int i = 0; i < m_settings.pairs; ++i) {
        std::cerr << "  triple " << i + 1 << "/" << m_settings.pairs << "\n";
        // The two sides of a 3 % target swap places each time, so neither always runs first.
        if (i % 2 == 0) {
            runCommand();
            runDriver();
        } else {
            runDriver();
            runCommand();
        }
        baseline.push_back(
            againstSink(false, [&](const std::string& url) { return baselineSend(url, file); }).client.wall);
    }
    const std::vector<double> overDriver = ratios(command, driver);
    const std::vector<double> overBaseline = ratios(command, baseline);
    rows.push_back({"quillane-send, first send of " + name + " to the sink", shown(command, "%.2f", " s"),
                    "library driver: " + shown(driver, "%.2f", " s"), shown(overDriver, "%.3f"),
                    "≤ 1.03 × library driver", metAtMost(overDriver, 1.03)});
    rows.push_back({"quillane-send, the same runs", shown(command, "%.2f", " s"),
                    "openssl dgst + curl -T: " + shown(baseline, "%.2f", " s"), shown(overBaseline, "%.2f"), "-", "-"});
}

void Bench::bigFileRow(const fs::path& big, std::vector<Row>& rows)
{
    const auto size = static_cast<std::uint64_t>(m_settings.bigMib * mib);
    std::vector<double> growth, wall;
    const int runs = std::min(m_settings.pairs, 5);
    for (int i = 0; i < runs; ++i) {
        std::cerr << "  pair " << i + 1 << "/" << runs << "\n";
        const Usage idleRun = idle();
        const SinkResult send = againstSink(false, [&](const std::string& url) { return driverSend(url, big); });
        checkLink();
        if (send.putBytes != size)
            throw std::runtime_error("the sink did not receive the whole file");
        growth.push_back(send.client.peakRssMib - idleRun.peakRssMib);
        wall.push_back(send.client.wall);
    }
    rows.push_back({"peak RSS growth, first send of " + sizeName(m_settings.bigMib) + " to the sink",
                    shown(growth, "%.1f", " MiB"), "(send took " + shown(wall, "%.2f", " s") + ")", "-", "≤ 40 MiB",
                    metAtMost(growth, 40)});
}

void Bench::smallFileRows(std::vector<Row>& rows)
{
    const fs::path folder = m_settings.work / "small";
    fs::create_directories(folder);
    int made = 0;
    for (const int count : m_settings.smallCounts) {
        const fs::path list = m_settings.work / ("small-" + std::to_string(count) + ".txt");
        {
            std::ofstream paths(list);
            for (int i = 0; i < count; ++i) {
                char name[32];
                std::snprintf(name, sizeof name, "f%05d.bin", i);
                const fs::path path = folder / name;
                if (i >= made) {
                    writeRandomFile(path, m_settings.smallBytes, 1000 + static_cast<std::uint64_t>(i));
                    made = i + 1;
                }
                paths << path.string() << "\n";
            }
        }
        std::cerr << "  " << count << " files\n";
        std::vector<double> perFile, growth, growthOverBody;
        std::uint64_t body = 0;
        const int runs = count >= 50000 ? std::min(m_settings.pairs, 5) : m_settings.pairs;
        for (int i = 0; i < runs; ++i) {
            const Usage idleRun = idle({"--list", list.string()});
            const SinkResult send = againstSink(false, [&](const std::string& url) {
                return std::vector<std::string>{m_settings.driver.string(), url, "--list", list.string()};
            });
            checkLink();
            if (send.puts != static_cast<std::uint64_t>(count))
                throw std::runtime_error("the sink did not receive every small file");
            body = send.transferBodyBytes;
            perFile.push_back(send.client.wall * 1000 / count);
            growth.push_back(send.client.peakRssMib - idleRun.peakRssMib);
            growthOverBody.push_back(growth.back() * mib / static_cast<double>(body));
        }
        const std::string what =
            std::to_string(count) + " files of " + std::to_string(m_settings.smallBytes / 1024) + " KiB to the sink";
        rows.push_back({what + ": time per file", shown(perFile, "%.3f", " ms"), "-", "-", "unchanged", "-"});
        const bool targeted = count >= 50000;
        rows.push_back({what + ": peak RSS growth", shown(growth, "%.1f", " MiB"),
                        "transfer body: " + format("%.1f", static_cast<double>(body) / mib) + " MiB (" +
                            format("%.0f", static_cast<double>(body) / count) + " B per file)",
                        shown(growthOverBody, "%.2f"), targeted ? "≤ 2.00 × body" : "-",
                        targeted ? metAtMost(growthOverBody, 2.0) : "-"});
    }
    fs::remove_all(folder);
}

// Exec to the window mapped, the app against a minimal Qt Widgets window of the same size, each a
// fresh process with fresh settings, alternating, on an Xvfb and a session bus of the bench's own.
void Bench::windowRows(std::vector<Row>& rows)
{
    const fs::path root = m_settings.work / "window";
    const fs::path cache = root / "cache";
    const fs::path runtime = root / "runtime";
    fs::create_directories(cache);
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    // The services the bus starts (the keyring) come to this process when the bus goes, to be reaped.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    struct SubreaperOff {
        ~SubreaperOff() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
    } subreaperOff;

    PrivateDisplay display(root / "xvfb.log");
    // Everything a program gets: a home and settings folders of its own in folder, a cache and a
    // runtime folder shared over the row, the display and the bus; nothing from the harness's own.
    const char* path = std::getenv("PATH");
    const auto environmentIn = [&](const fs::path& folder, const std::string& busAddress) {
        for (const char* sub : {"home", "config", "data", "state"})
            fs::create_directories(folder / sub);
        std::vector<std::string> environment{"PATH=" + std::string(path ? path : "/usr/bin:/bin"),
                                             "HOME=" + (folder / "home").string(),
                                             "XDG_CONFIG_HOME=" + (folder / "config").string(),
                                             "XDG_DATA_HOME=" + (folder / "data").string(),
                                             "XDG_STATE_HOME=" + (folder / "state").string(),
                                             "XDG_CACHE_HOME=" + cache.string(),
                                             "XDG_RUNTIME_DIR=" + runtime.string(),
                                             "LANG=C.UTF-8",
                                             "DISPLAY=" + display.name(),
                                             "QT_QPA_PLATFORM=xcb"};
        if (!busAddress.empty())
            environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + busAddress);
        return environment;
    };
    const PrivateBus bus(environmentIn(root / "bus", ""), root / "dbus.log");

    int started = 0;
    const auto start = [&](const std::vector<std::string>& program) {
        const fs::path folder = root / ("run-" + std::to_string(started++));
        const WindowStart result = display.timeStart(program, environmentIn(folder, bus.address()), out(), err());
        fs::remove_all(folder);
        return result;
    };
    const std::vector<std::string> app{m_settings.app.string()};
    // Untimed first starts: the libraries into the page cache, the keyring started on the bus, and the
    // app's window size for the minimal window.
    const WindowStart appFirst = start(app);
    const std::vector<std::string> minimal{m_settings.minimalWindow.string(), std::to_string(appFirst.width),
                                           std::to_string(appFirst.height)};
    start(minimal);
    const std::vector<std::string> other{m_settings.versusApp.string()};
    const bool versus = !m_settings.versusApp.empty();
    if (versus)
        start(other);
    // A start is some 50 ms, so three times the pairs of the other rows.
    const int pairs = m_settings.pairs * 3;
    std::vector<double> appMs, minimalMs, appLibraries, minimalLibraries, otherMs, otherLibraries;
    for (int i = 0; i < pairs; ++i) {
        if (i % 5 == 0)
            std::cerr << "  pair " << i + 1 << "/" << pairs << "\n";
        // The two builds swap places every pair: a start right after another app's is a little slower.
        const bool otherFirst = versus && i % 2 == 1;
        std::optional<WindowStart> others;
        if (otherFirst)
            others = start(other);
        const WindowStart ours = start(app);
        if (versus && !otherFirst)
            others = start(other);
        if (others) {
            otherMs.push_back(others->seconds * 1000);
            otherLibraries.push_back(others->sharedLibraries);
        }
        const WindowStart theirs = start(minimal);
        if (theirs.width != ours.width || theirs.height != ours.height)
            throw std::runtime_error("the minimal window's size is not the app's");
        appMs.push_back(ours.seconds * 1000);
        minimalMs.push_back(theirs.seconds * 1000);
        appLibraries.push_back(ours.sharedLibraries);
        minimalLibraries.push_back(theirs.sharedLibraries);
    }
    const std::vector<double> ratio = ratios(appMs, minimalMs);
    const std::string size = std::to_string(appFirst.width) + "×" + std::to_string(appFirst.height);
    rows.push_back({"exec to window mapped: quillane, fresh settings, Xvfb, private session bus",
                    shown(appMs, "%.1f", " ms"),
                    "minimal Qt 6 Widgets window, " + size + " centred: " + shown(minimalMs, "%.1f", " ms"),
                    shown(ratio, "%.2f"), "≤ 1.50", metAtMost(ratio, 1.5)});
    rows.push_back({"shared libraries mapped once the window is mapped, the same runs", shown(appLibraries, "%.0f"),
                    "minimal window: " + shown(minimalLibraries, "%.0f"),
                    shown(ratios(appLibraries, minimalLibraries), "%.2f"), "-", "-"});
    if (versus)
        rows.push_back({"exec to window mapped against another build of the app, the same runs",
                        shown(appMs, "%.1f", " ms"),
                        m_settings.versusApp.string() + ": " + shown(otherMs, "%.1f", " ms") + ", " +
                            shown(otherLibraries, "%.0f") + " shared libraries",
                        shown(ratios(appMs, otherMs), "%.2f"), "-", "-"});
}

std::vector<Row> Bench::runAll()
{
    std::vector<Row> rows;
    if (wanted("send") || wanted("two-cpus") || wanted("devserver") || wanted("command")) {
        const fs::path file = m_settings.work / "one.bin";
        std::cerr << "writing " << m_settings.sizeMib << " MiB of test data...\n";
        writeRandomFile(file, m_settings.sizeMib * mib, 1);
        flushDisk();
        warmRead(file);
        if (wanted("send")) {
            std::cerr << "hashing pass and first send to the sink...\n";
            oneFileRows(file, rows);
        }
        if (wanted("two-cpus")) {
            std::cerr << "the same on two CPUs...\n";
            twoCpuRows(file, rows);
        }
        if (wanted("devserver")) {
            std::cerr << "first send to quillane-devserver...\n";
            devserverRow(file, rows);
        }
        if (wanted("command")) {
            std::cerr << "quillane-send...\n";
            commandRows(file, rows);
        }
        fs::remove(file);
    }

    if (wanted("big")) {
        const fs::path big = m_settings.work / "big.bin";
        std::cerr << "writing " << m_settings.bigMib << " MiB of test data...\n";
        writeRandomFile(big, m_settings.bigMib * mib, 2);
        flushDisk();
        warmRead(big);
        std::cerr << "memory of a large send...\n";
        bigFileRow(big, rows);
        fs::remove(big);
    }

    if (wanted("small")) {
        std::cerr << "small files...\n";
        smallFileRows(rows);
    }
    if (wanted("window")) {
        std::cerr << "the window's start...\n";
        windowRows(rows);
    }
    return rows;
}

void printMachine(const Settings& settings)
{
    utsname system{};
    ::uname(&system);
    const fs::path out = settings.work / "floor.txt";
    const Usage floor = run({"true"}, out, out);
    std::cout << "Machine: " << commandLine("grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'") << ", "
              << std::thread::hardware_concurrency() << " CPUs, "
              << commandLine("awk '/MemTotal/ {printf \"%.0f GiB RAM\", $2/1048576}' /proc/meminfo") << ", Linux "
              << system.release << "  \n"
              << "Tools: " << commandLine("openssl version | cut -d' ' -f1-2") << ", "
              << commandLine("curl --version | cut -d' ' -f1-2") << "  \n"
              << "Work folder: " << settings.work.string() << " on "
              << commandLine("df -T " + settings.work.string() + " | awk 'NR==2 {print $2}'") << "  \n"
              << "Load average at the start: " << commandLine("cut -d' ' -f1-3 /proc/loadavg") << "; " << settings.pairs
              << " pairs per timed row" << (settings.quick ? " (--quick)" : "") << "  \n"
              << "Smallest peak RSS this harness can see in a child: " << format("%.1f", floor.peakRssMib)
              << " MiB (true)\n\n";
}

void printTable(const std::vector<Row>& rows)
{
    std::cout << "| row | ours: median (min–max) | baseline, same run | ratio, pair by pair | target | met |\n"
              << "|---|---|---|---|---|---|\n";
    for (const Row& row : rows)
        std::cout << "| " << row.what << " | " << row.ours << " | " << row.baseline << " | " << row.ratio << " | "
                  << row.target << " | " << row.met << " |\n";
    std::cout << "\nLoad average at the end: " << commandLine("cut -d' ' -f1-3 /proc/loadavg") << "\n";
}

int usage()
{
    std::cerr << "Usage: quillane-bench --work DIR [--quick] [--pairs N] [--size-mib N] [--big-mib N]\n"
                 "                      [--small-files N,N,...] [--send-command PATH] [--devserver PATH]\n"
                 "                      [--only GROUP,...] [--app PATH] [--vs-app PATH]\n"
                 "Makes its data files in DIR (1 + 4 GiB, and 1 GiB more for the devserver) and removes them.\n"
                 "--quick: 3 pairs per timed row instead of 7. --send-command: the quillane-send program, for\n"
                 "its row; without it the row says it was skipped. --only: some groups of rows, of send,\n"
                 "two-cpus, devserver, command, big, small, window. --app: the app the window rows time (by\n"
                 "default this build's); --vs-app: another build of it, timed in turn, for what a change gained.\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    Settings settings;
    std::optional<int> pairs;
    try {
        for (std::size_t i = 0; i < args.size(); ++i) {
            const auto value = [&]() -> const std::string& {
                if (i + 1 >= args.size())
                    throw std::invalid_argument(args[i]);
                return args[++i];
            };
            if (args[i] == "--work") {
                settings.work = value();
            } else if (args[i] == "--quick") {
                settings.quick = true;
            } else if (args[i] == "--pairs") {
                pairs = std::stoi(value());
            } else if (args[i] == "--size-mib") {
                settings.sizeMib = std::stoll(value());
            } else if (args[i] == "--big-mib") {
                settings.bigMib = std::stoll(value());
            } else if (args[i] == "--small-files") {
                settings.smallCounts.clear();
                std::stringstream list(value());
                for (std::string item; std::getline(list, item, ',');)
                    settings.smallCounts.push_back(std::stoi(item));
            } else if (args[i] == "--send-command") {
                settings.sendCommand = value();
            } else if (args[i] == "--app") {
                settings.app = value();
            } else if (args[i] == "--vs-app") {
                settings.versusApp = value();
            } else if (args[i] == "--devserver") {
                settings.devserver = value();
            } else if (args[i] == "--only") {
                std::stringstream list(value());
                for (std::string group; std::getline(list, group, ',');) {
                    if (std::find(rowGroups.begin(), rowGroups.end(), group) == rowGroups.end())
                        return usage();
                    settings.only.insert(group);
                }
                if (settings.only.empty())
                    return usage();
            } else {
                return usage();
            }
        }
    } catch (const std::exception&) {
        return usage();
    }
    settings.pairs = pairs.value_or(settings.quick ? 3 : 7);
    if (settings.work.empty() || settings.pairs < 1 || settings.sizeMib < 1 || settings.bigMib < 1)
        return usage();
    // Every send of the driver and of quillane-send takes its key from here.
    ::setenv("QUILLANE_API_KEY", apiKey, 1);

    try {
        fs::create_directories(settings.work);
        printMachine(settings);
        Bench bench(settings);
        printTable(bench.runAll());
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "quillane-bench: " << error.what() << "\n";
        return 1;
    }
}
