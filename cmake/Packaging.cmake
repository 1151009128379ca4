# The Debian package, made by CPack from the install rules: `scripts/package`, or `cpack` in a build folder.
# Everything that `cmake --install` installs goes in; the developer tools (devserver, benchmark,
# screenshot tool) and the tests have no install rules and stay out.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Quillane)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "send files securely and get a link to share")
set(CPACK_PACKAGE_DESCRIPTION "\
Quillane sends files through the Quillane service and hands back a secure
download link. Drop files on its window, or click to choose them, enter your
API key and press one button; optional e-mail recipients, a download password
and an expiry in days go with the transfer.

Files are read in chunks and only the chunks the service does not already
hold are uploaded. The API key is kept in the desktop's keychain (GNOME
Keyring or KWallet), never in a file.

The quillane-send command sends files the same way from a terminal or a
script. The menus of GNOME Files, Nemo and Dolphin, and Open With in other
file managers, offer Send with Quillane, which opens the window with the
selected files.")

set(QUILLANE_PACKAGE_MAINTAINER "Quillane Desktop Maintainers <desktop@quillane.com>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUILLANE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quillane.com)
# quillane_1.0.0_amd64.deb, for the architecture of this machine's dpkg.
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(QUILLANE_PACKAGE_FILE ${CPACK_PACKAGE_NAME}_${CPACK_PACKAGE_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# dpkg-shlibdeps finds the libraries the binaries link, libcurl through the HTTP module the client opens when
# it first sends; the version it may need is set here all the same (7.85 or later: its start is thread-safe
# from 7.84, and CURLOPT_PROTOCOLS_STR, which keeps every request to http and https, came in 7.85). Two are
# loaded at run time where it cannot see them: QtKeychain opens libsecret to reach the keychain, and Qt's SVG
# icon engine draws the desktop's icon theme where Qt's own file chooser shows it (Plasma's Breeze has SVG
# icons only; without the engine the chooser falls back to Qt's generic ones). The window itself draws no
# SVG: its icon is bitmaps.
# The system's CA store is read by libcurl for every https:// send; libcurl only recommends it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4 (>= 7.85.0), libsecret-1-0, libqt6svg6, ca-certificates")
# A Secret Service to keep the key in: GNOME Keyring, or KDE's wallet daemon (kwalletd5). Qt's Wayland
# platform, so the window runs natively in a Wayland session rather than through X11. Qt's own texts in the
# user's language (the file chooser's, the buttons'), beside the app's, which are built in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | libkf5wallet-bin, qt6-wayland, qt6-translations-l10n")
# What loads the GNOME Files menu extension (the other file managers read their files themselves), and GDK's
# bindings, through which it starts the window with the launch token that lets it come to the front.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "python3-nautilus, gir1.2-gtk-4.0")

# Debian's own files, added to the staged tree just before it is packed (cmake/PackagingStage.cmake).
set(CPACK_QUILLANE_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/packaging/debian)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackagingStage.cmake)

include(CPack)
