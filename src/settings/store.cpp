// The settings store over QtKeychain (the system keychain) and QSettings.
#include "store.h"

#include "brand.h"

#include <QEventLoop>
#include <QSettings>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace quillane::Store {
namespace {

constexpr char keyAccount[] = "api-key";
constexpr char serverKey[] = "QuillaneServer";
constexpr int keychainTimeoutMs = 5000;

QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Brand::organization, Brand::appName);
}

// Runs a keychain job to its end. The wait excludes user input, so no click can slip into the window
// meanwhile; a keychain that does not answer in time counts as a failure.
bool runToEnd(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(keychainTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished && job.error() == QKeychain::NoError;
}

} // namespace

QString apiKey()
{
    QKeychain::ReadPasswordJob job(Brand::applicationId);
    job.setInsecureFallback(false);
    job.setKey(keyAccount);
    if (!runToEnd(job))
        return QString();
    const QByteArray bytes = job.binaryData();
    QString key = QString::fromUtf8(bytes);
    // Bytes that are not valid UTF-8 do not survive the round trip: such an entry is not ours.
    if (key.toUtf8() != bytes)
        return QString();
    return key;
}

void setApiKey(const QString& key)
{
    QKeychain::WritePasswordJob job(Brand::applicationId);
    job.setInsecureFallback(false);
    job.setKey(keyAccount);
    job.setBinaryData(key.toUtf8());
    runToEnd(job);
}

QString server()
{
    const QString stored = userSettings().value(serverKey).toString();
    return stored.isEmpty() ? QString::fromUtf8(Brand::defaultServer) : stored;
}

void setServer(const QString& server)
{
    QSettings settings = userSettings();
    settings.setValue(serverKey, server);
    settings.sync();
}

} // namespace quillane::Store
