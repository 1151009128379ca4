// main() of the widget tests: a private settings world per process, then a QApplication, then the tests.
// With QUILLANE_TEST_DESKTOP=WIDTHxHEIGHT they run on a desktop of their own (an X server of that size
// and a window manager) instead of the offscreen platform.
#include "uisupport/desktopsession.h"
#include "uisupport/isolation.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<char*> original(argv, argv + argc);
    original.push_back(nullptr);

    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests, as test discovery does, needs neither a display nor settings.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    const char* isolated = quillane::test::isolatedHome();
    if (!isolated)
        return quillane::test::runIsolated(original.data());

    std::unique_ptr<quillane::test::DesktopSession> desktop;
    if (const char* screen = std::getenv("QUILLANE_TEST_DESKTOP")) {
        desktop = std::make_unique<quillane::test::DesktopSession>(screen);
        if (!desktop->failure().empty()) {
            std::fprintf(stderr, "no desktop for the tests: %s\n", desktop->failure().c_str());
            return 1;
        }
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    desktop.reset();
    std::error_code ignored;
    std::filesystem::remove_all(isolated, ignored);
    return result;
}
