# Reads Tempello's version and maker data from src/version/versioninfo.h, the one
# place that holds them, for the parts of the build that are not C++: the
# package metadata and the lengths that the Windows version block needs.

set(TEMPELLO_VERSIONINFO_HEADER ${CMAKE_CURRENT_LIST_DIR}/../src/version/versioninfo.h)
cmake_path(NORMAL_PATH TEMPELLO_VERSIONINFO_HEADER)

# tempello_versioninfo_string(<macro> <out-var>): the text of a plain
# `#define <macro> "text"`.
function(tempello_versioninfo_string macro out_var)
    file(STRINGS ${TEMPELLO_VERSIONINFO_HEADER} lines REGEX "^#define ${macro} \"")
    foreach(line IN LISTS lines)
        if(line MATCHES "^#define ${macro} \"([^\"\\\\]*)\"[ \t]*$")
            set(${out_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "${TEMPELLO_VERSIONINFO_HEADER}: no plain string #define ${macro}")
endfunction()

# tempello_version_block_definitions(<out-var>): NAME_LENGTH=n for each text
# that the version block quotes. packaging/windows/tempello.rc writes the block
# as raw data, so that every resource compiler emits the same bytes and
# InternalName can be stored with no value at all (a VERSIONINFO statement
# stores "" as one NUL under windres); raw data cannot measure a string, so
# the build hands over the lengths, in UTF-16 code units.
function(tempello_version_block_definitions out_var)
    set(definitions "")
    foreach(macro IN ITEMS TEMPELLO_MAKER_URL TEMPELLO_COPYRIGHT TEMPELLO_VERSION_STRING
                           TEMPELLO_NAME TEMPELLO_EXE_NAME TEMPELLO_STAGE_NAME)
        tempello_versioninfo_string(${macro} text)
        # Printable ASCII only: one byte here is one UTF-16 unit there.
        if(NOT text MATCHES "^[ -~]*$")
            message(FATAL_ERROR "${macro} must be printable ASCII for the version block")
        endif()
        string(LENGTH "${text}" length)
        list(APPEND definitions "${macro}_LENGTH=${length}")
    endforeach()
    set(${out_var} ${definitions} PARENT_SCOPE)
endfunction()

# tempello_versioninfo_publisher(<out-var>): who publishes Tempello, as the
# packages name it: the holder in TEMPELLO_COPYRIGHT ("Copyright (c) <year>
# <holder>").
function(tempello_versioninfo_publisher out_var)
    tempello_versioninfo_string(TEMPELLO_COPYRIGHT copyright)
    if(NOT copyright MATCHES "^Copyright \\(c\\) [0-9]+ (.+)$")
        message(FATAL_ERROR "${TEMPELLO_VERSIONINFO_HEADER}: TEMPELLO_COPYRIGHT names no holder after its year")
    endif()
    set(${out_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
