// Helper process of the settings tests: a second run of the store, a run without any keychain, a Secret
// Service that never answers and one that answers wrongly, and a raw write of the key's entry. Values go out as
// "name=hex" lines.
#include "processes/childprocess.h"
#include "settings/store.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>
#include <utility>

using namespace quillane;

namespace {

const QString secretServiceName = QStringLiteral("org.freedesktop.secrets");

void print(const char* name, const QString& value)
{
    std::printf("%s=%s\n", name, value.toUtf8().toHex().constData());
    std::fflush(stdout);
}

int fail(const char* why)
{
    std::fprintf(stderr, "probe: %s\n", why);
    return 3;
}

QString fromHex(const QString& arg)
{
    return QString::fromUtf8(QByteArray::fromHex(arg.toLatin1()));
}

// Owns the Secret Service name and swallows every call without answering, as a hung keyring daemon would.
class SilentService : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage&, const QDBusConnection&) override { return true; }
};

// Serves as the Secret Service until killed, once it has said "ready".
int serveAsTheSecretService(QCoreApplication& app, QDBusVirtualObject& service)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject(QStringLiteral("/"), &service, QDBusConnection::SubPath) ||
        !bus.registerService(secretServiceName))
        return fail("cannot own the Secret Service name");
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

int silentSecretService(QCoreApplication& app)
{
    SilentService service;
    return serveAsTheSecretService(app, service);
}

// Starts this program again in one of its Secret Service roles and waits until it serves; null when it does not.
std::unique_ptr<test::ChildProcess> startedAsTheSecretService(std::vector<std::string> role,
                                                              test::ChildOptions options = {})
{
    role.insert(role.begin(), QCoreApplication::applicationFilePath().toStdString());
    auto service = std::make_unique<test::ChildProcess>(role, std::move(options));
    const auto served = [](const std::string& out) { return out.starts_with("ready\n"); };
    if (!service->waitForOutput([](const std::string& out) { return out.find('\n') != std::string::npos; },
                                std::chrono::seconds(10)) ||
        !served(service->out()))
        return nullptr;
    return service;
}

// A secret as the Secret Service hands it out: (oayays).
struct Secret {
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Secret& secret)
{
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Secret& secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

using Secrets = QMap<QDBusObjectPath, Secret>;

} // namespace
Q_DECLARE_METATYPE(Secret)
Q_DECLARE_METATYPE(Secrets)
namespace {

struct BignumFree {
    void operator()(BIGNUM* number) const { BN_free(number); }
};
using Bignum = std::unique_ptr<BIGNUM, BignumFree>;

QByteArray bytesOf(const BIGNUM* number, int width = 0)
{
    QByteArray bytes(width > 0 ? width : BN_num_bytes(number), '\0');
    BN_bn2binpad(number, reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return bytes;
}

// A Secret Service of the test's own holding one unlocked item, the API key's entry, whose secret it hands out
// through the encrypted session the store asks for; a fault of the mode's choosing spoils that. It serves the
// direct read and libsecret's lookup; any other call gets an error.
// Each session it opens it prints as "open=N", each it closes as "closed=N", and each in which the direct
// read's call asks for the secret as "asked=N". Every session has a key of its own: libsecret keeps its
// session open from one read to the next while other clients open theirs.
class FakeSecretService : public QDBusVirtualObject {
public:
    explicit FakeSecretService(QString mode) : m_mode(std::move(mode)) {}

    QString introspect(const QString&) const override { return QString(); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override
    {
        const QString member = message.member();
        QDBusMessage reply;
        if (member == QLatin1String("SearchItems")) {
            // Hidden from the first client to search, the store's own connection, whose direct read comes first;
            // shown to libsecret's, behind QtKeychain: a key QtKeychain keeps where the direct read does not look.
            if (m_firstSearcher.isEmpty())
                m_firstSearcher = message.service();
            const bool hidden = m_mode == QLatin1String("elsewhere") && message.service() == m_firstSearcher;
            reply =
                message.createReply({QVariant::fromValue(hidden ? QList<QDBusObjectPath>()
                                                                : QList<QDBusObjectPath>{QDBusObjectPath(itemPath)}),
                                     QVariant::fromValue(QList<QDBusObjectPath>())});
        } else if (member == QLatin1String("OpenSession") && message.arguments().size() == 2) {
            reply = openSession(message);
        } else if (member == QLatin1String("GetSecret") && message.path() == itemPath) {
            const auto session = qdbus_cast<QDBusObjectPath>(message.arguments().value(0));
            std::printf("asked=%s\n", session.path().mid(sessionPrefix.size()).toUtf8().toHex().constData());
            std::fflush(stdout);
            reply = message.createReply({QVariant::fromValue(secret(session))});
        } else if (member == QLatin1String("GetSecrets") && message.arguments().size() == 2) {
            // libsecret's way, which QtKeychain takes
            const Secrets secrets{{QDBusObjectPath(itemPath),
                                   secret(qdbus_cast<QDBusObjectPath>(message.arguments().value(1)))}};
            reply = message.createReply({QVariant::fromValue(secrets)});
        } else if (member == QLatin1String("Close") && message.path().startsWith(sessionPrefix)) {
            std::printf("closed=%s\n", QByteArray(message.path().mid(sessionPrefix.size()).toUtf8()).toHex().constData());
            std::fflush(stdout);
            reply = message.createReply();
        } else {
            reply = message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NotSupported"), member);
        }
        bus.send(reply);
        return true;
    }

private:
    QDBusMessage openSession(const QDBusMessage& message)
    {
        const QByteArray theirs = qdbus_cast<QDBusVariant>(message.arguments().at(1)).variant().toByteArray();
        Bignum prime(BN_get_rfc2409_prime_1024(nullptr));
        Bignum generator(BN_new());
        Bignum mine(BN_new());
        Bignum ours(BN_new());
        Bignum shared(BN_new());
        Bignum peer(BN_bin2bn(reinterpret_cast<const unsigned char*>(theirs.constData()), int(theirs.size()), nullptr));
        BN_CTX* context = BN_CTX_new();
        BN_set_word(generator.get(), 2);
        BN_rand(mine.get(), 1023, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY);
        BN_mod_exp(ours.get(), generator.get(), mine.get(), prime.get(), context);
        BN_mod_exp(shared.get(), peer.get(), mine.get(), prime.get(), context);
        BN_CTX_free(context);
        // A forged public key of 0 or 1 makes the shared secret 0 or 1 whatever the other side's private key:
        // a reader that takes it decrypts what anyone could have sealed.
        if (m_mode == QLatin1String("peer-zero"))
            BN_zero(shared.get());
        else if (m_mode == QLatin1String("peer-one"))
            BN_one(shared.get());
        const QByteArray secret = bytesOf(shared.get(), 128);
        QByteArray key(16, '\0');
        std::size_t length = 16;
        EVP_PKEY_CTX* kdf = EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr);
        EVP_PKEY_derive_init(kdf);
        EVP_PKEY_CTX_set_hkdf_md(kdf, EVP_sha256());
        EVP_PKEY_CTX_set1_hkdf_key(kdf, reinterpret_cast<const unsigned char*>(secret.constData()), int(secret.size()));
        EVP_PKEY_derive(kdf, reinterpret_cast<unsigned char*>(key.data()), &length);
        EVP_PKEY_CTX_free(kdf);

        QByteArray shown = bytesOf(ours.get());
        Bignum minusOne(BN_dup(prime.get()));
        BN_sub_word(minusOne.get(), 1);
        if (m_mode == QLatin1String("peer-zero"))
            shown = QByteArray(1, '\0');
        else if (m_mode == QLatin1String("peer-one"))
            shown = QByteArray(1, '\1');
        // Only the first session, the direct read's: no key can be sealed for a reader that takes p - 1, whose
        // shared secret is 1 or p - 1 as its own private key is even or odd.
        else if (m_mode == QLatin1String("peer-p-minus-1") && m_sessions == 0)
            shown = bytesOf(minusOne.get());
        else if (m_mode == QLatin1String("huge-session") && m_sessions == 0)
            shown = QByteArray(64 * 1024 * 1024, '\7');
        const QString session = sessionPrefix + QString::number(++m_sessions);
        m_keys.insert(session, key);
        std::printf("open=%s\n", QByteArray::number(m_sessions).toHex().constData());
        std::fflush(stdout);
        return message.createReply({QVariant::fromValue(QDBusVariant(shown)), QVariant::fromValue(QDBusObjectPath(session))});
    }

    Secret secret(const QDBusObjectPath& session)
    {
        QByteArray iv(16, '\0');
        RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), int(iv.size()));
        QByteArray plain = QByteArrayLiteral("qk_fake_key");
        QString contentType = QStringLiteral("text/plain");
        if (m_mode == QLatin1String("nul"))
            plain = QByteArray("qk_fake\0key", 11);
        else if (m_mode == QLatin1String("binary-utf8"))
            contentType = QStringLiteral("application/octet-stream");
        else if (m_mode == QLatin1String("binary-latin1"))
            plain = QByteArrayLiteral("qk_fak\xe9"), contentType = QStringLiteral("application/octet-stream");
        const bool badPadding = m_mode == QLatin1String("bad-padding");
        if (badPadding)
            plain = plain.leftJustified(16, '\0'); // a whole block whose last byte is no padding
        QByteArray sealed(plain.size() + 16, '\0');
        int written = 0;
        int last = 0;
        // A session it never opened gets a key no reader has.
        const QByteArray key = m_keys.value(session.path(), QByteArray(16, '\0'));
        EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
        EVP_EncryptInit_ex(cipher, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                           reinterpret_cast<const unsigned char*>(iv.constData()));
        EVP_CIPHER_CTX_set_padding(cipher, badPadding ? 0 : 1);
        EVP_EncryptUpdate(cipher, reinterpret_cast<unsigned char*>(sealed.data()), &written,
                          reinterpret_cast<const unsigned char*>(plain.constData()), int(plain.size()));
        EVP_EncryptFinal_ex(cipher, reinterpret_cast<unsigned char*>(sealed.data()) + written, &last);
        EVP_CIPHER_CTX_free(cipher);
        sealed.truncate(written + last);
        if (m_mode == QLatin1String("short-iv"))
            iv.chop(1);
        return {session, iv, sealed, contentType};
    }

    const QString itemPath = QStringLiteral("/org/freedesktop/secrets/collection/login/1");
    const QString sessionPrefix = QStringLiteral("/org/freedesktop/secrets/session/s");
    QString m_mode;
    QString m_firstSearcher;
    QMap<QString, QByteArray> m_keys; // by session path
    int m_sessions = 0;
};

int fakeSecretService(QCoreApplication& app, const QString& mode)
{
    qDBusRegisterMetaType<Secret>();
    qDBusRegisterMetaType<Secrets>();
    FakeSecretService service(mode);
    return serveAsTheSecretService(app, service);
}

bool waitForSecretService()
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    const QDeadlineTimer deadline(10000);
    while (bus && !bus->isServiceRegistered(secretServiceName)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return bus != nullptr;
}

// While the Secret Service never answers, the key reads as empty and a write gives up; once a real keyring
// owns the name, the store works again, with the late answers to the abandoned calls handled on the way.
int hungKeychain(const QString& key)
{
    const std::unique_ptr<test::ChildProcess> silent = startedAsTheSecretService({"silent-secret-service"});
    if (!silent)
        return fail("the silent Secret Service did not start");

    print("hungRead", SystemSettings().apiKey());
    SystemSettings().setApiKey(key);

    silent->kill();
    // The daemon it leaves running must hold none of this process's pipes.
    const test::ChildResult keyring =
        test::runChild({"gnome-keyring-daemon", "--unlock", "--components=secrets"},
                       {.input = "probe-pass", .output = test::ChildOutput::Discarded, .error = test::ChildOutput::Discarded},
                       std::chrono::seconds(10));
    if (!keyring.finished || keyring.exitCode != 0 || !waitForSecretService())
        return fail("gnome-keyring-daemon did not start");

    SystemSettings().setApiKey(key);
    print("afterRecovery", SystemSettings().apiKey());
    return 0;
}

// Whether QtKeychain's libsecret backend has been loaded into this process.
bool libsecretLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libsecret-1.so");
}

const char* problemName(KeyProblem problem)
{
    switch (problem) {
    case KeyProblem::None:
        return "none";
    case KeyProblem::NotStored:
        return "not-stored";
    case KeyProblem::Locked:
        return "locked";
    case KeyProblem::NoAnswer:
        return "no-answer";
    case KeyProblem::NoKeychain:
        return "no-keychain";
    case KeyProblem::Unreadable:
        return "unreadable";
    }
    return "?";
}

// The key read twice from a Secret Service of the test's own, which answers as the mode says: what each read
// found, and the service's own lines (the sessions it opened and closed) after them.
int faultyKeychain(const QString& mode)
{
    const std::unique_ptr<test::ChildProcess> service =
        startedAsTheSecretService({"fake-secret-service", mode.toStdString()}, {.error = test::ChildOutput::Own});
    if (!service)
        return fail("the Secret Service of the test did not start");
    for (const char* name : {"first", "second"}) {
        const KeyRead read = SystemSettings().readApiKey();
        print(name, read.key + QLatin1Char('/') + QString::fromLatin1(problemName(read.problem)));
    }
    print("libsecret", QString::number(int(libsecretLoaded())));
    QThread::msleep(200); // the sessions' closing is not waited for
    service->kill();
    // What it printed after its "ready" line.
    const std::string lines = service->out();
    std::fputs(lines.substr(lines.find('\n') + 1).c_str(), stdout);
    return 0;
}

// Stores standard input, byte for byte, as the key's entry of the given form (QtKeychain's "type" mark) in the
// session's Secret Service, replacing any entry there: over D-Bus with a plain session, since secret-tool from
// libsecret 0.21 on refuses a secret that is not UTF-8, and an entry some other client wrote that way is what
// the tests need.
int storeEntry(const QString& type)
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return fail("cannot read standard input");
    const QByteArray bytes = in.readAll();
    qDBusRegisterMetaType<Secret>();
    qDBusRegisterMetaType<QMap<QString, QString>>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusMessage opened = bus.call(
        QDBusMessage::createMethodCall(secretServiceName, QStringLiteral("/org/freedesktop/secrets"),
                                       QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("OpenSession"))
        << QStringLiteral("plain") << QVariant::fromValue(QDBusVariant(QString())));
    if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().size() != 2)
        return fail("the Secret Service opened no session");
    const QDBusObjectPath session = qdbus_cast<QDBusObjectPath>(opened.arguments().at(1));
    const QMap<QString, QString> attributes{{QStringLiteral("xdg:schema"), QStringLiteral("org.qt.keychain")},
                                            {QStringLiteral("user"), QStringLiteral("api-key")},
                                            {QStringLiteral("server"), QStringLiteral("com.quillane.desktop")},
                                            {QStringLiteral("type"), type}};
    const QVariantMap properties{
        {QStringLiteral("org.freedesktop.Secret.Item.Label"), QStringLiteral("com.quillane.desktop")},
        {QStringLiteral("org.freedesktop.Secret.Item.Attributes"), QVariant::fromValue(attributes)}};
    const Secret secret{session, {}, bytes, QStringLiteral("text/plain")};
    const QDBusMessage created =
        bus.call(QDBusMessage::createMethodCall(
                     secretServiceName, QStringLiteral("/org/freedesktop/secrets/aliases/default"),
                     QStringLiteral("org.freedesktop.Secret.Collection"), QStringLiteral("CreateItem"))
                 << properties << QVariant::fromValue(secret) << true);
    bus.call(QDBusMessage::createMethodCall(secretServiceName, session.path(),
                                            QStringLiteral("org.freedesktop.Secret.Session"), QStringLiteral("Close")));
    // A prompt other than "/" would mean the collection is locked: nothing stored.
    if (created.type() != QDBusMessage::ReplyMessage || created.arguments().size() != 2 ||
        qdbus_cast<QDBusObjectPath>(created.arguments().at(1)).path() != QLatin1String("/"))
        return fail("the Secret Service stored no entry");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString role = args.value(0);

    if (role == QLatin1String("server") && args.size() == 1) {
        print("server", SystemSettings().server());
        return 0;
    }
    if (role == QLatin1String("read-write") && args.size() == 3) {
        print("key", SystemSettings().apiKey());
        print("server", SystemSettings().server());
        SystemSettings().setApiKey(fromHex(args[1]));
        SystemSettings().setServer(fromHex(args[2]));
        return 0;
    }
    if (role == QLatin1String("no-keychain") && args.size() == 3) {
        print("before", SystemSettings().apiKey());
        SystemSettings().setApiKey(fromHex(args[1]));
        print("after", SystemSettings().apiKey());
        SystemSettings().setServer(fromHex(args[2]));
        return 0;
    }
    if (role == QLatin1String("read-key") && args.size() == 1) {
        print("key", SystemSettings().apiKey());
        print("libsecret", QString::number(int(libsecretLoaded())));
        // What a window's start reads before it shows; after the above, which it must not change.
        const std::optional<QString> atOnce = SystemSettings().apiKeyAtOnce();
        print("at-once", atOnce ? *atOnce : QStringLiteral("(later)"));
        return 0;
    }
    if (role == QLatin1String("hung-keychain") && args.size() == 2)
        return hungKeychain(fromHex(args[1]));
    if (role == QLatin1String("silent-secret-service") && args.size() == 1)
        return silentSecretService(app);
    if (role == QLatin1String("fake-secret-service") && args.size() == 2)
        return fakeSecretService(app, args[1]);
    if (role == QLatin1String("faulty-keychain") && args.size() == 2)
        return faultyKeychain(args[1]);
    if (role == QLatin1String("store-entry") && args.size() == 2)
        return storeEntry(args[1]);

    std::fprintf(
        stderr,
        "usage: %s server | read-write KEY SERVER | read-key | no-keychain KEY SERVER | hung-keychain KEY | "
        "silent-secret-service | fake-secret-service MODE | faulty-keychain MODE | store-entry TYPE   (KEY and "
        "SERVER in hex; store-entry stores standard input)\n",
        argv[0]);
    return 2;
}
