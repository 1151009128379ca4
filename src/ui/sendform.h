// What the form's fields turn into when a send starts.
#pragma once

#include <QString>
#include <QtGlobal>

namespace quillane {

// Days a transfer stays when the days field holds no whole number.
inline constexpr qint64 defaultExpiryDays = 14;

// The days field as a whole number of days: after trimming, an optional single "+" or "-" and ASCII
// digits only, within the signed 64-bit range. Anything else gives defaultExpiryDays. Zero and
// negative values are passed on; the client decides what they mean for the request.
qint64 expiryDays(const QString& text);

} // namespace quillane
