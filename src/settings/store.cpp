// The settings store over QtKeychain (the system keychain) and QSettings.
#include "settings/store.h"

#include "settings/brand.h"
#include "settings/secretservice.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSettings>
#include <QStringDecoder>
#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>
#include <utility>

namespace quillane {
namespace {

constexpr char keyAccount[] = "api-key";
constexpr char serverKey[] = "QuillaneServer";
// A healthy keychain answers in milliseconds; past this the window would look frozen, so the operation fails.
constexpr int keychainTimeoutMs = 5000;
// The Secret Service is asked again only after it has answered QtKeychain: an answer is quick, or none comes.
constexpr int secretServiceTimeoutMs = 2000;

QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf8(Brand::organization),
                     QString::fromUtf8(Brand::appName));
}

// How a keychain job ended: the job when it succeeded, else its error, or that it timed out.
template <typename Job> struct JobEnd {
    std::unique_ptr<Job> job;
    QKeychain::Error error = QKeychain::NoError;
    bool timedOut = false;
};

// A keychain job set to the key's entry.
template <typename Job> Job& preparedForTheKey(Job& job)
{
    job.setKey(QString::fromLatin1(keyAccount));
    // Without a keychain the key is simply not kept: never in a plain file.
    job.setInsecureFallback(false);
    return job;
}

// Runs a keychain job and waits for it in a local event loop that excludes user input, so no click reaches the
// window meanwhile. Hands back the job once it has succeeded.
// A job that times out must not be destroyed: the backend (libsecret) keeps a raw pointer to it and calls back
// whenever the answer comes, so it is left to delete itself then.
template <typename Job> JobEnd<Job> runToEnd(std::unique_ptr<Job> job)
{
    preparedForTheKey(*job).setAutoDelete(false);

    QEventLoop loop;
    bool finished = false;
    QObject::connect(job.get(), &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(keychainTimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!finished) {
        job.release()->setAutoDelete(true);
        return {nullptr, QKeychain::OtherError, true};
    }
    if (job->error() != QKeychain::NoError)
        return {nullptr, job->error(), false};
    return {std::move(job), QKeychain::NoError, false};
}

secretservice::Attributes keyEntry()
{
    return {{QStringLiteral("user"), QString::fromLatin1(keyAccount)},
            {QStringLiteral("server"), QString::fromLatin1(Brand::keychainService)}};
}

// The key's bytes as a key: strict decoding, so that any invalid sequence means the entry is not a key we wrote.
// A leading U+FEFF is part of the key, not a byte-order mark to drop.
KeyRead keyOf(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString key = decoder.decode(bytes);
    return decoder.hasError() ? KeyRead{QString(), KeyProblem::Unreadable} : KeyRead{key, KeyProblem::None};
}

bool isKdeSession(const QByteArray& version)
{
    return version == "4" || version == "5" || version == "6";
}

// Whether QtKeychain keeps the key in the Secret Service here, through libsecret: on every desktop of a
// freedesktop.org system but a KDE one, where it takes KWallet when that runs (the desktop told the way it tells
// it), unless another backend is chosen through QTKEYCHAIN_BACKEND.
bool keptInTheSecretService()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    const QByteArray chosen = qgetenv("QTKEYCHAIN_BACKEND");
    if (!chosen.isEmpty() && chosen != "libsecret")
        return false;
    const QByteArray kdeVersion = qgetenv("KDE_SESSION_VERSION");
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    if (desktop == "GNOME" || desktop == "Unity" || desktop == "XFCE")
        return true;
    if (desktop == "KDE")
        return !isKdeSession(kdeVersion);
    const QByteArray session = qgetenv("DESKTOP_SESSION");
    if (session == "kde4")
        return false;
    if (session == "kde")
        return !isKdeSession(kdeVersion);
    if (session == "gnome" || session.contains("xfce") || session == "xubuntu" ||
        !qgetenv("GNOME_DESKTOP_SESSION_ID").isEmpty())
        return true;
    return qgetenv("KDE_FULL_SESSION").isEmpty() || !isKdeSession(kdeVersion);
#else
    return false;
#endif
}

// The key read straight from the Secret Service, or nothing where QtKeychain is to be asked instead.
// Where QtKeychain keeps it in the Secret Service, a key found there is read from there directly: the start then
// needs neither libsecret with its GLib libraries nor a second bus connection. Only a key found is final: no entry
// there may still be a key that QtKeychain keeps elsewhere (another backend, other attributes), so that, as any
// other answer but a silent service, is left to QtKeychain. A service that did not answer in time is not asked
// again through QtKeychain, which would wait as long once more.
std::optional<KeyRead> readDirectly()
{
    if (!keptInTheSecretService())
        return std::nullopt;
    using Outcome = secretservice::Lookup::Outcome;
    // QtKeychain marks a key stored as text so.
    const secretservice::Lookup found = secretservice::lookUpPassword(
        keyEntry(), {{QStringLiteral("type"), QStringLiteral("plaintext")}}, QDeadlineTimer(keychainTimeoutMs));
    switch (found.outcome) {
    case Outcome::Found:
        return keyOf(found.secret);
    case Outcome::NoAnswer:
        return KeyRead{QString(), KeyProblem::NoAnswer};
    case Outcome::Undecided:
        break;
    }
    return std::nullopt;
}

KeyRead readKey(QKeychain::Error& error)
{
    error = QKeychain::NoError;
    if (std::optional<KeyRead> read = readDirectly())
        return *std::move(read);
    const auto end =
        runToEnd(std::make_unique<QKeychain::ReadPasswordJob>(QString::fromLatin1(Brand::keychainService)));
    error = end.error;
    if (end.timedOut)
        return {QString(), KeyProblem::NoAnswer};
    if (!end.job)
        return {QString(), KeyProblem::Unreadable};
    return keyOf(end.job->binaryData());
}

// What the Secret Service itself says of the key's entry, asked without any prompt: QtKeychain reads a locked
// entry as a missing one, once the unlock prompt it asks for fails, and a keychain that cannot be reached as
// any other failure.
KeyProblem askSecretService()
{
    if (!QDBusConnection::sessionBus().isConnected())
        return KeyProblem::NoKeychain;
    // Asking must not start a keychain that the one QtKeychain uses (KWallet, say) made no use of.
    const secretservice::Search search =
        secretservice::searchItems(keyEntry(), QDeadlineTimer(secretServiceTimeoutMs), false);
    if (!search.answered) {
        const QString& name = search.error;
        if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
            name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
            name == QLatin1String("org.freedesktop.DBus.Error.Spawn.ServiceNotFound"))
            return KeyProblem::NoKeychain;
        if (name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
            name == QLatin1String("org.freedesktop.DBus.Error.Timeout"))
            return KeyProblem::NoAnswer;
        return KeyProblem::Unreadable;
    }
    if (search.unlocked.isEmpty() && !search.locked.isEmpty())
        return KeyProblem::Locked;
    return search.unlocked.isEmpty() ? KeyProblem::NotStored : KeyProblem::Unreadable;
}

} // namespace

QString SystemSettings::apiKey()
{
    QKeychain::Error error = QKeychain::NoError;
    return readKey(error).key;
}

std::optional<QString> SystemSettings::apiKeyAtOnce()
{
    if (std::optional<KeyRead> read = readDirectly())
        return std::move(read->key);
    return std::nullopt;
}

void SystemSettings::fetchApiKey(QObject* context, std::function<void(const QString&)> done)
{
    auto* job = new QKeychain::ReadPasswordJob(QString::fromLatin1(Brand::keychainService));
    preparedForTheKey(*job).setAutoDelete(true); // once finished() is handled
    QObject::connect(job, &QKeychain::Job::finished, context, [job, done = std::move(done)] {
        done(job->error() == QKeychain::NoError ? keyOf(job->binaryData()).key : QString());
    });
    job->start();
}

KeyRead SystemSettings::readApiKey()
{
    QKeychain::Error error = QKeychain::NoError;
    KeyRead read = readKey(error);
    // On a desktop a locked keychain asks to be unlocked, and the read waits for that until it gives up.
    if (read.problem == KeyProblem::NoAnswer && askSecretService() == KeyProblem::Locked)
        read.problem = KeyProblem::Locked;
    // Read, timed out, or read but not in UTF-8: nothing more to learn.
    if (read.problem != KeyProblem::Unreadable || error == QKeychain::NoError)
        return read;
    switch (error) {
    case QKeychain::NoBackendAvailable:
        read.problem = KeyProblem::NoKeychain;
        break;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        read.problem = KeyProblem::Locked;
        break;
    case QKeychain::EntryNotFound: {
        // libsecret reads an entry whose secret it cannot decrypt as none at all: where the key is kept in the
        // Secret Service, an unlocked entry there is one that could not be read. Elsewhere the Secret Service
        // may only tell a locked entry from none: a keychain of another kind (KWallet) that holds no key gets
        // no say from it.
        const KeyProblem there = askSecretService();
        if (there == KeyProblem::Locked)
            read.problem = KeyProblem::Locked;
        else if (there == KeyProblem::Unreadable && keptInTheSecretService())
            read.problem = KeyProblem::Unreadable;
        else
            read.problem = KeyProblem::NotStored;
        break;
    }
    default:
        read.problem = askSecretService();
        break;
    }
    return read;
}

void SystemSettings::setApiKey(const QString& key)
{
    // The Secret Service keeps a password as a C string, so a key holding U+0000 would be stored cut short.
    // Such a key is not stored at all: the old one stays, as after any failed write.
    if (key.contains(QChar(u'\0')))
        return;
    auto job = std::make_unique<QKeychain::WritePasswordJob>(QString::fromLatin1(Brand::keychainService));
    // Text, so the entry holds the key's UTF-8 bytes as they are (binary data would be kept base64-encoded).
    // A null string would make the KWallet backend delete the entry; an empty key is stored as an empty value.
    job->setTextData(key.isNull() ? QStringLiteral("") : key);
    runToEnd(std::move(job));
}

QString SystemSettings::server()
{
    const QString stored = userSettings().value(serverKey).toString();
    return stored.isEmpty() ? QString::fromLatin1(Brand::defaultServer) : stored;
}

void SystemSettings::setServer(const QString& server)
{
    QSettings settings = userSettings();
    settings.setValue(serverKey, server);
    settings.sync();
}

} // namespace quillane
