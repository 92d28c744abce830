# Turns a version a.b.c into the short text the windows show: 1.0.5 gives "1.05".
function(tarvolet_version_text version out_var)
    string(REPLACE "." ";" parts "${version}")
    list(GET parts 0 major)
    list(GET parts 1 minor)
    list(GET parts 2 patch)
    set(${out_var} "${major}.${minor}${patch}" PARENT_SCOPE)
endfunction()

tarvolet_version_text(${TARVOLET_LITE_VERSION} TARVOLET_LITE_VERSION_TEXT)
tarvolet_version_text(${TARVOLET_CLASSIC_VERSION} TARVOLET_CLASSIC_VERSION_TEXT)

configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${CMAKE_BINARY_DIR}/generated/version.h @ONLY)

add_library(tarvolet_version INTERFACE)
target_include_directories(tarvolet_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
