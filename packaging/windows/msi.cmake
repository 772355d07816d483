# Makes the Windows Installer package Tempello-<version>-win64.msi with Debian's
# wixl (msitools), from the build's install: the same files as the zip, and
# nothing else. Run by the build's "msi" target:
#
#   cmake -DBUILD_DIR=<build-windows> -DOUTPUT_DIR=<folder> [-DVERSION=<a.b.c.d>]
#         -P packaging/windows/msi.cmake
#
# It installs for all users into Program Files\Tempello, adds a Start-menu
# shortcut and an uninstall entry with the icon, publisher and version of
# src/version/versioninfo.h. A fixed UpgradeCode lets a newer package replace an
# older one in place (a major upgrade) and keeps an older one from installing
# over a newer one. VERSION stands in for the version of versioninfo.h only
# where the tests need a package of another version.

cmake_minimum_required(VERSION 3.20)
foreach(variable IN ITEMS BUILD_DIR OUTPUT_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "msi.cmake: -D${variable}=... is required")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/../versioninfo.cmake)
tempello_versioninfo_string(TEMPELLO_NAME name)
tempello_versioninfo_string(TEMPELLO_EXE_NAME exe_name)
tempello_versioninfo_string(TEMPELLO_MAKER_URL maker_url)
tempello_versioninfo_publisher(publisher)
if(NOT DEFINED VERSION)
    tempello_versioninfo_string(TEMPELLO_VERSION_STRING VERSION)
endif()
if(NOT VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "msi.cmake: the version ${VERSION} is not a.b.c.d")
endif()

# Never to change: Windows knows every version of Tempello by it.
set(upgrade_code 8E3C2F5A-41B7-4D0E-9C62-7A1D5B93E604)

find_program(WIXL wixl)
if(NOT WIXL)
    message(FATAL_ERROR "wixl is missing: install the Debian package wixl")
endif()

set(package_name ${name}-${VERSION}-win64)
set(work ${BUILD_DIR}/msi/${package_name})
file(REMOVE_RECURSE ${work})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${work}/files --strip
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${output}")
endif()

# One component per file, each keyed by its file, in one folder element per
# installed folder.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${work}/files ${work}/files/*)
list(SORT files)
function(tempello_msi_folder folder indent out_var)
    set(xml "")
    set(subfolders "")
    foreach(file IN LISTS files)
        cmake_path(GET file PARENT_PATH parent)
        if(parent STREQUAL folder)
            cmake_path(GET file FILENAME file_name)
            string(MD5 hash "${file}")
            string(SUBSTRING ${hash} 0 24 hash)
            string(APPEND xml "${indent}<Component Id=\"c${hash}\" Guid=\"*\" Win64=\"yes\">\n"
                              "${indent}  <File Id=\"f${hash}\" Name=\"${file_name}\" Source=\"files/${file}\" KeyPath=\"yes\"/>\n"
                              "${indent}</Component>\n")
            set_property(GLOBAL APPEND_STRING PROPERTY TEMPELLO_MSI_COMPONENT_REFS "      <ComponentRef Id=\"c${hash}\"/>\n")
        else()
            # The next folder below this one on the way to the file.
            if(folder STREQUAL "")
                set(rest ${parent})
            else()
                string(LENGTH "${folder}/" length)
                string(FIND "${parent}/" "${folder}/" at)
                if(NOT at EQUAL 0)
                    continue()
                endif()
                string(SUBSTRING ${parent} ${length} -1 rest)
            endif()
            string(REGEX REPLACE "/.*" "" child "${rest}")
            list(APPEND subfolders ${child})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES subfolders)
    foreach(child IN LISTS subfolders)
        if(folder STREQUAL "")
            set(path ${child})
        else()
            set(path ${folder}/${child})
        endif()
        string(MD5 hash "${path}/")
        string(SUBSTRING ${hash} 0 24 hash)
        tempello_msi_folder("${path}" "${indent}  " inner)
        string(APPEND xml "${indent}<Directory Id=\"d${hash}\" Name=\"${child}\">\n${inner}${indent}</Directory>\n")
    endforeach()
    set(${out_var} "${xml}" PARENT_SCOPE)
endfunction()
tempello_msi_folder("" "          " folder_xml)
get_property(component_refs GLOBAL PROPERTY TEMPELLO_MSI_COMPONENT_REFS)
if(NOT "${exe_name}" IN_LIST files)
    message(FATAL_ERROR "the install holds no ${exe_name}")
endif()

# wixl takes the files by paths relative to the folder it runs in.
file(COPY ${CMAKE_CURRENT_LIST_DIR}/tempello.ico DESTINATION ${work})
set(wxs ${work}/tempello.wxs)
file(WRITE ${wxs} "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
  <Product Id=\"*\" Name=\"${name}\" Language=\"1033\" Version=\"${VERSION}\" Manufacturer=\"${publisher}\"
           UpgradeCode=\"${upgrade_code}\">
    <Package InstallerVersion=\"500\" Compressed=\"yes\" InstallScope=\"perMachine\"
             Description=\"${name} ${VERSION}\" Manufacturer=\"${publisher}\"/>
    <MajorUpgrade DowngradeErrorMessage=\"A newer version of ${name} is already installed. To install this older version, first uninstall the newer one.\"/>
    <Media Id=\"1\" Cabinet=\"tempello.cab\" EmbedCab=\"yes\"/>
    <Icon Id=\"TempelloIcon\" SourceFile=\"tempello.ico\"/>
    <Property Id=\"ARPPRODUCTICON\" Value=\"TempelloIcon\"/>
    <Property Id=\"ARPURLINFOABOUT\" Value=\"${maker_url}\"/>
    <Property Id=\"ARPNOMODIFY\" Value=\"1\"/>
    <Directory Id=\"TARGETDIR\" Name=\"SourceDir\">
      <Directory Id=\"ProgramFiles64Folder\">
        <Directory Id=\"INSTALLDIR\" Name=\"${name}\">
${folder_xml}        </Directory>
      </Directory>
      <Directory Id=\"ProgramMenuFolder\">
        <Component Id=\"StartMenu\" Guid=\"*\" Win64=\"yes\">
          <Shortcut Id=\"StartMenuShortcut\" Name=\"${name}\" Target=\"[INSTALLDIR]${exe_name}\"
                    WorkingDirectory=\"INSTALLDIR\" Icon=\"TempelloIcon\"/>
          <!-- The settings' list of programs shows this icon. -->
          <RegistryValue Root=\"HKLM\" Key=\"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\[ProductCode]\"
                         Name=\"DisplayIcon\" Type=\"string\" Value=\"[INSTALLDIR]${exe_name}\" KeyPath=\"yes\"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id=\"Complete\" Level=\"1\">
      <ComponentRef Id=\"StartMenu\"/>
${component_refs}    </Feature>
  </Product>
</Wix>
")

file(MAKE_DIRECTORY ${OUTPUT_DIR})
set(msi ${OUTPUT_DIR}/${package_name}.msi)
execute_process(COMMAND ${WIXL} -a x64 -o ${msi} tempello.wxs WORKING_DIRECTORY ${work}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "wixl failed: ${output}")
endif()
file(REMOVE_RECURSE ${work}/files)
message(STATUS "Made ${msi}")
