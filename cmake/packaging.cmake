# The Debian package, built by `cpack -G DEB` (or the `package` target) from the
# install rules in install.cmake. Its name and version are the project's own.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "pelquin")
set(CPACK_PACKAGE_VENDOR "${PELQUIN_VENDOR}")
set(CPACK_PACKAGE_CONTACT "The Pelquin developers <pelquin@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PELQUIN_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Reads resistor colour bands and chip resistor codes as values")
set(CPACK_PACKAGE_DESCRIPTION
  "Pelquin is a small desktop tool with a Japanese user interface that turns the markings
printed on electronic components into values: the 4-band and 5-band colour codes of
axial resistors (also read as a capacitance, with tolerance and rank codes) and the
3- and 4-character codes of chip resistors.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "electronics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# Depends comes from the libraries the executable links (dpkg-shlibdeps, from
# dpkg-dev, which needs `file`), so it follows whatever Qt the build used.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window is Japanese: without a Japanese font its texts show as boxes, and
# without Qt's translations the standard buttons of its message boxes stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, qt6-translations-l10n")

include(CPack)
