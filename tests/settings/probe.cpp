// Helper process of the settings tests: a second run of the store, a run without any keychain, and a Secret
// Service that never answers. Values go out as "name=hex" lines.
#include "settings/store.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <cstdio>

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

int silentSecretService(QCoreApplication& app)
{
    SilentService service;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject(QStringLiteral("/"), &service, QDBusConnection::SubPath) ||
        !bus.registerService(secretServiceName))
        return fail("cannot own the Secret Service name");
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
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
    QProcess silent;
    silent.start(QCoreApplication::applicationFilePath(), {QStringLiteral("silent-secret-service")});
    while (!silent.canReadLine()) {
        if (!silent.waitForReadyRead(10000))
            return fail("the silent Secret Service did not start");
    }
    if (!silent.readLine().startsWith("ready"))
        return fail("the silent Secret Service did not start");

    print("hungRead", SystemSettings().apiKey());
    SystemSettings().setApiKey(key);

    silent.kill();
    silent.waitForFinished(10000);
    QProcess keyring;
    keyring.setStandardOutputFile(QProcess::nullDevice());
    keyring.setStandardErrorFile(QProcess::nullDevice());
    keyring.start(QStringLiteral("gnome-keyring-daemon"),
                  {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    keyring.write("probe-pass");
    keyring.closeWriteChannel();
    if (!keyring.waitForFinished(10000) || keyring.exitCode() != 0 || !waitForSecretService())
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
        return 0;
    }
    if (role == QLatin1String("hung-keychain") && args.size() == 2)
        return hungKeychain(fromHex(args[1]));
    if (role == QLatin1String("silent-secret-service") && args.size() == 1)
        return silentSecretService(app);

    std::fprintf(stderr,
                 "usage: %s server | read-write KEY SERVER | read-key | no-keychain KEY SERVER | hung-keychain KEY | "
                 "silent-secret-service   (KEY and SERVER in hex)\n",
                 argv[0]);
    return 2;
}
