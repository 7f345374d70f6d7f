# cmake -P check_at_build_time.cmake -- COMMAND...
# Runs a test's check as a step of the build, which starts it as soon as its inputs change and
# beside the other steps. Its verdict is kept (cached_verdict.cmake), and the test, run just after
# with the same command, tells it without checking again. Whatever the verdict, the build goes on:
# it is the test that reports it.
cmake_minimum_required(VERSION 3.25)
set(command "")
set(inCommand OFF)
math(EXPR lastArgument "${CMAKE_ARGC} - 1")
foreach(index RANGE ${lastArgument})
    if(inCommand)
        list(APPEND command "${CMAKE_ARGV${index}}")
    elseif(CMAKE_ARGV${index} STREQUAL "--")
        set(inCommand ON)
    endif()
endforeach()
execute_process(COMMAND ${command} OUTPUT_QUIET ERROR_QUIET)
