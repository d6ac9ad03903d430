# `make package` (cpack -G DEB): one Debian package holding everything that
# `cmake --install` puts down. The library dependencies come from
# dpkg-shlibdeps; what it cannot see (the fonts the window and the printed page
# ask for by name, Qt's German dialog texts) is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trimmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Trimmora-Entwicklergruppe")
set(CPACK_PACKAGE_CONTACT "Trimmora-Entwicklergruppe <trimmora@localhost>" CACHE STRING
    "Maintainer field of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Schwerpunktrechner für Flugmodelle (CG and decalage calculator)")
set(CPACK_PACKAGE_DESCRIPTION [=[
Trimmora computes, from the planform of wing and tailplane, the tail lever
distance and the wing airfoil's cm0 and a0, the areas, mean chords and
neutral points of both surfaces, the model's neutral point by three
estimates with the centre of gravity for the usual stability margins, and a
table of CG, decalage and stability margin over the lift coefficient. It
reads airfoil coordinate files, saves models as .dam files and prints a
one-page report. It speaks German or English; trimmora-cli does the same from the
command line.]=])
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# XFOIL gives the airfoils at their Reynolds number (trimmora-cli airfoil --re).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xfoil")

include(CPack)
