# cmake -D VERDICT_FILE=FILE -P tell_verdict.cmake
# Tells the verdict of a check that the build made, and kept in FILE (memory_quotes.cmake): its first
# line PASS or FAIL, then its text. A FAIL fails the test.
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${VERDICT_FILE}")
    message(FATAL_ERROR "Not checked yet: the build checks it, then this test tells what it found "
        "(${VERDICT_FILE}).")
endif()
file(READ "${VERDICT_FILE}" verdict)
string(REGEX MATCH "^([A-Z]+)\n(.*)$" verdict "${verdict}")
if(CMAKE_MATCH_1 STREQUAL "PASS")
    message(STATUS "${CMAKE_MATCH_2}")
else()
    message(FATAL_ERROR "${CMAKE_MATCH_2}")
endif()
