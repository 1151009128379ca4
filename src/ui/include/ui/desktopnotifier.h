// Desktop notifications through the freedesktop notification service on the session bus.
#pragma once

#include <QObject>
#include <QString>

namespace quillane {

// Shows one notification at a time for the app: each replaces the one before. Nothing here waits for
// the bus: without a session bus or a notification service, notify() does nothing and nothing fails.
// The bus is first reached on the first notification, not at start-up.
class DesktopNotifier : public QObject {
    Q_OBJECT

public:
    explicit DesktopNotifier(QObject* parent = nullptr);

    // body is plain text; it is escaped for services that read markup.
    void notify(const QString& summary, const QString& body);

signals:
    // The user activated the last notification shown (clicked it, or chose its default action).
    // activationToken: what the service sent for it to raise a window with, empty when it sent none (only
    // services of version 1.2 of the protocol do, just before).
    void activated(const QString& activationToken);

private slots:
    void onActionInvoked(uint id, const QString& action);
    void onActivationToken(uint id, const QString& token);

private:
    void show(const QString& summary, const QString& body, bool markup);

    bool m_listening = false;
    uint m_lastId = 0;
    // The token sent for the last notification, until its next action.
    QString m_token;
};

} // namespace quillane
