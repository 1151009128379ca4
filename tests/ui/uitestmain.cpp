// main() of the widget tests: a private settings world per process, then a QApplication, then the tests.
#include "isolation.h"

#include <QApplication>
#include <filesystem>
#include <gtest/gtest.h>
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

    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    std::error_code ignored;
    std::filesystem::remove_all(isolated, ignored);
    return result;
}
