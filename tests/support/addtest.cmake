# Shared by the build of the program and that of the web page.

# tempello_add_test(<name> [BOUND <seconds> | TIMEOUT <seconds>] [SERIAL]
#                   [RETRY_UNDRIVEN] [ENVIRONMENT <var=value>...]
#                   [PROPERTIES <property value>...] COMMAND <command...>):
# the one way a test is registered.
# - BOUND runs it under tests/support/run_bounded.sh, which stops it and all
#   it started after <seconds> and fails it with a word; CTest's TIMEOUT lies
#   above the bound and its kill grace, so that the bound always comes first.
#   Without a bound, CTest's TIMEOUT (120 seconds unless told) ends it.
# - SERIAL runs it alone (it drives a real X server with synthetic keys).
# - RETRY_UNDRIVEN runs it again, three times in all, while it reports with
#   status 3 that the keys could not drive the program (never for a finding).
# - Its ENVIRONMENT is its own entries, then those every test of the program's
#   build gets (TEMPELLO_TEST_ENVIRONMENT, tests/CMakeLists.txt: the test
#   fonts; the web page's build has none) for each variable it does not set.
# - PROPERTIES go to set_tests_properties as they are (fixtures, say).
set(TEMPELLO_TEST_SUPPORT_DIR ${CMAKE_CURRENT_LIST_DIR})
function(tempello_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SERIAL;RETRY_UNDRIVEN" "BOUND;TIMEOUT" "ENVIRONMENT;PROPERTIES;COMMAND")
    if(NOT arg_COMMAND)
        message(FATAL_ERROR "tempello_add_test(${name}): COMMAND is required")
    endif()
    set(command ${arg_COMMAND})
    if(arg_RETRY_UNDRIVEN)
        list(PREPEND command sh ${TEMPELLO_TEST_SUPPORT_DIR}/retry_undriven.sh)
    endif()
    if(arg_BOUND)
        add_test(NAME ${name} COMMAND sh ${TEMPELLO_TEST_SUPPORT_DIR}/run_bounded.sh ${arg_BOUND} ${command})
        # run_bounded.sh sends TERM at the bound and KILL ten seconds later.
        math(EXPR timeout "${arg_BOUND} + 20")
    else()
        add_test(NAME ${name} COMMAND ${command})
        set(timeout 120)
        if(arg_TIMEOUT)
            set(timeout ${arg_TIMEOUT})
        endif()
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout})
    if(arg_SERIAL)
        set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
    endif()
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
    if(arg_PROPERTIES)
        set_tests_properties(${name} PROPERTIES ${arg_PROPERTIES})
    endif()
endfunction()
