# Delivery: the Windows executable's resources and link settings, the Linux
# installation (program, desktop entry, AppStream metadata, themed icons) and
# the .deb package. The pictures are installed by assets/assets.cmake.

include(${CMAKE_CURRENT_LIST_DIR}/versioninfo.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TEMPELLO_VERSIONINFO_HEADER})

tempello_versioninfo_string(TEMPELLO_APP_ID TEMPELLO_APP_ID)
tempello_versioninfo_string(TEMPELLO_NAME TEMPELLO_NAME)
tempello_versioninfo_string(TEMPELLO_VERSION_STRING TEMPELLO_VERSION_STRING)
tempello_versioninfo_string(TEMPELLO_MAKER_URL TEMPELLO_MAKER_URL)
tempello_versioninfo_publisher(TEMPELLO_PUBLISHER)
tempello_version_block_definitions(TEMPELLO_RC_DEFINITIONS)

# Windows 6.0 as both the minimum OS version and the subsystem version, in
# MinGW's spelling; tests/packaging links its test program with the same list.
set(TEMPELLO_MINGW_SUBSYSTEM_FLAGS
    -Wl,--subsystem,windows:6.0 -Wl,--major-os-version,6 -Wl,--minor-os-version,0)

set(TEMPELLO_RC_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/windows/tempello.rc)

if(WIN32)
    if(NOT CMAKE_SIZEOF_VOID_P EQUAL 8)
        message(FATAL_ERROR "Tempello.exe is a 64-bit program: configure with an x64 toolchain")
    endif()
    set_target_properties(tempello PROPERTIES OUTPUT_NAME Tempello WIN32_EXECUTABLE ON)
    target_sources(tempello PRIVATE ${TEMPELLO_RC_SCRIPT})
    # The script includes version/versioninfo.h and the icon and manifest beside it.
    set_source_files_properties(${TEMPELLO_RC_SCRIPT} PROPERTIES
        COMPILE_DEFINITIONS "${TEMPELLO_RC_DEFINITIONS}"
        INCLUDE_DIRECTORIES "${CMAKE_CURRENT_LIST_DIR}/windows;${PROJECT_SOURCE_DIR}/src"
        OBJECT_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/windows/tempello.ico;${CMAKE_CURRENT_LIST_DIR}/windows/tempello.manifest;${TEMPELLO_VERSIONINFO_HEADER}")
    if(MSVC)
        # The manifest comes from the resource script: the linker adds none.
        target_link_options(tempello PRIVATE /SUBSYSTEM:WINDOWS,6.00 /OSVERSION:6.00 /MANIFEST:NO)
    elseif(MINGW)
        target_link_options(tempello PRIVATE ${TEMPELLO_MINGW_SUBSYSTEM_FLAGS})
    endif()

    # Multi-config generators put the program in bin/<config>/: the pictures
    # must sit beside it there too.
    get_property(_tempello_multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(_tempello_multi_config)
        add_custom_command(TARGET tempello POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E copy_directory ${TEMPELLO_RESOURCES_DIR} $<TARGET_FILE_DIR:tempello>/resources
            VERBATIM)
    endif()
endif()

install(TARGETS tempello RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET tempello-batch)
    install(TARGETS tempello-batch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# Redraws packaging/windows/tempello.ico from assets/icons (see packaging/README.md).
qt_add_executable(tempello_icongen ${CMAKE_CURRENT_LIST_DIR}/windows/icongen.cpp)
target_link_libraries(tempello_icongen PRIVATE Qt6::Gui)

if(UNIX AND NOT APPLE)
    # The desktop entry and the metadata are named after the application id.
    set(TEMPELLO_DESKTOP_FILE ${CMAKE_CURRENT_LIST_DIR}/linux/${TEMPELLO_APP_ID}.desktop)
    if(NOT EXISTS ${TEMPELLO_DESKTOP_FILE})
        message(FATAL_ERROR "no desktop entry for ${TEMPELLO_APP_ID} in packaging/linux")
    endif()
    set(TEMPELLO_METAINFO_FILE ${CMAKE_BINARY_DIR}/packaging/${TEMPELLO_APP_ID}.metainfo.xml)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/linux/org.tempello.Tempello.metainfo.xml.in
                   ${TEMPELLO_METAINFO_FILE} @ONLY)

    install(FILES ${TEMPELLO_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${TEMPELLO_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    # The desktop entry names its icon "tempello", found in the hicolor theme.
    set(_tempello_icon_dir ${CMAKE_CURRENT_LIST_DIR}/../assets/icons)
    foreach(size IN LISTS TEMPELLO_ICON_SIZES)
        install(FILES ${_tempello_icon_dir}/tempello-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME tempello.png)
    endforeach()
    install(FILES ${_tempello_icon_dir}/tempello.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

    # cpack -G DEB (from the build folder) makes tempello_<version>_<arch>.deb.
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGE_NAME tempello)
    set(CPACK_PACKAGE_VERSION ${TEMPELLO_VERSION_STRING})
    set(CPACK_PACKAGE_VENDOR ${TEMPELLO_PUBLISHER})
    set(CPACK_PACKAGE_CONTACT ${TEMPELLO_PUBLISHER})
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chronological age calculator")
    set(CPACK_PACKAGE_DESCRIPTION
        "Tempello computes a person's chronological age in years, months and days\nfrom a date of birth and a date of testing, by the age-counting rules of\nmany standardized tests.")
    set(CPACK_STRIP_FILES ON)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION science)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TEMPELLO_MAKER_URL})
    # Dependencies come from the libraries the program links (dpkg-shlibdeps,
    # in dpkg-dev). That is enough: libqt6gui6 brings the X11 platform plugin
    # and, through fontconfig, a font.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # Qt's own texts (file dialogs, key names) in the user's language; without
    # them those stay English and the rest works.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
    include(CPack)
endif()
