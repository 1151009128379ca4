// Paths that keep the bytes of names that are not UTF-8.
#include "ui/nativepath.h"

namespace quillane {
namespace {

constexpr char16_t escapeBase = 0xDC00;

// The length of the well-formed UTF-8 sequence at bytes[i] (RFC 3629: no overlong forms, no surrogates,
// nothing past U+10FFFF), or 0.
qsizetype validSequenceAt(QByteArrayView bytes, qsizetype i)
{
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the byte after the lead
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > bytes.size() || at(i + 1) < low || at(i + 1) > high)
        return 0;
    for (qsizetype k = 2; k < length; ++k) {
        if ((at(i + k) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// Whether path[i] stands for a byte kept by pathFromNative(): a low surrogate of that range with no high
// surrogate before it.
bool isKeptByte(const QString& path, qsizetype i)
{
    const char16_t c = path[i].unicode();
    return c >= escapeBase + 0x80 && c <= escapeBase + 0xFF && (i == 0 || !path[i - 1].isHighSurrogate());
}

} // namespace

QString pathFromNative(QByteArrayView bytes)
{
    QString path;
    path.reserve(bytes.size());
    qsizetype decodedUpTo = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        if (const qsizetype length = validSequenceAt(bytes, i)) {
            i += length;
            continue;
        }
        path += QString::fromUtf8(bytes.sliced(decodedUpTo, i - decodedUpTo));
        path += QChar(char16_t(escapeBase + static_cast<unsigned char>(bytes[i])));
        decodedUpTo = ++i;
    }
    path += QString::fromUtf8(bytes.sliced(decodedUpTo));
    return path;
}

QByteArray nativePath(const QString& path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype encodedUpTo = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!isKeptByte(path, i))
            continue;
        bytes += QStringView(path).sliced(encodedUpTo, i - encodedUpTo).toUtf8();
        bytes += char(path[i].unicode() - escapeBase);
        encodedUpTo = i + 1;
    }
    bytes += QStringView(path).sliced(encodedUpTo).toUtf8();
    return bytes;
}

QString shownPath(const QString& path)
{
    QString shown = path;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (isKeptByte(path, i))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

} // namespace quillane
