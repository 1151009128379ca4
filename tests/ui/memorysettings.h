// Settings kept in memory, for window tests that are not about what is stored.
#pragma once

#include "settings/brand.h"
#include "settings/store.h"

namespace quillane::test {

// Reads like the system's store: no key is "", no server (or "") the default one.
class MemorySettings final : public SettingsStore {
public:
    QString apiKey() override { return m_key; }
    void setApiKey(const QString& key) override { m_key = key; }
    QString server() override { return m_server.isEmpty() ? QString::fromLatin1(Brand::defaultServer) : m_server; }
    void setServer(const QString& server) override { m_server = server; }

private:
    QString m_key;
    QString m_server;
};

} // namespace quillane::test
