# Installation, Windows version resources and the Debian package
# (cpack -G DEB) for the two programs. Included at the end of the top-level
# CMakeLists.txt, once every program target exists.

# The maker's name, mail and web page are set at the top of CMakeLists.txt.
set(TARVOLET_COPYRIGHT "Copyright (C) 2025 ${TARVOLET_MAKER}")
# The day of the current release; moves together with the versions at the top
# of CMakeLists.txt.
set(TARVOLET_RELEASE_DATE 2026-12-16)

include(${CMAKE_CURRENT_LIST_DIR}/Install.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/VersionResource.cmake)

if(TARGET message)
    tarvolet_install_program(message APP_ID ${TARVOLET_LITE_APP_ID} METAINFO)
    tarvolet_version_resource(message NAME "Tarvolet Lite" VERSION ${TARVOLET_LITE_VERSION}
        VALUES "Command Line Options" "MESSAGE.EXE /c{Message Config File}"
               "Help" "For help see the application help (F1)")
endif()
if(TARGET message-classic)
    tarvolet_install_program(message-classic APP_ID ${TARVOLET_CLASSIC_APP_ID})
    tarvolet_version_resource(message-classic NAME "Tarvolet" VERSION ${TARVOLET_CLASSIC_VERSION})
endif()

# Debian keeps each package's copyright notice under its package name.
if(UNIX)
    install(FILES ${TARVOLET_PACKAGING_DIR}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tarvolet)
endif()

# The package carries the product version (CMAKE_PROJECT_VERSION).
set(CPACK_PACKAGE_NAME tarvolet)
set(CPACK_PACKAGE_VENDOR "${TARVOLET_MAKER}")
set(CPACK_PACKAGE_CONTACT "${TARVOLET_MAKER} <${TARVOLET_MAIL}>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TARVOLET_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pop-up message box shown at a chosen moment")
set(CPACK_PACKAGE_DESCRIPTION
    "Tarvolet shows one pop-up message box at a chosen moment: a number of
minutes from now or a clock time. The user writes the text and picks the
kind of message and its buttons in a small window; the window then
disappears and the box comes up when the moment arrives.

Two editions are included: Tarvolet Lite (message), which also saves
messages to .cfg files and shows a saved one unattended from a login
script or the desktop's autostart (message /c<file>), and the classic
Tarvolet (message-classic).")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps finds the Qt libraries the programs link. What Qt loads at
# run time is named by hand: the X11 platform plugin and the SVG plugins for
# the pictures of the windows; and the programs draw their text in
# Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, fonts-liberation")
include(CPack)
