// quillane-share's files: from its arguments to the window's pending list.
#include "share/share.h"

#include "ui/appdelegate.h"
#include "ui/fileselection.h"
#include "ui/mainwindowcontroller.h"
#include "ui/nativepath.h"

#include <QDir>
#include <QRegularExpression>
#include <filesystem>
#include <system_error>

namespace quillane::share {

QUrl urlOf(const QString& argument)
{
    // A scheme of two letters or more, so that a Windows drive ("C:") stays a path. A relative path may
    // hold a colon too ("notes:v2.txt"): what is there under that name is taken as a path.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    const std::filesystem::path asPath(nativePath(argument).toStdString());
    std::error_code unknown;
    const bool named = std::filesystem::exists(std::filesystem::symlink_status(asPath, unknown));
    if (scheme.match(argument).hasMatch() && !named) {
        const QUrl url(argument, QUrl::TolerantMode);
        if (url.isValid())
            return url;
    }
    QString absolute = argument;
    if (!QDir::isAbsolutePath(argument)) {
        std::error_code noFolder;
        absolute = pathFromNative(std::filesystem::current_path(noFolder).native()) + QLatin1Char('/') + argument;
    }
    // The path's own bytes, percent-encoded: a name that is not UTF-8 stays the file it names.
    QUrl url;
    url.setScheme(QStringLiteral("file"));
    url.setPath(QString::fromLatin1(nativePath(QDir::cleanPath(absolute)).toPercentEncoding("/")), QUrl::TolerantMode);
    return url;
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
