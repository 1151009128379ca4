// Paths held as the system spells them. A Unix file name is bytes, and not every name is UTF-8 (an
// ISO-8859-1 name from an old archive or a USB stick): decoded the usual way, its stray bytes become
// U+FFFD, and encoding that back names another file, perhaps a look-alike neighbour.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace quillane {

// The path as a QString that keeps every byte: valid UTF-8 decoded, each other byte held as the lone
// surrogate U+DC00 + byte (as Python's "surrogateescape" does). Such a string is for nativePath() and
// shownPath(); string operations on "/" and "." (cleanPath, fileName) keep it intact, while Qt's file
// classes would open the U+FFFD spelling instead.
QString pathFromNative(QByteArrayView bytes);

// The bytes the system gave for a path made by pathFromNative(), or any path's UTF-8.
QByteArray nativePath(const QString& path);

// The path as a person reads it: each byte kept from a name that is not UTF-8 shown as U+FFFD.
QString shownPath(const QString& path);

// The last part of a path, as the user knows the item and as shownPath() shows it; the whole path for the root.
QString shownName(const QString& path);

} // namespace quillane
