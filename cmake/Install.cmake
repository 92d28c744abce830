# Install rules that make a program a desktop application: the executable, its
# menu entry, its icons in the hicolor theme, its manual page and, on request,
# its AppStream metadata. Every file is named after the program's reverse-DNS
# application id, which is how desktops tie the entry, icon and metadata together.
include(GNUInstallDirs)

set(TARVOLET_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(TARVOLET_PACKAGING_BINARY_DIR ${PROJECT_BINARY_DIR}/packaging)

# The hicolor sizes rendered from each SVG icon, for desktops and toolkits
# that do not scale SVG themselves.
set(TARVOLET_ICON_SIZES 16 22 24 32 48 64 128 256)

if(UNIX)
    find_program(TARVOLET_RSVG_CONVERT rsvg-convert REQUIRED)
    find_program(TARVOLET_GZIP gzip REQUIRED)
endif()

# Renders <app id>.svg into the PNG sizes at build time and installs them with
# the SVG itself.
function(tarvolet_install_icons app_id)
    set(svg ${TARVOLET_PACKAGING_DIR}/icons/${app_id}.svg)
    set(pngs "")
    foreach(size IN LISTS TARVOLET_ICON_SIZES)
        set(dir ${TARVOLET_PACKAGING_BINARY_DIR}/icons/${size}x${size})
        set(png ${dir}/${app_id}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
            COMMAND ${TARVOLET_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${svg}
            DEPENDS ${svg}
            COMMENT "Rendering ${app_id} icon at ${size}x${size}"
            VERBATIM)
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
        list(APPEND pngs ${png})
    endforeach()
    add_custom_target(${app_id}.icons ALL DEPENDS ${pngs})
    install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endfunction()

# Fills in the version of man/<page>.1.in and installs it gzip-compressed, as
# Debian policy asks; man-db reads either form.
function(tarvolet_install_man_page page)
    set(dir ${TARVOLET_PACKAGING_BINARY_DIR}/man1)
    configure_file(${TARVOLET_PACKAGING_DIR}/man/${page}.1.in ${dir}/${page}.1 @ONLY)
    # -n keeps the name and time stamp out of the archive so that builds repeat.
    add_custom_command(OUTPUT ${dir}/${page}.1.gz
        COMMAND ${TARVOLET_GZIP} -9 -n -k -f ${dir}/${page}.1
        DEPENDS ${dir}/${page}.1
        VERBATIM)
    add_custom_target(${page}.man ALL DEPENDS ${dir}/${page}.1.gz)
    install(FILES ${dir}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# Installs the README and the examples of packaging/examples (a .cfg file
# with every key, an autostart entry, a login script's line, a systemd user
# unit and timer, an Ansible task) where Debian keeps a package's documents,
# under the package's name; the Debian package takes them from here too.
function(tarvolet_install_docs)
    set(dir ${CMAKE_INSTALL_DATADIR}/doc/tarvolet)
    install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${dir})
    install(DIRECTORY ${TARVOLET_PACKAGING_DIR}/examples/ DESTINATION ${dir}/examples)
endfunction()

# tarvolet_install_program(<target> APP_ID <reverse-DNS id>)
# Installs the program and, on Unix desktops, packaging/desktop/<id>.desktop,
# packaging/icons/<id>.svg with its PNG sizes, the manual page
# packaging/man/<target>.1.in and packaging/metainfo/<id>.metainfo.xml.in.
function(tarvolet_install_program target)
    cmake_parse_arguments(ARG "" "APP_ID" "" ${ARGN})
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(NOT UNIX)
        return()
    endif()
    install(FILES ${TARVOLET_PACKAGING_DIR}/desktop/${ARG_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    tarvolet_install_icons(${ARG_APP_ID})
    tarvolet_install_man_page(${target})
    set(metainfo ${TARVOLET_PACKAGING_BINARY_DIR}/metainfo/${ARG_APP_ID}.metainfo.xml)
    configure_file(${TARVOLET_PACKAGING_DIR}/metainfo/${ARG_APP_ID}.metainfo.xml.in ${metainfo} @ONLY)
    install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endfunction()
