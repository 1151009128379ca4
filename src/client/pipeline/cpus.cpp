// The CPUs this process may use: its affinity and its cgroup's CPU quota, on Linux.
#include "client/pipeline/cpus.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#ifdef __linux__
#include <cerrno>
#include <sched.h>
#endif

namespace quillane {
namespace {

std::string contentsOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::optional<std::uint64_t> number(std::string_view text)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// One cpu.max: "QUOTA PERIOD" in microseconds, or "max PERIOD" for no quota; nothing for no quota or an
// unreadable file.
std::optional<std::size_t> quotaIn(const std::filesystem::path& cpuMax)
{
    std::string text = contentsOf(cpuMax);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    const std::size_t space = text.find(' ');
    if (space == std::string::npos)
        return std::nullopt;
    const auto quota = number(std::string_view(text).substr(0, space));
    const auto period = number(std::string_view(text).substr(space + 1));
    if (!quota || !period || *quota == 0 || *period == 0)
        return std::nullopt;
    return static_cast<std::size_t>(std::max<std::uint64_t>(*quota / *period, 1));
}

#ifdef __linux__
// The CPUs in this thread's affinity mask (a new thread's is the process's), or 0 when it cannot be asked.
std::size_t affinityCount()
{
    struct Free {
        void operator()(cpu_set_t* set) const { CPU_FREE(set); }
    };
    // The mask is as large as the kernel's CPU count, which may exceed the fixed cpu_set_t's 1024.
    for (int cpus = 1024; cpus <= (1 << 20); cpus *= 2) {
        const std::unique_ptr<cpu_set_t, Free> set(CPU_ALLOC(cpus));
        if (!set)
            return 0;
        const std::size_t bytes = CPU_ALLOC_SIZE(cpus);
        if (::sched_getaffinity(0, bytes, set.get()) == 0)
            return static_cast<std::size_t>(CPU_COUNT_S(bytes, set.get()));
        if (errno != EINVAL)
            return 0;
    }
    return 0;
}
#endif

} // namespace

std::optional<std::size_t> cgroupCpuLimit(std::string_view procSelfCgroup, const std::filesystem::path& cgroupRoot)
{
    // The cgroup v2 line is "0::/path"; the lines of a v1 hierarchy name their controllers.
    std::string_view path;
    bool found = false;
    while (!procSelfCgroup.empty()) {
        const std::size_t end = procSelfCgroup.find('\n');
        const std::string_view line = procSelfCgroup.substr(0, end);
        procSelfCgroup = end == std::string_view::npos ? std::string_view() : procSelfCgroup.substr(end + 1);
        if (line.starts_with("0::/")) {
            path = line.substr(3);
            found = true;
            break;
        }
    }
    if (!found)
        return std::nullopt;
    // Each cgroup from the root down to the process's own; a quota anywhere on the way applies.
    std::vector<std::filesystem::path> levels{cgroupRoot};
    for (const auto& part : std::filesystem::path(path).relative_path()) {
        // A cgroup outside this namespace's root ("/../.."): not under cgroupRoot, so not to be read there.
        if (part == "..")
            return std::nullopt;
        if (!part.empty() && part != ".")
            levels.push_back(levels.back() / part);
    }
    std::optional<std::size_t> limit;
    for (const auto& level : levels) {
        if (const auto quota = quotaIn(level / "cpu.max"))
            limit = std::min(limit.value_or(*quota), *quota);
    }
    return limit;
}

std::size_t usableCpus(std::size_t affinity, std::string_view procSelfCgroup, const std::filesystem::path& cgroupRoot)
{
    std::size_t cpus = affinity > 0 ? affinity : std::thread::hardware_concurrency();
    if (const auto limit = cgroupCpuLimit(procSelfCgroup, cgroupRoot))
        cpus = std::min(cpus, *limit);
    return std::max<std::size_t>(cpus, 1);
}

std::size_t usableCpus()
{
#ifdef __linux__
    return usableCpus(affinityCount(), contentsOf("/proc/self/cgroup"), "/sys/fs/cgroup");
#else
    return std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
#endif
}

} // namespace quillane
