// The form's rules.
#include "frontend/formrules.h"

#include "frontend/translations.h"
#include "settings/brand.h"

#include <charconv>

namespace quillane::frontend {

FormVerdict checkForm(const FormTexts& texts, const QStringList& pending)
{
    // QString::trimmed() drops exactly the Unicode white space and line breaks (QChar::isSpace).
    const QString key = texts.key.trimmed();
    if (key.isEmpty())
        //: "Settings → API access": the web app's menu and page where the key is made.
        return {std::nullopt, Window::tr("Enter your Quillane API key (Settings → API access in the web app).")};
    if (pending.isEmpty())
        return {std::nullopt, Window::tr("Drop or choose at least one file first.")};

    SendRequest request;
    request.apiKey = key;
    request.server = texts.server.trimmed();
    if (request.server.isEmpty())
        request.server = QString::fromLatin1(Brand::defaultServer);
    request.paths = pending;
    request.recipients = texts.recipients.trimmed();
    request.password = texts.password; // spaces may be part of a password
    request.expiryDays = expiryDays(texts.days);
    return {std::move(request), QString()};
}

qint64 expiryDays(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype digitsFrom = 0;
    if (trimmed.startsWith(QLatin1Char('+')) || trimmed.startsWith(QLatin1Char('-')))
        digitsFrom = 1;
    if (trimmed.size() == digitsFrom)
        return defaultExpiryDays;
    for (qsizetype i = digitsFrom; i < trimmed.size(); ++i) {
        // Only ASCII digits: QChar::isDigit would also take the digits of other scripts.
        if (trimmed[i] < QLatin1Char('0') || trimmed[i] > QLatin1Char('9'))
            return defaultExpiryDays;
    }
    // from_chars takes a "-" but not a "+", and reports a value out of range instead of wrapping it.
    const QByteArray number = trimmed.mid(trimmed.startsWith(QLatin1Char('+')) ? 1 : 0).toLatin1();
    qint64 days = 0;
    const auto [end, error] = std::from_chars(number.constData(), number.constData() + number.size(), days);
    if (error != std::errc() || end != number.constData() + number.size())
        return defaultExpiryDays;
    return days;
}

} // namespace quillane::frontend
