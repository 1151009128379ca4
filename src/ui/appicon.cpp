// The application's icon, from the embedded SVG.
#include "appicon.h"

namespace quillane {

QIcon applicationIcon()
{
    return QIcon(QStringLiteral(":/quillane/quillane.svg"));
}

} // namespace quillane
