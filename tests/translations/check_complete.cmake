# SPDX-License-Identifier: MIT
# Checks that each .ts file of TS_FILES holds every text of the sources in
# FOLDERS (under SOURCE_DIR), each translated, with the same placeholders
# (%1, %2...) as its source text. The files are brought up to date with the
# sources in WORK_DIR first, as update_translations would, so that a text
# added to the sources and not yet to a .ts file counts as untranslated.
#
#   cmake -DLUPDATE=... -DLRELEASE=... -DSOURCE_DIR=... -DFOLDERS="lite;..."
#         -DTS_FILES="...;..." -DWORK_DIR=... -P check_complete.cmake
set(folders "")
foreach(folder ${FOLDERS})
    list(APPEND folders ${SOURCE_DIR}/${folder})
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})

set(faults "")
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    set(copy ${WORK_DIR}/${name})
    file(COPY_FILE ${ts} ${copy})
    execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none ${folders} -ts ${copy}
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
        list(APPEND faults "${name}: lupdate failed (${status})")
        continue()
    endif()
    execute_process(COMMAND ${LRELEASE} ${copy} -qm ${copy}.qm
                    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE errors)
    if(NOT status EQUAL 0 OR NOT report MATCHES "Generated ([0-9]+) translation\\(s\\) \\(([0-9]+) finished and ([0-9]+) unfinished\\)")
        list(APPEND faults "${name}: lrelease failed: ${report}${errors}")
        continue()
    endif()
    if(NOT CMAKE_MATCH_3 EQUAL 0)
        list(APPEND faults "${name}: ${CMAKE_MATCH_3} unfinished texts")
    endif()
    if(report MATCHES "Ignored ([0-9]+) untranslated source text")
        list(APPEND faults "${name}: ${CMAKE_MATCH_1} untranslated texts")
    endif()

    # A translation that loses or adds a placeholder puts the wrong value,
    # or none, in its place.
    file(READ ${copy} content)
    # Out of the way of CMake's lists: semicolons and brackets.
    string(REPLACE ";" "@SC@" content "${content}")
    string(REPLACE "[" "@LB@" content "${content}")
    string(REPLACE "]" "@RB@" content "${content}")
    string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation[^>]*>[^<]*</translation>"
           pairs "${content}")
    foreach(pair IN LISTS pairs)
        string(REGEX MATCH "<source>([^<]*)</source>" source_tag "${pair}")
        set(source "${CMAKE_MATCH_1}")
        string(REGEX MATCH "<translation[^>]*>([^<]*)</translation>" translation_tag "${pair}")
        set(translation "${CMAKE_MATCH_1}")
        string(REGEX MATCHALL "%[1-9]" wanted "${source}")
        string(REGEX MATCHALL "%[1-9]" given "${translation}")
        list(REMOVE_DUPLICATES wanted)
        list(REMOVE_DUPLICATES given)
        list(SORT wanted)
        list(SORT given)
        if(NOT translation STREQUAL "" AND NOT wanted STREQUAL given)
            string(SUBSTRING "${source}" 0 60 start)
            list(APPEND faults "${name}: placeholders ${given} instead of ${wanted} in \"${start}\"")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${text}")
endif()
list(LENGTH TS_FILES count)
message(STATUS "${count} translations complete")
