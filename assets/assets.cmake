# Tempello's pictures are files delivered beside the program, not compiled into
# it: a missing file must leave its canvas empty rather than fail the build.
# The build copies them into the resources folder next to the binaries (so the
# program and the tests find them as an installed program does); install puts
# them where pictures::resourcesDir() looks. The PNGs are committed: no
# renderer is needed here (assets/render.sh redraws them from the SVGs).

set(TEMPELLO_PICTURE_NAMES Tempello DOT DOB Age Year Month day Tempello2 Icon64)
set(TEMPELLO_ICON_SIZES 16 32 48 256)

set(TEMPELLO_PICTURE_FILES)
foreach(name IN LISTS TEMPELLO_PICTURE_NAMES)
    list(APPEND TEMPELLO_PICTURE_FILES
        ${CMAKE_CURRENT_LIST_DIR}/pictures/${name}.png
        ${CMAKE_CURRENT_LIST_DIR}/pictures/${name}@2x.png)
endforeach()

set(TEMPELLO_ICON_FILES)
foreach(size IN LISTS TEMPELLO_ICON_SIZES)
    list(APPEND TEMPELLO_ICON_FILES ${CMAKE_CURRENT_LIST_DIR}/icons/tempello-${size}.png)
endforeach()

# One copy step per file, so a changed PNG is copied again on the next build.
set(_tempello_copied_pictures)
foreach(source IN LISTS TEMPELLO_PICTURE_FILES TEMPELLO_ICON_FILES)
    cmake_path(GET source FILENAME file_name)
    if(source IN_LIST TEMPELLO_ICON_FILES)
        set(target_dir ${TEMPELLO_RESOURCES_DIR}/icons)
    else()
        set(target_dir ${TEMPELLO_RESOURCES_DIR})
    endif()
    add_custom_command(
        OUTPUT ${target_dir}/${file_name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${target_dir}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${target_dir}/${file_name}
        DEPENDS ${source}
        COMMENT "Copying ${file_name} into the resources folder"
        VERBATIM)
    list(APPEND _tempello_copied_pictures ${target_dir}/${file_name})
endforeach()

add_custom_target(tempello_pictures ALL DEPENDS ${_tempello_copied_pictures})

# Installed: Linux under the data directory (share/tempello), Windows in a
# "resources" folder beside Tempello.exe. The per-size icon files go along for
# the window icon when the icon theme has no "tempello" icon.
if(WIN32)
    set(TEMPELLO_PICTURES_INSTALL_DIR ${CMAKE_INSTALL_BINDIR}/resources)
else()
    set(TEMPELLO_PICTURES_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/tempello)
endif()
# The program finds an install's pictures relative to its own folder; the
# GUI library is built with this path (CMakeLists.txt).
file(RELATIVE_PATH TEMPELLO_DATA_FROM_BINDIR
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/tempello)

install(FILES ${TEMPELLO_PICTURE_FILES} DESTINATION ${TEMPELLO_PICTURES_INSTALL_DIR})
install(FILES ${TEMPELLO_ICON_FILES} DESTINATION ${TEMPELLO_PICTURES_INSTALL_DIR}/icons)
