// The fixed brand values: version, names, default server and the two brand colours.
#pragma once

#include "quillaneversion.h"

// Declared only, so that the command, which has no display, uses the constants without QtGui.
class QColor;

namespace quillane::Brand {

inline constexpr const char* version = quillane::version;
inline constexpr char appName[] = "Quillane";
// Used when no server is stored and when the server field is left blank.
inline constexpr char defaultServer[] = "https://quillane.com";
// Reverse-DNS identifier: the keychain service of the API key and the desktop file's name.
inline constexpr char applicationId[] = "com.quillane.desktop";
// Organisation of the user settings (QSettings).
inline constexpr char organization[] = "Quillane";

// The colours are defined in quillane_brand_colours, the one part of the settings that needs QtGui.
// Border of the drop zone while files hover over it (#F25022).
const QColor& accent();
// Text of the window's header (#1F2A52).
const QColor& ink();

} // namespace quillane::Brand
