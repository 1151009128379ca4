// The files a drop or quillane-share hands to the window.
#include "ui/fileselection.h"

#include "frontend/translations.h"
#include "ui/nativepath.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace quillane {
namespace {

using frontend::Failure;
using frontend::isolated;
using frontend::Window;

bool namesThisMachine(const QString& host)
{
    return host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

} // namespace

QString localPath(const QUrl& url)
{
    if (!url.isValid() || !url.isLocalFile() || !namesThisMachine(url.host()))
        return {};
    // QUrl turns a file URL with a host into a network path ("//localhost/..."), which names nothing here.
    QUrl withoutHost = url;
    withoutHost.setHost(QString());
#ifdef Q_OS_WIN
    const QString path = withoutHost.toLocalFile(); // names are UTF-16: nothing is lost
#else
    // From the address's own bytes: toLocalFile() would turn "%FF" into U+FFFD, another file's name.
    const QString path =
        pathFromNative(QByteArray::fromPercentEncoding(withoutHost.path(QUrl::FullyEncoded).toLatin1()));
#endif
    // The system reads a path only up to a NUL ("a.txt%00.pdf" would name a.txt): no file is named so.
    if (path.contains(QChar(0)))
        return {};
    return QDir::isAbsolutePath(path) ? path : QString();
}

FileSelection selectFiles(const QList<QUrl>& urls, UnreadableFiles unreadable)
{
    FileSelection selection;
    for (const QUrl& url : urls) {
        const QString path = localPath(url);
        if (path.isEmpty()) {
            //: %1 is the address as given, such as an https:// or smb:// one.
            selection.leftOut.append(
                Window::tr("“%1” is not a file on this computer.").arg(isolated(url.toDisplayString())));
            continue;
        }
        // Follows a link at the end of the path: a broken link is not found, a link to a folder is a folder.
        std::error_code error;
        const QByteArray native = nativePath(path);
        const std::filesystem::file_status status = std::filesystem::status(native.toStdString(), error);
        const QString name = shownName(path);
        if (status.type() == std::filesystem::file_type::not_found)
            selection.leftOut.append(Window::tr("“%1” was not found.").arg(isolated(name)));
        else if (error)
            selection.leftOut.append(Window::tr("“%1” cannot be read.").arg(isolated(name)));
        else if (status.type() == std::filesystem::file_type::directory)
            selection.leftOut.append(
                Window::tr("“%1” is a folder: send the files in it, or an archive of it.").arg(isolated(name)));
        else if (unreadable == UnreadableFiles::LeftOut && status.type() != std::filesystem::file_type::regular)
            selection.leftOut.append(
                Failure::tr("“%1” is not a regular file.").arg(isolated(name))); // a FIFO, a device
        else if (unreadable == UnreadableFiles::LeftOut && ::access(native.constData(), R_OK) != 0)
            selection.leftOut.append(Window::tr("“%1” cannot be read.").arg(isolated(name)));
        else
            selection.paths.append(path);
    }
    return selection;
}

} // namespace quillane
