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

set(TEMPELLO_TRANSLATIONS_DIR ${CMAKE_CURRENT_LIST_DIR})

# A language is its catalog: the languages are the catalogs present, by the
# code in their names (tempello_pt_BR.ts is pt_BR). A new catalog is found at
# the next build.
file(GLOB _tempello_catalogs CONFIGURE_DEPENDS ${TEMPELLO_TRANSLATIONS_DIR}/tempello_*.ts)
set(TEMPELLO_LANGUAGES "")
foreach(catalog IN LISTS _tempello_catalogs)
    get_filename_component(name ${catalog} NAME_WE)
    string(REGEX REPLACE "^tempello_" "" code ${name})
    list(APPEND TEMPELLO_LANGUAGES ${code})
endforeach()
if(NOT TEMPELLO_LANGUAGES)
    message(FATAL_ERROR "No translation catalog in ${TEMPELLO_TRANSLATIONS_DIR}")
endif()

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

# Qt's own texts in the pseudo-language, so that a run in it shows every text
# of the program, Qt's dialogs and buttons included, marked: the sources of a
# catalog of Qt's (Debian's qt6-translations-l10n), each made pseudo as the
# program's are. Its language is irrelevant; only its English sources are read.
find_program(TEMPELLO_LCONVERT NAMES lconvert lconvert6 lconvert-qt6
             HINTS /usr/lib/qt6/bin /usr/lib/qt6/libexec NO_CMAKE_FIND_ROOT_PATH)
set(TEMPELLO_QT_CATALOG_SOURCE /usr/share/qt6/translations/qtbase_de.qm
    CACHE FILEPATH "A catalog of Qt's own texts, whose sources the pseudo-language marks")
if(NOT TEMPELLO_LCONVERT OR NOT EXISTS ${TEMPELLO_QT_CATALOG_SOURCE})
    message(FATAL_ERROR "No lconvert or no ${TEMPELLO_QT_CATALOG_SOURCE}, for Qt's texts in the pseudo-language: "
                        "install qt6-l10n-tools and qt6-translations-l10n (see dev.sh).")
endif()
set(_tempello_qt_pseudo_ts ${CMAKE_CURRENT_BINARY_DIR}/i18n/qtbase_pseudo.ts)
set(_tempello_qt_pseudo_qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/qtbase_pseudo.qm)
add_custom_command(OUTPUT ${_tempello_qt_pseudo_qm}
    COMMAND ${TEMPELLO_LCONVERT} -i ${TEMPELLO_QT_CATALOG_SOURCE} -target-language en -o ${_tempello_qt_pseudo_ts}
    COMMAND ${TEMPELLO_PYTHON} ${TEMPELLO_TRANSLATIONS_DIR}/pseudo.py ${_tempello_qt_pseudo_ts}
    COMMAND ${TEMPELLO_LRELEASE} -silent ${_tempello_qt_pseudo_ts} -qm ${_tempello_qt_pseudo_qm}
    DEPENDS ${TEMPELLO_QT_CATALOG_SOURCE} ${TEMPELLO_TRANSLATIONS_DIR}/pseudo.py
    COMMENT "Making Qt's texts in the pseudo-language"
    VERBATIM)
list(APPEND TEMPELLO_QM_FILES ${_tempello_qt_pseudo_qm})

# Refreshes translations/*.ts from the sources (needs lupdate, from
# qt6-l10n-tools).
add_custom_target(update_translations
    COMMAND sh ${TEMPELLO_TRANSLATIONS_DIR}/update.sh
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Refreshing the translation catalogs from the sources"
    VERBATIM)
