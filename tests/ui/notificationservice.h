// A freedesktop notification service of the test's own, on the session bus, that records what it is asked.
#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace quillane::test {

// Registered as org.freedesktop.Notifications on a connection of its own, so calls to it travel
// through the bus daemon as any other app's would. Its slots are the service's methods.
class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown {
        QString appName;
        uint replacesId = 0;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
        uint id = 0; // the id it was given
    };

    explicit NotificationService(QStringList capabilities = {QStringLiteral("actions"), QStringLiteral("body")});
    ~NotificationService() override;

    // False when the name could not be taken.
    bool isRegistered() const { return m_registered; }
    const QList<Shown>& shown() const { return m_shown; }
    // As when the user clicks notification id (action "default") or one of its buttons.
    void invoke(uint id, const QString& action) { emit ActionInvoked(id, action); }
    // As a service of version 1.2 of the protocol does just before it tells of the action.
    void sendToken(uint id, const QString& token) { emit ActivationToken(id, token); }

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout);
    QStringList GetCapabilities() { return m_capabilities; }
    void CloseNotification(uint id) { emit NotificationClosed(id, 3); }
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion);

signals:
    void ActionInvoked(uint id, const QString& actionKey);
    void ActivationToken(uint id, const QString& activationToken);
    void NotificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    QStringList m_capabilities;
    QList<Shown> m_shown;
    uint m_nextId = 41;
    bool m_registered = false;
};

} // namespace quillane::test
