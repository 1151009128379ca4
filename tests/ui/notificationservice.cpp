// The test's own notification service.
#include "notificationservice.h"

namespace quillane::test {
namespace {

const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");
const QString connectionName = QStringLiteral("quillane-test-notification-service");

} // namespace

NotificationService::NotificationService(QStringList capabilities)
    : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName)),
      m_capabilities(std::move(capabilities))
{
    m_registered =
        m_bus.isConnected() &&
        m_bus.registerObject(objectPath, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
        m_bus.registerService(serviceName);
}

NotificationService::~NotificationService()
{
    m_bus.unregisterService(serviceName);
    m_bus.unregisterObject(objectPath);
    QDBusConnection::disconnectFromBus(connectionName);
}

uint NotificationService::Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
                                 const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout)
{
    const uint id = replacesId != 0 ? replacesId : m_nextId++;
    m_shown.append({appName, replacesId, icon, summary, body, actions, hints, timeout, id});
    return id;
}

QString NotificationService::GetServerInformation(QString& vendor, QString& version, QString& specVersion)
{
    vendor = QStringLiteral("Quillane tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("test-notifications");
}

} // namespace quillane::test
