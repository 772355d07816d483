# Redraws tempello.ico from the icon art with the committed generator and
# compares it with the committed file: a changed drawing must come with a
# regenerated icon (see packaging/README.md).
#
#   cmake -DGENERATOR=<tempello_icongen> -DART_DIR=<assets/icons>
#         -DCOMMITTED=<packaging/windows/tempello.ico> -DOUTPUT=<file> -P check_icon.cmake

execute_process(COMMAND ${GENERATOR} ${ART_DIR} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "tempello_icongen failed (${result})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${COMMITTED} is not what the generator makes from ${ART_DIR}: "
                        "run tempello_icongen ${ART_DIR} ${COMMITTED}")
endif()
message(STATUS "tempello.ico matches the icon art")
