// The start-up step that keeps the API key out of core dumps, checked in a fresh child process.
#include "client/processprotection.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillane {
namespace {

struct Setting {
    const char* name;
    std::optional<std::string> allowCoreDumps; // QUILLANE_ALLOW_CORE_DUMPS; none: unset
    int dumpable;                              // PR_GET_DUMPABLE after the step
};

void PrintTo(const Setting& row, std::ostream* out)
{
    *out << row.name;
}

class ProcessProtection : public ::testing::TestWithParam<Setting> {};

// The flag lives for the whole process, so the step runs in a child that reports the flag as its exit status.
int dumpableAfterTheStep(const std::optional<std::string>& allowCoreDumps)
{
    const char* variable = "QUILLANE_ALLOW_CORE_DUMPS";
    // Set before the fork: a child of a threaded process should call no more than it must.
    if (allowCoreDumps)
        ::setenv(variable, allowCoreDumps->c_str(), 1);
    else
        ::unsetenv(variable);
    const pid_t child = ::fork();
    if (child == 0) {
        protectProcessMemory();
        ::_exit(::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0));
    }
    ::unsetenv(variable);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST_P(ProcessProtection, MakesTheProcessNonDumpableUnlessDumpsAreAskedFor)
{
    ASSERT_EQ(::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 1) << "the test process itself must start dumpable";
    EXPECT_EQ(dumpableAfterTheStep(GetParam().allowCoreDumps), GetParam().dumpable);
}

INSTANTIATE_TEST_SUITE_P(Variable, ProcessProtection,
                         ::testing::Values(Setting{"unset", std::nullopt, 0}, Setting{"one", "1", 1},
                                           Setting{"zero", "0", 0}, Setting{"empty", "", 0}, Setting{"yes", "yes", 0},
                                           Setting{"oneWithBlank", "1 ", 0}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace quillane
