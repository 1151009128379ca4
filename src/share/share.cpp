// quillane-share's files: from its arguments to the window's pending list.
#include "share/share.h"

#include "ui/appdelegate.h"
#include "ui/fileselection.h"
#include "ui/mainwindowcontroller.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace quillane::share {

QUrl urlOf(const QString& argument)
{
    // A scheme of two letters or more, so that a Windows drive ("C:") stays a path. A relative path may
    // hold a colon too ("notes:v2.txt"): what is there under that name is taken as a path.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    const QFileInfo asPath(argument);
    if (scheme.match(argument).hasMatch() && !asPath.exists() && !asPath.isSymLink()) {
        const QUrl url(argument, QUrl::TolerantMode);
        if (url.isValid())
            return url;
    }
    return QUrl::fromLocalFile(asPath.absoluteFilePath());
}

void openWindow(AppDelegate& delegate, const QStringList& arguments)
{
    QList<QUrl> urls;
    urls.reserve(arguments.size());
    for (const QString& argument : arguments)
        urls.append(urlOf(argument));
    const FileSelection selection = selectFiles(urls, UnreadableFiles::LeftOut);
    delegate.didFinishLaunching();
    delegate.controller()->takeFiles(selection);
}

} // namespace quillane::share
