// The fixed brand values: version, names, default server and the two brand colours.
#pragma once

#include "settings/version.h"

// Declared only, so that the command, which has no display, uses the constants without QtGui.
class QColor;

namespace quillane::Brand {

inline constexpr const char* version = quillane::version;
inline constexpr char appName[] = "Quillane";
// Used when no server is stored and when the server field is left blank.
inline constexpr char defaultServer[] = "https://quillane.com";
// The keychain service of the API key. Keys stored under it must still be found, so it stays as it is
// although the desktop entry's id is another.
inline constexpr char keychainService[] = "com.quillane.desktop";
// Reverse-DNS id of the desktop entry: the desktop file's and the icon's name, and the window's app id.
inline constexpr const char* desktopEntryId = quillane::desktopEntryId;
// Organisation of the user settings (QSettings).
inline constexpr char organization[] = "Quillane";

// The colours are defined in quillane_brand_colours, the one part of the settings that needs QtGui.
// Border of the drop zone while files hover over it (#F25022).
const QColor& accent();
// Text of the window's header (#1F2A52).
const QColor& ink();

} // namespace quillane::Brand
