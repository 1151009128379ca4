// The application's icon, from the embedded SVG.
#include "ui/appicon.h"

namespace quillane {

QIcon applicationIcon()
{
    return QIcon(QStringLiteral(":/quillane/quillane.svg"));
}

} // namespace quillane
