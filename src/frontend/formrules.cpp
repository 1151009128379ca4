// The form's rules.
#include "frontend/formrules.h"

#include "frontend/translations.h"
#include "settings/brand.h"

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
    return wholeDays(text).value_or(defaultExpiryDays);
}

} // namespace quillane::frontend
