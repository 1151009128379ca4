// The store against the session's real stores: the Secret Service (gnome-keyring under scripts/test) and the
// user settings file under XDG_CONFIG_HOME.
#include "settings/brand.h"
#include "settings/store.h"
#include "support.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QSettings>
#include <gtest/gtest.h>

using namespace quillane;
using namespace quillane::test;

namespace {

// Each test starts with no key entry in the session's keyring.
class SettingsKeychain : public testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIntValue("QUILLANE_EXPECT_KEYRING") != 1)
            GTEST_SKIP() << "no private keyring: these tests rewrite the keychain entry, so they run only under "
                            "scripts/test (QUILLANE_EXPECT_KEYRING=1), never against the user's own keyring";
        ASSERT_TRUE(waitForSecretService())
            << "QUILLANE_EXPECT_KEYRING=1, but no Secret Service owns org.freedesktop.secrets on the session bus";
        clearKeyEntries();
        ASSERT_EQ(keyEntryCount(), 0) << "the key entry could not be cleared";
    }
};

// What every keychain client sees after a store: the key through the store, exactly its UTF-8 bytes through
// libsecret, and one entry only.
void expectStored(const QString& key)
{
    EXPECT_EQ(SystemSettings().apiKey(), key);
    EXPECT_EQ(keyEntryBytes(), std::optional<QByteArray>(key.toUtf8()));
    EXPECT_EQ(keyEntryCount(), 1);
}

TEST_F(SettingsKeychain, NoEntryReadsAsEmpty)
{
    EXPECT_EQ(SystemSettings().apiKey(), QString());
}

struct KeyCase {
    const char* name;
    QString key;
};

void PrintTo(const KeyCase& row, std::ostream* os)
{
    *os << row.name;
}

class SettingsKeyRoundTrip : public SettingsKeychain, public testing::WithParamInterface<KeyCase> {};

TEST_P(SettingsKeyRoundTrip, FirstStoreAndReplacement)
{
    const QString key = GetParam().key;
    {
        SCOPED_TRACE("first store, no entry before");
        SystemSettings().setApiKey(key);
        expectStored(key);
    }
    {
        SCOPED_TRACE("replacing another key");
        SystemSettings().setApiKey(uniqueText(QStringLiteral("previous")));
        SystemSettings().setApiKey(key);
        expectStored(key);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, SettingsKeyRoundTrip,
                         testing::Values(KeyCase{"Plain", QStringLiteral("qk_live_0123456789abcdef")},
                                         KeyCase{"SurroundingSpaces", QStringLiteral("  key with spaces  ")},
                                         // The entry stays, with an empty value: nothing is deleted.
                                         KeyCase{"Empty", QString()},
                                         KeyCase{"NonAscii",
                                                 QString::fromUtf8("cl\u00e9-\u043a\u043b\u044e\u0447-\U0001F511")},
                                         // Built from QChar: decoding UTF-8 would drop it as a byte-order mark.
                                         KeyCase{"LeadingZeroWidthNoBreakSpace", QChar(0xFEFF) + QStringLiteral("key")},
                                         KeyCase{"ControlCharacters", QStringLiteral("tab\there\nnewline")}),
                         RowName());

TEST_F(SettingsKeychain, KeyWithNulIsNotStoredCutShort)
{
    const QString previous = uniqueText(QStringLiteral("previous"));
    SystemSettings().setApiKey(previous);
    SystemSettings().setApiKey(QString::fromUtf8("abc\0def", 7));
    expectStored(previous);
}

struct RawCase {
    const char* name;
    QByteArray bytes;
    QString expected;
};

void PrintTo(const RawCase& row, std::ostream* os)
{
    *os << row.name;
}

class SettingsForeignEntry : public SettingsKeychain, public testing::WithParamInterface<RawCase> {};

// An entry of our form written by someone else: only valid UTF-8 reads as a key, and the next store replaces
// the entry in place.
TEST_P(SettingsForeignEntry, ReadsOnlyValidUtf8AndIsReplacedInPlace)
{
    ASSERT_TRUE(storeRawKeyEntry(GetParam().bytes));
    ASSERT_EQ(keyEntryBytes(), std::optional<QByteArray>(GetParam().bytes))
        << "the entry does not hold the bytes meant";
    EXPECT_EQ(SystemSettings().apiKey(), GetParam().expected);

    const QString key = uniqueText(QStringLiteral("key"));
    SystemSettings().setApiKey(key);
    expectStored(key);
}

INSTANTIATE_TEST_SUITE_P(Bytes, SettingsForeignEntry,
                         testing::Values(RawCase{"NotUtf8", QByteArray("\xff\xfe\x41"), QString()},
                                         RawCase{"Latin1", QByteArray("caf\xe9"), QString()},
                                         RawCase{"OverlongSlash", QByteArray("\xc0\xaf"), QString()},
                                         RawCase{"EncodedSurrogate", QByteArray("\xed\xa0\x80"), QString()},
                                         RawCase{"CutSequence", QByteArray("key\xe2\x82"), QString()},
                                         RawCase{"ValidUtf8", QByteArray("caf\xc3\xa9"),
                                                 QString::fromUtf8("caf\u00e9")}),
                         RowName());

// The keyring keeps its file encrypted and the store writes the key nowhere else.
TEST_F(SettingsKeychain, KeyIsInNoFileInTheClear)
{
    const QString key = uniqueText(QStringLiteral("key"));
    const QString marker = uniqueText(QStringLiteral("server"));
    SystemSettings().setApiKey(key);
    SystemSettings().setServer(marker);
    ASSERT_EQ(SystemSettings().apiKey(), key);

    const QString home = qEnvironmentVariable("QUILLANE_TEST_HOME");
    EXPECT_EQ(filesContaining(home, {key.toUtf8(), key.toUtf8().toBase64()}), QStringList());
    // The scan does see what is written in the clear: the server.
    EXPECT_FALSE(filesContaining(home, {marker.toUtf8()}).isEmpty());
}

class SettingsPersistence : public SettingsKeychain {};

TEST_F(SettingsPersistence, AnotherProcessReadsWhatThisOneWroteAndBack)
{
    const QString key = uniqueText(QStringLiteral("key"));
    const QString server = QStringLiteral("https://first.example");
    SystemSettings().setApiKey(key);
    SystemSettings().setServer(server);

    const QString nextKey = uniqueText(QStringLiteral("next-key"));
    const QString nextServer = QStringLiteral("https://second.example");
    const ProcessResult probe =
        runProcess(probeProgram(), {QStringLiteral("read-write"), hexArg(nextKey), hexArg(nextServer)});
    ASSERT_TRUE(probe.ok()) << probe.describe();
    const QMap<QString, QByteArray> seen = probeValues(probe.out);
    EXPECT_EQ(seen.value(QStringLiteral("key")), key.toUtf8());
    EXPECT_EQ(seen.value(QStringLiteral("server")), server.toUtf8());

    EXPECT_EQ(SystemSettings().apiKey(), nextKey);
    EXPECT_EQ(SystemSettings().server(), nextServer);
}

// How a fresh process reads the key in each kind of session: straight from the Secret Service where QtKeychain
// keeps it there and the entry is found, so that neither libsecret nor a second bus connection is loaded for it;
// through QtKeychain where that may keep it elsewhere (KWallet on a KDE desktop, which this session has not: then
// no key), where no entry is found, or where the entry has a form the direct read leaves to QtKeychain.
struct ReadPathCase {
    const char* name;
    QList<std::pair<const char*, const char*>> environment;
    std::optional<QByteArray> stored; // the entry's bytes, none for no entry
    const char* type;                 // QtKeychain's mark of the entry's form
    QByteArray expectedKey;
    bool direct; // libsecret left unloaded
};

void PrintTo(const ReadPathCase& row, std::ostream* os)
{
    *os << row.name;
}

class SettingsKeyReadPath : public SettingsKeychain, public testing::WithParamInterface<ReadPathCase> {};

TEST_P(SettingsKeyReadPath, DirectWhereQtKeychainUsesTheSecretService)
{
    const ReadPathCase& c = GetParam();
    if (c.stored) {
        ASSERT_TRUE(storeRawKeyEntry(*c.stored, QString::fromLatin1(c.type)));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION",
                             "KDE_SESSION_VERSION", "QTKEYCHAIN_BACKEND"})
        env.remove(QString::fromLatin1(name));
    for (const auto& [name, value] : c.environment)
        env.insert(QString::fromLatin1(name), QString::fromLatin1(value));

    const ProcessResult probe = runProcess(probeProgram(), {QStringLiteral("read-key")}, env);
    ASSERT_TRUE(probe.ok()) << probe.describe();
    const QMap<QString, QByteArray> seen = probeValues(probe.out);
    EXPECT_EQ(seen.value(QStringLiteral("key")), c.expectedKey);
    EXPECT_EQ(seen.value(QStringLiteral("libsecret")), c.direct ? QByteArray("0") : QByteArray("1"));
    // A start has the key at once exactly where the direct read found it; else it is read once the window is up.
    const bool foundDirectly = c.direct && !c.expectedKey.isEmpty();
    EXPECT_EQ(seen.value(QStringLiteral("at-once")), foundDirectly ? c.expectedKey : QByteArray("(later)"));
}

const QByteArray storedKey = "qk_live_direct-\xc3\xa9";
INSTANTIATE_TEST_SUITE_P(
    Sessions, SettingsKeyReadPath,
    testing::Values(ReadPathCase{"NoDesktop", {}, storedKey, "plaintext", storedKey, true},
                    // No entry found is not final: QtKeychain may keep the key elsewhere, so it is asked too.
                    ReadPathCase{"NoEntry", {}, std::nullopt, "plaintext", {}, false},
                    ReadPathCase{"Gnome", {{"XDG_CURRENT_DESKTOP", "GNOME"}}, storedKey, "plaintext", storedKey, true},
                    // QtKeychain counts a KDE without a session version among the other desktops.
                    ReadPathCase{"KdeOfNoVersion", {{"XDG_CURRENT_DESKTOP", "KDE"}}, storedKey, "plaintext", storedKey,
                                 true},
                    // No KWallet answers here, so QtKeychain turns to libsecret.
                    ReadPathCase{"Plasma5", {{"XDG_CURRENT_DESKTOP", "KDE"}, {"KDE_SESSION_VERSION", "5"}}, storedKey,
                                 "plaintext", storedKey, false},
                    ReadPathCase{"Kde4", {{"DESKTOP_SESSION", "kde4"}}, storedKey, "plaintext", {}, true},
                    ReadPathCase{"BackendChosen", {{"QTKEYCHAIN_BACKEND", "kwallet5"}}, storedKey, "plaintext", storedKey,
                                 false},
                    // Binary data, which QtKeychain keeps base64-encoded.
                    ReadPathCase{"Base64Entry", {}, QByteArray("YmluYXJ5LWtleQ=="), "base64", "binary-key", false}),
    RowName());

// The server, in the user settings file that the store and the helper process share.
class SettingsServer : public testing::Test {
protected:
    void SetUp() override
    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf8(Brand::organization),
                           QString::fromUtf8(Brand::appName));
        settings.remove(QStringLiteral("QuillaneServer"));
        settings.sync();
    }
};

TEST_F(SettingsServer, NothingStoredReadsAsDefault)
{
    EXPECT_EQ(SystemSettings().server(), QString::fromLatin1(Brand::defaultServer));
}

// Where other builds and the user find it: the user's config folder, key "QuillaneServer".
TEST_F(SettingsServer, KeptInTheUserConfigFolder)
{
    SystemSettings().setServer(QStringLiteral("https://files.example.org"));
    const QSettings file(
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Quillane/Quillane.conf")),
        QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("QuillaneServer")).toString(), QStringLiteral("https://files.example.org"));
}

struct ServerCase {
    const char* name;
    QString stored;
    QString expected;
};

void PrintTo(const ServerCase& row, std::ostream* os)
{
    *os << row.name;
}

class SettingsServerRoundTrip : public SettingsServer, public testing::WithParamInterface<ServerCase> {};

TEST_P(SettingsServerRoundTrip, ReadsBackHereAndInAFreshProcess)
{
    SystemSettings().setServer(GetParam().stored);
    EXPECT_EQ(SystemSettings().server(), GetParam().expected);

    const ProcessResult probe = runProcess(probeProgram(), {QStringLiteral("server")});
    ASSERT_TRUE(probe.ok()) << probe.describe();
    EXPECT_EQ(probeValues(probe.out).value(QStringLiteral("server")), GetParam().expected.toUtf8());
}

INSTANTIATE_TEST_SUITE_P(Servers, SettingsServerRoundTrip,
                         testing::Values(ServerCase{"Empty", QString(), QString::fromLatin1(Brand::defaultServer)},
                                         ServerCase{"SingleSpace", QStringLiteral(" "), QStringLiteral(" ")},
                                         ServerCase{"Origin", QStringLiteral("https://files.example.org"),
                                                    QStringLiteral("https://files.example.org")},
                                         ServerCase{"SurroundingSpaces",
                                                    QStringLiteral("  https://files.example.org  "),
                                                    QStringLiteral("  https://files.example.org  ")},
                                         ServerCase{"PortPathAndSlash", QStringLiteral("http://127.0.0.1:8080/base/"),
                                                    QStringLiteral("http://127.0.0.1:8080/base/")},
                                         // Characters the settings file format gives a meaning of its own.
                                         ServerCase{"FileFormatCharacters", QStringLiteral("a,b;c#d=e\"f\\g[h]\ni"),
                                                    QStringLiteral("a,b;c#d=e\"f\\g[h]\ni")},
                                         ServerCase{"VariantLookalike", QStringLiteral("@Variant(QSize 1 2)"),
                                                    QStringLiteral("@Variant(QSize 1 2)")},
                                         ServerCase{"NonAscii", QString::fromUtf8("https://b\u00fccher.example"),
                                                    QString::fromUtf8("https://b\u00fccher.example")}),
                         RowName());

} // namespace
