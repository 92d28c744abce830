# Installation and Windows version resources for the two programs; debian/
# makes the Debian package of the installed tree. Included at the end of the
# top-level CMakeLists.txt, once every program target exists.

# The maker's name, mail and web page are set at the top of CMakeLists.txt.
set(TARVOLET_COPYRIGHT "Copyright (C) ${TARVOLET_COPYRIGHT_YEAR} ${TARVOLET_MAKER}")
# The day of the current release, as the manual pages and the AppStream
# metadata date it; moves together with the version at the top of
# CMakeLists.txt and the newest entry of debian/changelog.
set(TARVOLET_RELEASE_DATE 2026-12-16)

include(${CMAKE_CURRENT_LIST_DIR}/Install.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/VersionResource.cmake)

if(TARGET message)
    tarvolet_install_program(message APP_ID ${TARVOLET_LITE_APP_ID})
    tarvolet_version_resource(message NAME "Tarvolet Lite" VERSION ${TARVOLET_LITE_VERSION}
        VALUES "Command Line Options" "MESSAGE.EXE /c{Message Config File}"
               "Help" "For help see the application help (F1)")
endif()
if(TARGET message-classic)
    tarvolet_install_program(message-classic APP_ID ${TARVOLET_CLASSIC_APP_ID})
    tarvolet_version_resource(message-classic NAME "Tarvolet" VERSION ${TARVOLET_CLASSIC_VERSION})
endif()
if(UNIX)
    tarvolet_install_docs()
endif()
