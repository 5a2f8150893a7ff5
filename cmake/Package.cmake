# cpack builds rvt_<version>_<arch>.deb of what cmake --install places, under /usr.
set(RVT_PACKAGE_MAINTAINER "rvt maintainers" CACHE STRING "The .deb's Maintainer field")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rvt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mirror the screen of an MV-6240AD power supply")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "rvt mirrors the MV-6240AD DC power supply's screen live through its USB adapter box, "
    "replays the keys pressed on the instrument and updates the adapter box's firmware. "
    "Its workbench holds emulated front panels of the maker's other instruments.")
set(CPACK_PACKAGE_CONTACT "${RVT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends comes from the libraries the program links, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/res/deb/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
