# Shared by the build of the program and that of the web page.

# tempello_script_test(<name> BOUND <seconds> [SERIAL] [RETRY_UNDRIVEN]
#                      [ENVIRONMENT <var=value>...] COMMAND <command...>): a test
# driven by a script, run under tests/support/run_bounded.sh, which stops it
# and all it started after <seconds> and fails it with a word; CTest's TIMEOUT
# lies above the bound and its kill grace, so that the bound always comes
# first. SERIAL runs it alone (it drives a real X server with synthetic keys);
# RETRY_UNDRIVEN runs it again, three times in all, while it reports with
# status 3 that the keys could not drive the program (never for a finding).
set(TEMPELLO_TEST_SUPPORT_DIR ${CMAKE_CURRENT_LIST_DIR})
function(tempello_script_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SERIAL;RETRY_UNDRIVEN" "BOUND" "ENVIRONMENT;COMMAND")
    if(NOT arg_BOUND OR NOT arg_COMMAND)
        message(FATAL_ERROR "tempello_script_test(${name}): BOUND and COMMAND are required")
    endif()
    set(command ${arg_COMMAND})
    if(arg_RETRY_UNDRIVEN)
        list(PREPEND command sh ${TEMPELLO_TEST_SUPPORT_DIR}/retry_undriven.sh)
    endif()
    add_test(NAME ${name} COMMAND sh ${TEMPELLO_TEST_SUPPORT_DIR}/run_bounded.sh ${arg_BOUND} ${command})
    # run_bounded.sh sends TERM at the bound and KILL ten seconds later.
    math(EXPR timeout "${arg_BOUND} + 20")
    set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout})
    if(arg_SERIAL)
        set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
    endif()
    # Its own entries, then those every test of the program's build gets
    # (TEMPELLO_TEST_ENVIRONMENT, tests/CMakeLists.txt; the web page's build
    # has none) for each variable it does not set itself.
    set(environment ${arg_ENVIRONMENT})
    foreach(entry IN LISTS TEMPELLO_TEST_ENVIRONMENT)
        string(REGEX REPLACE "=.*" "" variable "${entry}")
        if(NOT "${arg_ENVIRONMENT}" MATCHES "(^|;)${variable}=")
            list(APPEND environment "${entry}")
        endif()
    endforeach()
    if(environment)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    endif()
endfunction()
