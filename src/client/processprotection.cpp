// Marks the process non-dumpable at start-up.
#include "client/processprotection.h"

#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace quillane {

void protectProcessMemory()
{
    const char* allow = std::getenv("QUILLANE_ALLOW_CORE_DUMPS");
    if (allow && std::strcmp(allow, "1") == 0)
        return;
#if defined(__linux__)
    // No core file, and /proc/<pid>/mem and ptrace closed to other processes of the same user.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#endif
    // For later: on macOS, setrlimit(RLIMIT_CORE) to 0 and ptrace(PT_DENY_ATTACH); on Windows,
    // WerAddExcludedApplication for the executable and no MiniDumpWriteDump handler.
}

} // namespace quillane
