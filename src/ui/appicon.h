// The application's icon, embedded in the binary.
#pragma once

#include <QIcon>

namespace quillane {

// Drawn from the embedded SVG at whatever size the desktop asks for.
QIcon applicationIcon();

} // namespace quillane
