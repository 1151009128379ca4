// How many CPUs this process may keep busy at once, for sizing its thread pools.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace quillane {

// The CPUs this process may run on (its affinity: taskset, a container's cpuset), fewer when a CPU quota
// allows less (a container's cpu.max); at least 1. Where neither can be asked, the CPUs the machine has.
std::size_t usableCpus();

// What usableCpus() makes of what it reads: the CPUs of the affinity (0 where it cannot be asked, then the
// machine's), the text of /proc/self/cgroup and where the cgroup v2 hierarchy is mounted.
std::size_t usableCpus(std::size_t affinity, std::string_view procSelfCgroup, const std::filesystem::path& cgroupRoot);

// The CPUs a cgroup v2 quota allows, rounded down, at least 1: the tightest cpu.max ("QUOTA PERIOD", or
// "max PERIOD" for none) of the process's cgroup and of each one above it. Nothing when no quota is set
// or none can be read. procSelfCgroup: the text of /proc/self/cgroup; cgroupRoot: where the cgroup v2
// hierarchy is mounted (/sys/fs/cgroup).
std::optional<std::size_t> cgroupCpuLimit(std::string_view procSelfCgroup, const std::filesystem::path& cgroupRoot);

} // namespace quillane
