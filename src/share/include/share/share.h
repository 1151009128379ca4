// quillane-share between its file arguments and the window.
#pragma once

#include <QStringList>
#include <QUrl>

namespace quillane {

class AppDelegate;

namespace share {

// What one FILE argument names, as selectFiles takes it: a URL as given (what a file manager passes for
// %U), else a path (for %F, or typed), made absolute against the working folder.
QUrl urlOf(const QString& argument);

// Opens the window as start-up does, through the delegate, with the files kept from the arguments pending
// and what was left out of them on the status line.
void openWindow(AppDelegate& delegate, const QStringList& arguments);

} // namespace share
} // namespace quillane
