// The two settings kept between runs: the API key in the system keychain, the server in the user settings.
#pragma once

#include <QString>

namespace quillane::Store {

// The key calls block until the keychain answers, at most about five seconds (then they count as failed).
// They wait in a local event loop that holds back user input but still runs timers and other events,
// so call them on the main thread, once the application object exists, and not from code that must not re-enter.

// The stored API key, or "" when there is none or the keychain cannot be read. Never throws.
QString apiKey();
// Stores the key exactly as given (no trimming). A failure is silent: the old key stays.
void setApiKey(const QString& key);

// The stored server base URL as it was stored, or Brand::defaultServer when none (or "") is stored.
QString server();
// Stores the server text exactly as given.
void setServer(const QString& server);

} // namespace quillane::Store
