# Tempello for Windows, cross-built with MinGW-w64 against the Qt that
# packaging/windows/build-qt.sh makes: the DLLs and plugins the program needs
# beside it in the build's bin folder (so the build's programs and tests run as
# an unpacked install does), the same files in the install, and the portable
# zip and the NSIS installer.
#
#   cpack -G ZIP    Tempello-<version>-win64.zip
#   cpack -G NSIS   Tempello-<version>-win64-setup.exe
#   cmake --build <dir> --target msi
#                   Tempello-<version>-win64.msi (packaging/windows/msi.cmake)

# Cross-built on Linux, the programs and tests run under Wine, each build
# directory with a Wine prefix of its own (wine.sh).
if(CMAKE_CROSSCOMPILING)
    set(TEMPELLO_WINE_STATE_DIR ${CMAKE_BINARY_DIR}/wine)
    set(CMAKE_CROSSCOMPILING_EMULATOR sh ${CMAKE_CURRENT_LIST_DIR}/wine.sh run ${TEMPELLO_WINE_STATE_DIR})
endif()

# Where an imported Qt target's DLL is (Qt is built in Release).
function(tempello_imported_location target out)
    foreach(property IN ITEMS IMPORTED_LOCATION_RELEASE IMPORTED_LOCATION_RELWITHDEBINFO IMPORTED_LOCATION)
        get_target_property(location ${target} ${property})
        if(location)
            set(${out} ${location} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "no DLL for ${target}")
endfunction()

# The MinGW run-time DLLs come from the compiler's own folders.
function(tempello_mingw_runtime_dll name out)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
        OUTPUT_VARIABLE location OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${location}" OR NOT EXISTS "${location}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${name}: install g++-mingw-w64-x86-64-posix")
    endif()
    cmake_path(NORMAL_PATH location)
    set(${out} ${location} PARENT_SCOPE)
endfunction()

# What the program needs and what the tests need on top, as
# "<source>|<folder beside the program>" pairs.
set(_tempello_windows_runtime)
set(_tempello_windows_test_runtime)
foreach(module IN ITEMS Core Gui Widgets)
    tempello_imported_location(Qt6::${module} location)
    list(APPEND _tempello_windows_runtime "${location}|.")
endforeach()
tempello_imported_location(Qt6::QWindowsIntegrationPlugin location)
list(APPEND _tempello_windows_runtime "${location}|platforms")
tempello_imported_location(Qt6::QWindowsVistaStylePlugin location)
list(APPEND _tempello_windows_runtime "${location}|styles")
foreach(name IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    tempello_mingw_runtime_dll(${name} location)
    list(APPEND _tempello_windows_runtime "${location}|.")
endforeach()
tempello_imported_location(Qt6::Test location)
list(APPEND _tempello_windows_test_runtime "${location}|.")
tempello_imported_location(Qt6::QOffscreenIntegrationPlugin location)
list(APPEND _tempello_windows_test_runtime "${location}|platforms")

# Stripped copies beside the programs; the install takes the same copies,
# without what only the tests need.
set(_tempello_windows_copies)
function(tempello_windows_copy entry install)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 source)
    list(GET entry 1 folder)
    cmake_path(GET source FILENAME file_name)
    cmake_path(SET copy NORMALIZE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${folder}/${file_name})
    add_custom_command(
        OUTPUT ${copy}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${folder}
        COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${copy} ${source}
        DEPENDS ${source}
        COMMENT "Copying ${file_name} (stripped) beside the programs"
        VERBATIM)
    set(_tempello_windows_copies ${_tempello_windows_copies} ${copy} PARENT_SCOPE)
    if(install)
        cmake_path(SET destination NORMALIZE ${CMAKE_INSTALL_BINDIR}/${folder})
        install(FILES ${copy} DESTINATION ${destination})
    endif()
endfunction()
foreach(entry IN LISTS _tempello_windows_runtime)
    tempello_windows_copy(${entry} TRUE)
endforeach()
foreach(entry IN LISTS _tempello_windows_test_runtime)
    tempello_windows_copy(${entry} FALSE)
endforeach()
# Qt's own texts in the program's languages (dialogs, key names): Debian's
# qt6-translations-l10n, whose .qm files serve every platform, copied into
# translations beside the program, where it looks for them first.
foreach(code IN LISTS TEMPELLO_LANGUAGES)
    if(code STREQUAL "pseudo")
        continue()
    endif()
    find_file(TEMPELLO_QTBASE_QM_${code} qtbase_${code}.qm PATHS /usr/share/qt6/translations
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT TEMPELLO_QTBASE_QM_${code})
        message(FATAL_ERROR "No qtbase_${code}.qm, Qt's own texts: install qt6-translations-l10n (see dev.sh).")
    endif()
    set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations/qtbase_${code}.qm)
    add_custom_command(OUTPUT ${copy}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations
        COMMAND ${CMAKE_COMMAND} -E copy ${TEMPELLO_QTBASE_QM_${code}} ${copy}
        DEPENDS ${TEMPELLO_QTBASE_QM_${code}}
        COMMENT "Copying qtbase_${code}.qm beside the programs"
        VERBATIM)
    list(APPEND _tempello_windows_copies ${copy})
    install(FILES ${copy} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
endforeach()
add_custom_target(tempello_windows_runtime ALL DEPENDS ${_tempello_windows_copies})
add_dependencies(tempello tempello_windows_runtime)

# Packages. The zip holds one folder, Tempello-<version>-win64, that runs as
# unpacked; the installer puts the same files under Program Files.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Tempello)
set(CPACK_PACKAGE_VERSION ${TEMPELLO_VERSION_STRING})
set(CPACK_PACKAGE_VENDOR ${TEMPELLO_PUBLISHER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chronological age calculator")
set(CPACK_PACKAGE_FILE_NAME Tempello-${TEMPELLO_VERSION_STRING}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tempello)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tempello)
set(CPACK_PACKAGE_EXECUTABLES Tempello Tempello)
set(CPACK_STRIP_FILES ON)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The installer is a 64-bit program, as Tempello is: it installs into the
# 64-bit Program Files and registry view, and runs where only 64-bit Windows
# programs run.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Tempello)
set(CPACK_NSIS_DISPLAY_NAME Tempello)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME Tempello.exe)
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_LIST_DIR}/tempello.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_LIST_DIR}/tempello.ico)
set(CPACK_NSIS_URL_INFO_ABOUT ${TEMPELLO_MAKER_URL})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# The installer's name differs from the zip's by "-setup".
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-names.cmake)
include(CPack)

# The Windows Installer package, for deployment by IT staff, from the same
# install as the zip.
add_custom_target(msi
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DOUTPUT_DIR=${CMAKE_BINARY_DIR}
            -P ${CMAKE_CURRENT_LIST_DIR}/msi.cmake
    DEPENDS tempello
    COMMENT "Making Tempello-${TEMPELLO_VERSION_STRING}-win64.msi with wixl"
    VERBATIM)
