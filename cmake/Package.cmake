# The Debian package: `cpack -G DEB` in the build folder makes tavrena_<version>_<arch>.deb,
# which `apt install ./tavrena_*.deb` installs with the libraries it needs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrena)
set(CPACK_PACKAGE_VENDOR "Tavrena team")
set(CPACK_PACKAGE_CONTACT "Tavrena team <tavrena@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for WML 1.2 pages of WAP sites")
set(CPACK_PACKAGE_DESCRIPTION "Tavrena edits WML pages in an XML-coloured editor, inserts tags and
 builds links, inputs, soft keys, timers, tables and select lists in small dialogs,
 converts between Windows-1251 and UTF-8, checks, previews and prints pages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
# The libraries come from dpkg-shlibdeps (the X platform plugin comes with
# libqt6gui6); these are loaded at run time instead: the SVG icon plugin, the
# image plugins the phone reads WBMP pictures with, the
# editor's font and the toolbar icons; Qt's own dialog texts in Russian are welcome.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-image-formats-plugins, fonts-liberation2, breeze-icon-theme")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
