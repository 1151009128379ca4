// Paths that keep the bytes of names that are not UTF-8.
#include "ui/nativepath.h"

#include "frontend/utf8.h"

#include <QDir>
#include <QFileInfo>
#include <string_view>

namespace quillane {
namespace {

constexpr char16_t escapeBase = 0xDC00;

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
    const std::string_view text(bytes.data(), static_cast<std::size_t>(bytes.size()));
    QString path;
    path.reserve(bytes.size());
    qsizetype decodedUpTo = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        if (const std::size_t length = frontend::utf8SequenceAt(text, static_cast<std::size_t>(i)).length) {
            i += static_cast<qsizetype>(length);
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

QString shownName(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    const QString name = QFileInfo(clean).fileName();
    return shownPath(name.isEmpty() ? clean : name);
}

} // namespace quillane
