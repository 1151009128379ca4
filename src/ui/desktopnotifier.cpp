// Desktop notifications over QtDBus, every call asynchronous.
#include "ui/desktopnotifier.h"

#include "frontend/translations.h"
#include "settings/brand.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>
#include <utility>

namespace quillane {
namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
const QString defaultAction = QStringLiteral("default");

// Calls method on the notification service and hands the reply to then, on this thread, when it comes.
template <typename Reply, typename Then>
void callAsync(QObject* context, const QString& method, const QVariantList& arguments, Then then)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, then] {
        watcher->deleteLater();
        const QDBusPendingReply<Reply> reply = *watcher;
        if (!reply.isError())
            then(reply.value());
    });
}

} // namespace

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {}

void DesktopNotifier::notify(const QString& summary, const QString& body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (!m_listening) {
        // From any sender: naming the service would make QtDBus look its owner up, and wait for the answer.
        // The notification's id tells ours apart.
        m_listening = bus.connect(QString(), path, interface, QStringLiteral("ActionInvoked"), this,
                                  SLOT(onActionInvoked(uint, QString)));
        bus.connect(QString(), path, interface, QStringLiteral("ActivationToken"), this,
                    SLOT(onActivationToken(uint, QString)));
    }
    // A link or a server's message may hold "<" or "&": a service that reads markup must show them as text.
    callAsync<QStringList>(this, QStringLiteral("GetCapabilities"), {}, [this, summary, body](const QStringList& caps) {
        show(summary, body, caps.contains(QStringLiteral("body-markup")));
    });
}

void DesktopNotifier::show(const QString& summary, const QString& body, bool markup)
{
    const QString appId = QString::fromLatin1(Brand::desktopEntryId);
    QVariantMap hints;
    // Lets the desktop match the notification to the app's launcher entry, name and icon.
    hints.insert(QStringLiteral("desktop-entry"), appId);
    const QVariantList arguments = {QString::fromUtf8(Brand::appName),
                                    m_lastId,
                                    appId,
                                    summary,
                                    markup ? body.toHtmlEscaped() : body,
                                    QStringList{defaultAction, frontend::Window::tr("Show")},
                                    hints,
                                    -1};
    callAsync<uint>(this, QStringLiteral("Notify"), arguments, [this](uint id) { m_lastId = id; });
}

void DesktopNotifier::onActionInvoked(uint id, const QString& action)
{
    if (id == 0 || id != m_lastId)
        return;
    // A token is good for the action it came with, whichever that was.
    const QString token = std::exchange(m_token, QString());
    if (action == defaultAction)
        emit activated(token);
}

void DesktopNotifier::onActivationToken(uint id, const QString& token)
{
    if (id != 0 && id == m_lastId)
        m_token = token;
}

} // namespace quillane
