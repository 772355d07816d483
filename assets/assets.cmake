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

# Each language's drawings of the pictures with words (all but the icon), in
# pictures/<code>/ under the same names; render.sh draws one set for each
# catalog, translations/tempello_<code>.ts.
file(GLOB _tempello_picture_folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/pictures/*)
set(TEMPELLO_PICTURE_LANGUAGES "")
foreach(folder IN LISTS _tempello_picture_folders)
    if(IS_DIRECTORY ${folder})
        get_filename_component(code ${folder} NAME)
        list(APPEND TEMPELLO_PICTURE_LANGUAGES ${code})
    endif()
endforeach()
set(TEMPELLO_LANGUAGE_PICTURE_NAMES ${TEMPELLO_PICTURE_NAMES})
list(REMOVE_ITEM TEMPELLO_LANGUAGE_PICTURE_NAMES Icon64)
foreach(code IN LISTS TEMPELLO_PICTURE_LANGUAGES)
    set(TEMPELLO_PICTURE_FILES_${code})
    foreach(name IN LISTS TEMPELLO_LANGUAGE_PICTURE_NAMES)
        list(APPEND TEMPELLO_PICTURE_FILES_${code}
            ${CMAKE_CURRENT_LIST_DIR}/pictures/${code}/${name}.png
            ${CMAKE_CURRENT_LIST_DIR}/pictures/${code}/${name}@2x.png)
    endforeach()
endforeach()

# The translations are configured after this file: a language that has a
# catalog but no pictures (or the reverse) is caught once they are.
function(tempello_check_picture_languages)
    set(drawn ${TEMPELLO_PICTURE_LANGUAGES})
    set(catalogs ${TEMPELLO_LANGUAGES})
    list(SORT drawn)
    list(SORT catalogs)
    if(NOT "${drawn}" STREQUAL "${catalogs}")
        message(FATAL_ERROR "assets/pictures/ has drawings for \"${drawn}\" but the catalogs are \"${catalogs}\": "
                            "draw each catalog's pictures with assets/render.sh")
    endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tempello_check_picture_languages)

set(TEMPELLO_ICON_FILES)
foreach(size IN LISTS TEMPELLO_ICON_SIZES)
    list(APPEND TEMPELLO_ICON_FILES ${CMAKE_CURRENT_LIST_DIR}/icons/tempello-${size}.png)
endforeach()

# One copy step per file, so a changed PNG is copied again on the next build.
set(_tempello_copied_pictures)
set(_tempello_language_files)
foreach(code IN LISTS TEMPELLO_PICTURE_LANGUAGES)
    list(APPEND _tempello_language_files ${TEMPELLO_PICTURE_FILES_${code}})
endforeach()
foreach(source IN LISTS TEMPELLO_PICTURE_FILES TEMPELLO_ICON_FILES _tempello_language_files)
    cmake_path(GET source FILENAME file_name)
    if(source IN_LIST TEMPELLO_ICON_FILES)
        set(target_dir ${TEMPELLO_RESOURCES_DIR}/icons)
    elseif(source IN_LIST _tempello_language_files)
        # pictures/<code>/Name.png -> resources/<code>/Name.png
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(GET folder FILENAME code)
        set(target_dir ${TEMPELLO_RESOURCES_DIR}/${code})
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
# Each language's pictures in a subfolder named by its code (the .deb, the
# Windows zip, setup program and .msi all take the install's files).
foreach(code IN LISTS TEMPELLO_PICTURE_LANGUAGES)
    install(FILES ${TEMPELLO_PICTURE_FILES_${code}} DESTINATION ${TEMPELLO_PICTURES_INSTALL_DIR}/${code})
endforeach()
