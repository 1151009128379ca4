// Hashing threads follow the CPUs the process may use: its affinity and its cgroup's CPU quota.
#include "client/pipeline/chunk.h"
#include "client/pipeline/cpus.h"
#include "processes/childprocess.h"
#include "support/tempdir.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quillane::test {
namespace {

namespace fs = std::filesystem;

// A cgroup v2 tree in a folder: each entry a cgroup below the root ("" for the root itself; "../x" a decoy
// beside it) and its cpu.max.
struct QuotaCase {
    const char* name;
    const char* procSelfCgroup;
    std::vector<std::pair<std::string, std::string>> cpuMax;
    std::optional<std::size_t> limit;
};

void PrintTo(const QuotaCase& row, std::ostream* out)
{
    *out << row.name;
}

class CgroupQuota : public testing::TestWithParam<QuotaCase> {};

TEST_P(CgroupQuota, IsTheTightestOnTheWayRoundedDown)
{
    const QuotaCase& c = GetParam();
    TempDir folder;
    const fs::path root = folder.path() / "cgroup";
    fs::create_directories(root / "user.slice/app.scope");
    for (const auto& [cgroup, cpuMax] : c.cpuMax) {
        fs::create_directories(root / cgroup);
        std::ofstream(root / cgroup / "cpu.max") << cpuMax;
    }
    EXPECT_EQ(cgroupCpuLimit(c.procSelfCgroup, root), c.limit);
}

const char* const inApp = "0::/user.slice/app.scope\n";
INSTANTIATE_TEST_SUITE_P(
    Trees, CgroupQuota,
    testing::Values(
        QuotaCase{"NoCpuMaxAnywhere", inApp, {}, std::nullopt},
        QuotaCase{"NoQuota", inApp, {{"user.slice/app.scope", "max 100000\n"}}, std::nullopt},
        QuotaCase{"TwoCpus", inApp, {{"user.slice/app.scope", "200000 100000\n"}}, 2},
        QuotaCase{"OneAndAHalfIsOne", inApp, {{"user.slice/app.scope", "150000 100000\n"}}, 1},
        QuotaCase{"UnderOneIsOne", inApp, {{"user.slice/app.scope", "20000 100000\n"}}, 1},
        QuotaCase{"AParentsQuotaApplies", inApp, {{"user.slice", "300000 100000"}, {"user.slice/app.scope", "max 100000"}},
                  3},
        QuotaCase{"TheTightestWins", inApp,
                  {{"", "800000 100000"}, {"user.slice", "100000 100000"}, {"user.slice/app.scope", "400000 100000"}},
                  1},
        // A container's own cgroup is the root of its namespace.
        QuotaCase{"AtTheRootOfANamespace", "0::/\n", {{"", "400000 100000\n"}}, 4},
        QuotaCase{"AfterVersionOneLines", "12:cpu,cpuacct:/\n1:name=systemd:/x\n0::/user.slice/app.scope\n",
                  {{"user.slice/app.scope", "250000 100000"}}, 2},
        QuotaCase{"VersionOneOnly", "4:cpu,cpuacct:/user.slice/app.scope\n", {{"user.slice/app.scope", "200000 100000"}},
                  std::nullopt},
        QuotaCase{"Unparsable", inApp,
                  {{"", "lots 100000"}, {"user.slice", "100000 0"}, {"user.slice/app.scope", "100000"}}, std::nullopt},
        QuotaCase{"OutsideTheNamespace", "0::/../user.slice/app.scope\n", {{"../user.slice/app.scope", "100000 100000"}},
                  std::nullopt},
        // Nor is ".." passed over, though cgroups of the names after it are there under the root.
        QuotaCase{"OutsideTheNamespaceBesideLookAlikes", "0::/../user.slice/app.scope\n",
                  {{"user.slice", "100000 100000"}, {"user.slice/app.scope", "100000 100000"}}, std::nullopt}),
    [](const testing::TestParamInfo<QuotaCase>& row) { return row.param.name; });

// The quota read from the tree applies to the CPUs the affinity allows.
TEST(UsableCpus, AreTheAffinitysWithinTheQuota)
{
    TempDir folder;
    const fs::path root = folder.path() / "cgroup";
    fs::create_directories(root / "user.slice/app.scope");
    std::ofstream(root / "user.slice/app.scope/cpu.max") << "200000 100000\n";
    EXPECT_EQ(usableCpus(8, inApp, root), 2u);
    EXPECT_EQ(usableCpus(1, inApp, root), 1u);
    EXPECT_EQ(usableCpus(8, "0::/\n", root), 8u) << "no quota at the root";
    EXPECT_EQ(usableCpus(0, inApp, root), std::min<std::size_t>(std::thread::hardware_concurrency(), 2))
        << "the machine's CPUs where the affinity cannot be asked";
}

std::vector<int> allowedCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &set))
                cpus.push_back(cpu);
        }
    }
    return cpus;
}

// What the helper prints when started under taskset on the given CPUs.
std::string hashersOn(const std::vector<int>& cpus)
{
    std::string list;
    for (const int cpu : cpus)
        list += (list.empty() ? "" : ",") + std::to_string(cpu);
    int out[2];
    if (::pipe(out) != 0)
        throw std::runtime_error("no pipe");
    const pid_t pid = startChild({"taskset", "-c", list, QUILLANE_HASHERS_PROGRAM}, {}, {-1, out[1], -1}, SIGKILL);
    ::close(out[1]);
    std::string printed;
    readUntilEnd(out[0], [&](std::string_view piece) { printed += piece; });
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return printed;
}

TEST(HashingThreads, OnePerCpuUpToFour)
{
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 4}, {15, 4}};
    for (const auto& [cpus, hashers] : cases)
        EXPECT_EQ(ChunkBuffers::hashersFor(cpus), hashers) << cpus << " CPUs";
}

// As a send starts them: on the CPUs taskset leaves the process, as many as this machine can offer.
TEST(HashingThreads, FollowTheCpusThatTheProcessMayRunOn)
{
    const std::vector<int> allowed = allowedCpus();
    const std::optional<std::size_t> quota = cgroupCpuLimit(readFile("/proc/self/cgroup"), "/sys/fs/cgroup");
    for (const std::size_t count : {1u, 2u, 3u, 6u}) {
        if (count > allowed.size())
            break;
        SCOPED_TRACE(std::to_string(count) + " CPUs");
        const std::size_t expected = std::min({count, std::size_t(4), quota.value_or(count)});
        EXPECT_EQ(hashersOn({allowed.begin(), allowed.begin() + static_cast<std::ptrdiff_t>(count)}),
                  std::to_string(expected) + "\n");
    }
}

} // namespace
} // namespace quillane::test
