# The translations: translations/tempello_<code>.ts, compiled with lrelease
# into .qm files at build time and built into the program as the resources
# :/i18n/tempello_<code>.qm. One way for every build: the host's lrelease, so
# that the Windows cross-build, whose Qt has no Linguist tools, makes them the
# same way (Debian: qt6-l10n-tools).
#
# Before a catalog is compiled, check_complete.py fails the build, naming
# them, while a catalog has a message not translated
# (TEMPELLO_REQUIRE_COMPLETE_TRANSLATIONS). The target update_translations
# refreshes the catalogs from the sources (translations/update.sh).

set(TEMPELLO_LANGUAGES es fr de pseudo)
set(TEMPELLO_TRANSLATIONS_DIR ${CMAKE_CURRENT_LIST_DIR})

option(TEMPELLO_REQUIRE_COMPLETE_TRANSLATIONS
       "Fail the build while a translation catalog has an unfinished message" ON)

# Host programs, also when cross-compiling.
find_program(TEMPELLO_LRELEASE NAMES lrelease lrelease6 lrelease-qt6
             HINTS /usr/lib/qt6/bin /usr/lib/qt6/libexec NO_CMAKE_FIND_ROOT_PATH)
if(NOT TEMPELLO_LRELEASE)
    message(FATAL_ERROR "No lrelease, to compile the translations: install qt6-l10n-tools (see dev.sh).")
endif()
find_program(TEMPELLO_PYTHON NAMES python3 NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(_tempello_ts "")
foreach(code IN LISTS TEMPELLO_LANGUAGES)
    list(APPEND _tempello_ts ${TEMPELLO_TRANSLATIONS_DIR}/tempello_${code}.ts)
endforeach()

set(_tempello_checked "")
if(TEMPELLO_REQUIRE_COMPLETE_TRANSLATIONS)
    set(_tempello_checked ${CMAKE_CURRENT_BINARY_DIR}/i18n/translations-complete.stamp)
    add_custom_command(OUTPUT ${_tempello_checked}
        COMMAND ${TEMPELLO_PYTHON} ${TEMPELLO_TRANSLATIONS_DIR}/check_complete.py ${_tempello_ts}
        COMMAND ${CMAKE_COMMAND} -E touch ${_tempello_checked}
        DEPENDS ${_tempello_ts} ${TEMPELLO_TRANSLATIONS_DIR}/check_complete.py
        COMMENT "Checking that every translation is finished"
        VERBATIM)
endif()

set(TEMPELLO_QM_FILES "")
foreach(code IN LISTS TEMPELLO_LANGUAGES)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/tempello_${code}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${TEMPELLO_LRELEASE} -silent ${TEMPELLO_TRANSLATIONS_DIR}/tempello_${code}.ts -qm ${qm}
        DEPENDS ${TEMPELLO_TRANSLATIONS_DIR}/tempello_${code}.ts ${_tempello_checked}
        COMMENT "Compiling the ${code} translations"
        VERBATIM)
    list(APPEND TEMPELLO_QM_FILES ${qm})
endforeach()

# Refreshes translations/*.ts from the sources (needs lupdate, from
# qt6-l10n-tools).
add_custom_target(update_translations
    COMMAND sh ${TEMPELLO_TRANSLATIONS_DIR}/update.sh
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Refreshing the translation catalogs from the sources"
    VERBATIM)
