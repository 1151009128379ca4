// The fixed brand values: version, names and default server. The brand colours are the window's (ui/look.h).
#pragma once

#include "settings/version.h"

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

} // namespace quillane::Brand
