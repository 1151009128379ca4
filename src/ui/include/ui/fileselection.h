// Which of the files handed to the window it takes, dropped on it or named to quillane-share, and why it
// left out the others.
#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

namespace quillane {

// The path a file URL names on this machine: no host, "localhost" or this machine's own name (RFC 8089).
// Empty for another machine's file, a URL of another scheme, a path that is not absolute and one that
// holds a NUL.
QString localPath(const QUrl& url);

struct FileSelection {
    // Local files that exist and are not folders, in the order given. A symbolic link counts as what it
    // points to but is kept under its own path.
    QStringList paths;
    // A sentence for each item left out, in the order given.
    QStringList leftOut;
};

// What becomes of a file that exists but cannot be opened for reading. A drop keeps it, as it keeps every
// file that is there (the send then says it could not be opened); quillane-share says so before any send.
enum class UnreadableFiles { Kept, LeftOut };

FileSelection selectFiles(const QList<QUrl>& urls, UnreadableFiles unreadable = UnreadableFiles::Kept);

} // namespace quillane
