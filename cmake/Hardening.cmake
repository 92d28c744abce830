# Compiles and links with the hardening flags Debian builds its own packages
# with, as dpkg-buildflags gives them: a strong stack protector, fortified
# glibc calls, format checks, read-only relocations and immediate binding
# (relro, bindnow). The package then passes lintian and hardening-check.
# A build type keeps its own optimisation and debug flags; without one the
# distribution's -g -O2 stand, as in a Debian package build.
option(TARVOLET_HARDENING "Build with the distribution's hardening flags (dpkg-buildflags)" ON)

# The flags are written for the distribution's compiler, GCC; the clang build
# of the fuzz targets brings its own.
if(NOT TARVOLET_HARDENING OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
endif()
find_program(TARVOLET_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT TARVOLET_DPKG_BUILDFLAGS)
    return()
endif()

set(_features "hardening=+all")
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    # Fortified calls need an optimising build; glibc warns at -O0.
    string(APPEND _features ",-fortify")
endif()
set(_strip "")
if(CMAKE_BUILD_TYPE)
    set(_strip "-g -O2")
endif()

# dpkg-buildflags maps the folder it runs in to "." in the debug information,
# so that builds repeat whatever the checkout's path.
foreach(_kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${_features}
            "DEB_CXXFLAGS_MAINT_STRIP=${_strip}" ${TARVOLET_DPKG_BUILDFLAGS} --get ${_kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE _flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    set(TARVOLET_DEB_${_kind} "${_flags}")
endforeach()

# CMake passes CMAKE_CXX_FLAGS to every compile and CMAKE_EXE_LINKER_FLAGS
# to every program link; the preprocessor flags go with the compile ones.
string(APPEND CMAKE_CXX_FLAGS " ${TARVOLET_DEB_CPPFLAGS} ${TARVOLET_DEB_CXXFLAGS}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${TARVOLET_DEB_LDFLAGS}")
message(STATUS "Hardening flags: ${TARVOLET_DEB_CPPFLAGS} ${TARVOLET_DEB_CXXFLAGS} ${TARVOLET_DEB_LDFLAGS}")
