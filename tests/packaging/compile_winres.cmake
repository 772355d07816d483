# Compiles Tempello's resource script with the MinGW-w64 tools and links a tiny
# Windows program with it, using the Windows build's subsystem and version
# flags. tst_winresources reads both results.
#
#   cmake -DSOURCE_DIR=<repo> -DOUT_DIR=<dir> -DRC_DEFINITIONS=<a|b>
#         -DLINK_FLAGS=<a|b> -P compile_winres.cmake

foreach(variable IN ITEMS SOURCE_DIR OUT_DIR RC_DEFINITIONS LINK_FLAGS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "compile_winres.cmake needs -D${variable}=...")
    endif()
endforeach()

# A missing tool fails the test, with the Debian package that provides it.
find_program(WINDRES x86_64-w64-mingw32-windres)
find_program(MINGW_GCC x86_64-w64-mingw32-gcc)
if(NOT WINDRES)
    message(FATAL_ERROR "x86_64-w64-mingw32-windres not found: install binutils-mingw-w64-x86-64")
endif()
if(NOT MINGW_GCC)
    message(FATAL_ERROR "x86_64-w64-mingw32-gcc not found: install gcc-mingw-w64-x86-64")
endif()

string(REPLACE "|" ";" RC_DEFINITIONS "${RC_DEFINITIONS}")
string(REPLACE "|" ";" LINK_FLAGS "${LINK_FLAGS}")

file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})

set(defines "")
foreach(definition IN LISTS RC_DEFINITIONS)
    list(APPEND defines "-D${definition}")
endforeach()
set(script ${SOURCE_DIR}/packaging/windows/tempello.rc)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " line)
        message(FATAL_ERROR "failed (${result}): ${line}")
    endif()
endfunction()

run(${WINDRES} -I ${SOURCE_DIR}/src ${defines} -O res ${script} -o ${OUT_DIR}/tempello.res)
run(${WINDRES} -I ${SOURCE_DIR}/src ${defines} -O coff ${script} -o ${OUT_DIR}/tempello_res.o)
run(${MINGW_GCC} -mwindows ${LINK_FLAGS} ${CMAKE_CURRENT_LIST_DIR}/tinyprogram.c ${OUT_DIR}/tempello_res.o
    -o ${OUT_DIR}/tinyprogram.exe)
