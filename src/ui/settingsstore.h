// Where the window keeps the API key and the server between runs.
#pragma once

#include <QString>

namespace quillane {

// The two settings the window reads when it is built and writes when a send starts. Reads never
// fail: a missing or unreadable key is "", a missing server the default one.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual QString apiKey() = 0;
    virtual void setApiKey(const QString& key) = 0;
    virtual QString server() = 0;
    virtual void setServer(const QString& server) = 0;
};

// The system's own: the key in the keychain, the server in the user settings (see Store).
class SystemSettings final : public SettingsStore {
public:
    QString apiKey() override;
    void setApiKey(const QString& key) override;
    QString server() override;
    void setServer(const QString& server) override;
};

} // namespace quillane
