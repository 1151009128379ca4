// Entry point of the settings tests: the application object that the keychain's event loops need.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);

    // Run by hand rather than through scripts/test: the user settings go to a folder of their own, so the
    // user's real ones are never touched. (The keychain tests skip themselves in that case.)
    std::optional<QTemporaryDir> privateHome;
    if (qEnvironmentVariableIsEmpty("QUILLANE_TEST_HOME")) {
        privateHome.emplace();
        const QByteArray home = privateHome->path().toLocal8Bit();
        qputenv("QUILLANE_TEST_HOME", home);
        qputenv("XDG_CONFIG_HOME", QByteArray(home + "/config"));
        qputenv("XDG_DATA_HOME", QByteArray(home + "/data"));
        qputenv("XDG_CACHE_HOME", QByteArray(home + "/cache"));
    }

    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
