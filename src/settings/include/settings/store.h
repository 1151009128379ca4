// The two settings kept between runs: the API key in the system keychain, the server in the user settings.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QObject;

namespace quillane {

// Where a front end keeps the API key and the server between runs: the window reads them when it is
// built and writes them when a send starts. Reads never fail: a missing or unreadable key is "", a
// missing server the default one.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual QString apiKey() = 0;
    // For a start that should not wait on the keychain: the key where it can be had at once, else nothing, and
    // then fetchApiKey() reads it. A store that reads every key alike has it at once.
    virtual std::optional<QString> apiKeyAtOnce() { return apiKey(); }
    // Reads the key as apiKey() does, without waiting: hands it to done later, on this thread, unless context
    // is gone by then.
    virtual void fetchApiKey(QObject* /*context*/, std::function<void(const QString&)> done) { done(apiKey()); }
    // Stores the key exactly as given (no trimming). A failure is silent: the old key stays.
    virtual void setApiKey(const QString& key) = 0;
    // The stored server base URL as it was stored, or Brand::defaultServer when none (or "") is stored.
    virtual QString server() = 0;
    // Stores the server text exactly as given.
    virtual void setServer(const QString& server) = 0;
};

// Why no key could be read, for a front end that tells its user (the window reads every failure as no key).
enum class KeyProblem {
    None,       // the key was read (it may be "")
    NotStored,  // the keychain answered and holds no key
    Locked,     // the keychain holds a key but is locked
    NoAnswer,   // the keychain did not answer in time
    NoKeychain, // no keychain is running, or none can be reached
    Unreadable, // the keychain holds something that is not a key we wrote, or failed otherwise
};

struct KeyRead {
    QString key;
    KeyProblem problem = KeyProblem::None;
};

// The system's own store: the key in the keychain (QtKeychain), the server in the user settings (QSettings).
// It holds nothing itself, so any number of them see the same settings.
//
// The key calls block until the keychain answers, at most about five seconds (then they count as failed).
// They wait in a local event loop that holds back user input but still runs timers and other events,
// so call them on the main thread, once the application object exists, and not from code that must not re-enter.
class SystemSettings final : public SettingsStore {
public:
    // The stored API key, or "" when there is none or the keychain cannot be read. Never throws.
    QString apiKey() override;
    // The key read straight from the Secret Service, where QtKeychain keeps it there and it was found (or the
    // service did not answer: "").
    std::optional<QString> apiKeyAtOnce() override;
    // Through QtKeychain, whose job runs on the event loop.
    void fetchApiKey(QObject* context, std::function<void(const QString&)> done) override;
    void setApiKey(const QString& key) override;
    QString server() override;
    void setServer(const QString& server) override;

    // The stored API key, as apiKey() reads it, and on a failure what it was. Telling a locked keychain
    // from one without a key may ask the Secret Service once more, for at most about two seconds.
    KeyRead readApiKey();
};

} // namespace quillane
