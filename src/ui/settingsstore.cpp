// The window's settings over the system keychain and the user settings.
#include "ui/settingsstore.h"

#include "settings/store.h"

namespace quillane {

QString SystemSettings::apiKey()
{
    return Store::apiKey();
}

void SystemSettings::setApiKey(const QString& key)
{
    Store::setApiKey(key);
}

QString SystemSettings::server()
{
    return Store::server();
}

void SystemSettings::setServer(const QString& server)
{
    Store::setServer(server);
}

} // namespace quillane
