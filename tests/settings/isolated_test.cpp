// The store where the keychain is missing or hung: each case runs the helper process in a home folder and on a
// D-Bus session of its own, then looks at every file it left.
#include "support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillane::test;

namespace {

enum class Bus { Empty, Standard, None };

// A session bus on which nothing is installed: no keyring daemon can be started on demand.
const char emptyBusConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// A home of its own for the helper process, everything it may write included.
class PrivateHome {
public:
    PrivateHome()
    {
        for (const char* folder : {"config", "data", "cache", "run", "tmp"})
            QDir(m_dir.path()).mkpath(QString::fromLatin1(folder));
        QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path(const char* folder = nullptr) const
    {
        return folder ? QDir(m_dir.path()).filePath(QString::fromLatin1(folder)) : m_dir.path();
    }

    // The system environment, minus everything that picks a keychain backend or points at the user's files.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION", "KDE_SESSION_VERSION"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path("cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
        env.insert(QStringLiteral("TMPDIR"), path("tmp"));
        return env;
    }

    // Runs the helper process on the bus asked for: a session bus of its own with nothing installed, one with
    // the desktop's own configuration (its limits: messages of up to a gigabyte), or none.
    ProcessResult runProbe(Bus bus, const QStringList& arguments, QProcessEnvironment env) const
    {
        if (bus == Bus::None) {
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + path("no-bus"));
            return runProcess(probeProgram(), arguments, env);
        }
        if (bus == Bus::Standard)
            return runProcess(QStringLiteral("dbus-run-session"), QStringList{QStringLiteral("--"), probeProgram()} + arguments,
                              env);
        const QString config = path("empty-bus.conf");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly) || file.write(emptyBusConfig) < 0)
            return ProcessResult{false, -1, {}, "cannot write the bus configuration"};
        file.close();
        return runProcess(QStringLiteral("dbus-run-session"),
                          QStringList{QStringLiteral("--config-file=") + config, QStringLiteral("--"), probeProgram()} +
                              arguments,
                          env);
    }

private:
    QTemporaryDir m_dir;
};

struct NoKeychainCase {
    const char* name;
    Bus bus;
    // A KDE 4 session makes QtKeychain use KWallet, the backend that has a plain-file fallback.
    bool kde4;
};

void PrintTo(const NoKeychainCase& row, std::ostream* os)
{
    *os << row.name;
}

class SettingsNoKeychain : public testing::TestWithParam<NoKeychainCase> {};

TEST_P(SettingsNoKeychain, KeyIsNotKeptAndLandsInNoFile)
{
    const PrivateHome home;
    QProcessEnvironment env = home.environment();
    if (GetParam().kde4) {
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
        env.insert(QStringLiteral("KDE_SESSION_VERSION"), QStringLiteral("4"));
    }
    const QString key = uniqueText(QStringLiteral("key"));
    const QString marker = uniqueText(QStringLiteral("server"));

    const ProcessResult probe =
        home.runProbe(GetParam().bus, {QStringLiteral("no-keychain"), hexArg(key), hexArg(marker)}, env);
    ASSERT_TRUE(probe.ok()) << probe.describe();
    const QMap<QString, QByteArray> seen = probeValues(probe.out);
    ASSERT_TRUE(seen.contains(QStringLiteral("after"))) << probe.describe();
    EXPECT_EQ(seen.value(QStringLiteral("before")), QByteArray());
    EXPECT_EQ(seen.value(QStringLiteral("after")), QByteArray());

    EXPECT_EQ(filesContaining(home.path(), {key.toUtf8(), key.toUtf8().toBase64()}), QStringList());
    // The scan does see what the helper wrote in the clear: the server, in its user settings.
    EXPECT_FALSE(filesContaining(home.path("config"), {marker.toUtf8()}).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sessions, SettingsNoKeychain,
                         testing::Values(NoKeychainCase{"EmptyBus", Bus::Empty, false},
                                         NoKeychainCase{"EmptyBusKWallet", Bus::Empty, true},
                                         NoKeychainCase{"NoBus", Bus::None, false},
                                         NoKeychainCase{"NoBusKWallet", Bus::None, true}),
                         RowName());

// A Secret Service that takes every call and never answers: each call gives up after its time bound, and the
// store works again once a real keyring takes over.
TEST(SettingsHungKeychain, CallsGiveUpAndTheStoreRecovers)
{
    const PrivateHome home;
    const QString key = uniqueText(QStringLiteral("key"));

    // Freed memory gets overwritten, so a late answer reaching a job already destroyed crashes the helper.
    QProcessEnvironment env = home.environment();
    env.insert(QStringLiteral("MALLOC_PERTURB_"), QStringLiteral("165"));
    const ProcessResult probe = home.runProbe(Bus::Empty, {QStringLiteral("hung-keychain"), hexArg(key)}, env);
    ASSERT_TRUE(probe.ok()) << probe.describe();
    const QMap<QString, QByteArray> seen = probeValues(probe.out);
    ASSERT_TRUE(seen.contains(QStringLiteral("hungRead"))) << probe.describe();
    EXPECT_EQ(seen.value(QStringLiteral("hungRead")), QByteArray());
    EXPECT_EQ(seen.value(QStringLiteral("afterRecovery")), key.toUtf8()) << probe.describe();
}

// A Secret Service of the test's own that holds the key's entry in a form of the row's, or spoils the encrypted
// read of it: the key reads as libsecret would read it, an entry that cannot be decrypted as one that could not
// be read (not as none stored), and a huge answer spoils no later call.
struct FaultyKeychainCase {
    const char* name;
    QString mode;
    QByteArray read;  // each of two reads, as "key/problem"
    bool byQtKeychain; // the direct read left the answer to QtKeychain, which loaded libsecret
    bool refusedAtOpen = false; // the direct read refused its first session before asking for the secret
};

void PrintTo(const FaultyKeychainCase& row, std::ostream* os)
{
    *os << row.name;
}

class SettingsFaultyKeychain : public testing::TestWithParam<FaultyKeychainCase> {};

TEST_P(SettingsFaultyKeychain, AnEntryThatCannotBeDecryptedIsUnreadableAndLaterCallsAreAnswered)
{
    const PrivateHome home;
    const ProcessResult probe =
        home.runProbe(Bus::Standard, {QStringLiteral("faulty-keychain"), GetParam().mode}, home.environment());
    ASSERT_TRUE(probe.ok()) << probe.describe();
    const QMap<QString, QByteArray> seen = probeValues(probe.out);
    EXPECT_EQ(seen.value(QStringLiteral("first")), GetParam().read) << probe.describe();
    EXPECT_EQ(seen.value(QStringLiteral("second")), GetParam().read) << probe.describe();
    // The first session is the direct read's, which closes what it opened.
    EXPECT_TRUE(probe.out.contains(QByteArray("closed=" + QByteArray("1").toHex() + "\n"))) << probe.describe();
    EXPECT_FALSE(probe.err.contains("QSocketNotifier")) << probe.describe();
    EXPECT_EQ(seen.value(QStringLiteral("libsecret")), GetParam().byQtKeychain ? "1" : "0") << probe.describe();
    if (GetParam().refusedAtOpen) {
        EXPECT_FALSE(probe.out.contains(QByteArray("asked=" + QByteArray("1").toHex() + "\n"))) << probe.describe();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SettingsFaultyKeychain,
    testing::Values(
        FaultyKeychainCase{"Sound", QStringLiteral("good"), "qk_fake_key/none", false},
        FaultyKeychainCase{"BadPadding", QStringLiteral("bad-padding"), "/unreadable", true},
        FaultyKeychainCase{"FifteenByteIv", QStringLiteral("short-iv"), "/unreadable", true},
        // A text password, as libsecret reads one, ends at its first NUL.
        FaultyKeychainCase{"SecretWithANul", QStringLiteral("nul"), "qk_fake/none", false},
        // Not marked as text: text only where it is valid UTF-8.
        FaultyKeychainCase{"UnmarkedUtf8", QStringLiteral("binary-utf8"), "qk_fake_key/none", false},
        FaultyKeychainCase{"UnmarkedLatin1", QStringLiteral("binary-latin1"), "/unreadable", true},
        // A forged public key of 0 or 1, with the secret sealed under the key it forces: the direct read
        // refuses it (libsecret, behind QtKeychain, takes it).
        FaultyKeychainCase{"PeerKeyZero", QStringLiteral("peer-zero"), "qk_fake_key/none", true, true},
        FaultyKeychainCase{"PeerKeyOne", QStringLiteral("peer-one"), "qk_fake_key/none", true, true},
        // Forged in the first session only: refused by the direct read, then read through QtKeychain
        // in a sound session; the second read direct again.
        FaultyKeychainCase{"PeerKeyPrimeLessOne", QStringLiteral("peer-p-minus-1"), "qk_fake_key/none", true, true},
        FaultyKeychainCase{"HugeSessionAnswer", QStringLiteral("huge-session"), "qk_fake_key/none", true, true}),
    RowName());

// Where the direct read finds no entry but QtKeychain has the key (another backend, attributes of its own), every
// read still gets the key, through QtKeychain: no entry found is no answer of its own.
TEST(SettingsKeyElsewhere, AKeyTheDirectReadDoesNotFindIsReadThroughQtKeychain)
{
    const PrivateHome home;
    const ProcessResult probe = home.runProbe(
        Bus::Standard, {QStringLiteral("faulty-keychain"), QStringLiteral("elsewhere")}, home.environment());
    ASSERT_TRUE(probe.ok()) << probe.describe();
    const QMap<QString, QByteArray> seen = probeValues(probe.out);
    EXPECT_EQ(seen.value(QStringLiteral("first")), "qk_fake_key/none") << probe.describe();
    EXPECT_EQ(seen.value(QStringLiteral("second")), "qk_fake_key/none") << probe.describe();
    EXPECT_EQ(seen.value(QStringLiteral("libsecret")), "1") << probe.describe();
}

} // namespace
