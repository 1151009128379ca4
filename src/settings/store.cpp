// The settings store over QtKeychain (the system keychain) and QSettings.
#include "store.h"

#include "brand.h"

#include <QEventLoop>
#include <QSettings>
#include <QStringDecoder>
#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>

namespace quillane::Store {
namespace {

constexpr char keyAccount[] = "api-key";
constexpr char serverKey[] = "QuillaneServer";
// A healthy keychain answers in milliseconds; past this the window would look frozen, so the operation fails.
constexpr int keychainTimeoutMs = 5000;

QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Brand::organization, Brand::appName);
}

// Runs a keychain job and waits for it in a local event loop that excludes user input, so no click reaches the
// window meanwhile. Returns the job once it has succeeded, or null on failure or time-out.
// A job that times out must not be destroyed: the backend (libsecret) keeps a raw pointer to it and calls back
// whenever the answer comes, so it is left to delete itself then.
template <typename Job> std::unique_ptr<Job> runToEnd(std::unique_ptr<Job> job)
{
    job->setKey(QString::fromLatin1(keyAccount));
    // Without a keychain the key is simply not kept: never in a plain file.
    job->setInsecureFallback(false);
    job->setAutoDelete(false);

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
        return nullptr;
    }
    if (job->error() != QKeychain::NoError)
        return nullptr;
    return job;
}

} // namespace

QString apiKey()
{
    const auto job = runToEnd(std::make_unique<QKeychain::ReadPasswordJob>(QString::fromLatin1(Brand::keychainService)));
    if (!job)
        return QString();
    // Strict decoding: any invalid sequence means the entry is not a key we wrote. A leading U+FEFF is part of
    // the key, not a byte-order mark to drop.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString key = decoder.decode(job->binaryData());
    return decoder.hasError() ? QString() : key;
}

void setApiKey(const QString& key)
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

QString server()
{
    const QString stored = userSettings().value(serverKey).toString();
    return stored.isEmpty() ? QString::fromLatin1(Brand::defaultServer) : stored;
}

void setServer(const QString& server)
{
    QSettings settings = userSettings();
    settings.setValue(serverKey, server);
    settings.sync();
}

} // namespace quillane::Store
