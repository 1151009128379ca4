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

FileSelection selectFiles(const QList<QUrl>& urls);

} // namespace quillane
