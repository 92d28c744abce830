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
# dpkg-shlibdeps finds the Qt libraries the programs link; libqt6gui6 holds
# the X11 platform plugin too. What Qt loads at run time is named by hand:
# the SVG plugins draw the pictures of the windows. Without the Wayland
# platform plugin the programs still run on a Wayland desktop through
# XWayland, and without Liberation Sans in another font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-wayland")
include(CPack)

# Debian's changelog of the package, beside its copyright notice; its newest
# entry carries the package's version and the release day.
if(UNIX)
    execute_process(
        COMMAND date --utc --rfc-email --date "${TARVOLET_RELEASE_DATE} 12:00"
        OUTPUT_VARIABLE TARVOLET_RELEASE_DATE_RFC2822
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    set(changelog ${TARVOLET_PACKAGING_BINARY_DIR}/changelog.Debian)
    configure_file(${TARVOLET_PACKAGING_DIR}/debian/changelog.in ${changelog} @ONLY)
    add_custom_command(OUTPUT ${changelog}.gz
        COMMAND ${TARVOLET_GZIP} -9 -n -k -f ${changelog}
        DEPENDS ${changelog}
        VERBATIM)
    add_custom_target(changelog ALL DEPENDS ${changelog}.gz)
    install(FILES ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tarvolet)
    install(FILES ${TARVOLET_PACKAGING_DIR}/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME tarvolet)
endif()
