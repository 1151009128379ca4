// The form's rules: what the window's fields turn into when the send button is pressed.
#pragma once

#include "frontend/sendrules.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace quillane::frontend {

// The texts of the form's fields, as typed.
struct FormTexts {
    QString key;
    QString server;
    QString recipients;
    QString password;
    QString days;
};

// What a send starts with.
struct SendRequest {
    QString server;
    QString apiKey;
    QStringList paths;
    QString recipients;
    QString password;
    qint64 expiryDays = defaultExpiryDays;

    bool operator==(const SendRequest&) const = default;
};

// Either the send to start or the alert to show instead; exactly one of the two is set.
struct FormVerdict {
    std::optional<SendRequest> request;
    QString alert;
};

// The key, server and recipients are trimmed of Unicode white space and line breaks; the password is
// taken as typed. A blank server means the default one. The key is checked before the files, so with
// neither only the key's alert is shown.
FormVerdict checkForm(const FormTexts& texts, const QStringList& pending);

// The days field as wholeDays reads it; defaultExpiryDays when it holds no whole number.
qint64 expiryDays(const QString& text);

} // namespace quillane::frontend
