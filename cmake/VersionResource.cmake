# Windows version information for a program, generated from
# packaging/windows/version.rc.in on every platform so that its text can be
# checked anywhere; only Windows builds compile it into the program.

# The product version that both programs' Windows version information carries
# (Windows installers compare it); it names the product line, not a release.
set(TARVOLET_WINDOWS_PRODUCT_VERSION 1.0.0)

# Pads a version a.b.c to the four parts Windows uses: 1.0.5 gives 1.0.5.0.
function(tarvolet_four_part_version version out_var)
    string(REPLACE "." ";" parts "${version}")
    list(LENGTH parts count)
    while(count LESS 4)
        list(APPEND parts 0)
        math(EXPR count "${count} + 1")
    endwhile()
    list(JOIN parts "." four)
    set(${out_var} ${four} PARENT_SCOPE)
endfunction()

# tarvolet_version_resource(<target> NAME <product name> VERSION <file version>
#                           [VALUES <key> <text> ...])
# Writes <build>/packaging/<target>.rc: <file version> as the file version,
# TARVOLET_WINDOWS_PRODUCT_VERSION as the product version, NAME as product name and file
# description, and VALUES as further string entries.
function(tarvolet_version_resource target)
    cmake_parse_arguments(ARG "" "NAME;VERSION" "VALUES" ${ARGN})
    set(RC_NAME "${ARG_NAME}")
    tarvolet_four_part_version(${ARG_VERSION} RC_FILE_VERSION)
    tarvolet_four_part_version(${TARVOLET_WINDOWS_PRODUCT_VERSION} RC_PRODUCT_VERSION)
    string(REPLACE "." "," RC_FILE_VERSION_COMMAS ${RC_FILE_VERSION})
    string(REPLACE "." "," RC_PRODUCT_VERSION_COMMAS ${RC_PRODUCT_VERSION})

    set(lines "")
    while(ARG_VALUES)
        list(POP_FRONT ARG_VALUES key text)
        list(APPEND lines "            VALUE \"${key}\", \"${text}\"")
    endwhile()
    list(JOIN lines "\n" RC_EXTRA_VALUES)

    set(rc ${PROJECT_BINARY_DIR}/packaging/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${rc} @ONLY)
    if(WIN32)
        target_sources(${target} PRIVATE ${rc})
    endif()
endfunction()
