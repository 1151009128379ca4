// A password read straight from the Secret Service (the freedesktop.org keychain interface) over Qt's own
// session-bus connection: no second connection and no libsecret with GLib's libraries, which is what a start
// that reads the key before its window shows can least afford.
#pragma once

#include <QByteArray>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QList>
#include <QMap>
#include <QString>

namespace quillane::secretservice {

using Attributes = QMap<QString, QString>; // a{ss}

// The items whose attributes include these, as SearchItems answers: unlocked and locked apart, or an error.
struct Search {
    bool answered = false;
    QString error; // the D-Bus error's name when not answered
    QList<QDBusObjectPath> unlocked;
    QList<QDBusObjectPath> locked;
};
// Asks without starting a service that is not running when autoStart is false.
Search searchItems(const Attributes& attributes, QDeadlineTimer deadline, bool autoStart = true);

// What a lookup of a password found.
struct Lookup {
    enum class Outcome {
        Found,     // secret holds the first unlocked item's password, as a text password reads
        NoAnswer,  // the service did not answer in time
        Undecided, // anything else (no such item, a locked one, another form of item, an error): ask the usual way
    };
    Outcome outcome = Outcome::Undecided;
    QByteArray secret;
};

// The password of the first unlocked item with the identifying attributes and exact too (its form), as
// libsecret's password lookup reads it: a text secret, up to its first NUL byte. The secret travels
// encrypted (the Diffie-Hellman session with AES that libsecret uses), never in the clear on the bus.
Lookup lookUpPassword(const Attributes& identifying, const Attributes& exact, QDeadlineTimer deadline);

} // namespace quillane::secretservice
