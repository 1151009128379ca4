// The HTTP module of an installed program: found beside it, also once a package upgrade has replaced the
// program's file under it.
#include "processes/childprocess.h"
#include "support/tempdir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace quillane::test {
namespace {

namespace fs = std::filesystem;

// The program and the module laid out as a package installs them, outside the build tree.
TEST(HttpModule, IsFoundAfterAnUpgradeReplacedTheRunningProgram)
{
    const TempDir root;
    const fs::path bin = root.path() / "bin";
    const fs::path moduleDir = (bin / QUILLANE_HTTP_MODULE_FROM_PROGRAM).lexically_normal();
    fs::create_directories(bin);
    fs::create_directories(moduleDir);
    fs::copy_file(QUILLANE_UPGRADED_PROGRAM, bin / "upgraded");
    fs::copy_file(QUILLANE_HTTP_BUILT_MODULE, moduleDir / fs::path(QUILLANE_HTTP_BUILT_MODULE).filename());

    const ChildResult run = runChild({(bin / "upgraded").string()});
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.out, "started\n") << run.err;
    EXPECT_EQ(run.exitCode, 0);
}

} // namespace
} // namespace quillane::test
