// The application's icon, embedded in the binary.
#pragma once

#include <QIcon>

namespace quillane {

// The icon at the sizes desktops show a window's icon at, read from its bitmaps.
QIcon applicationIcon();

} // namespace quillane
