# cmake -D NAME=EXERCISE -D REPORTS=DIR -D TESTS=FILE -P tell_done.cmake
# Says that the exercise NAME is done where each test of its source, TESTS, has left in REPORTS a
# GoogleTest report of a pass in this run of ctest; says nothing otherwise, since ctest has shown
# what failed, or the tests were not run.
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${TESTS}" tests REGEX "^TEST(_F)?\\(")
list(LENGTH tests count)
file(GLOB reports "${REPORTS}/*.xml")
set(passed 0)
foreach(report IN LISTS reports)
    file(READ "${report}" xml)
    # One test a report: it ran, neither failed nor in error, and was not skipped.
    if(xml MATCHES "<testsuites [^>]*tests=\"1\"" AND xml MATCHES "<testsuites [^>]*failures=\"0\""
            AND xml MATCHES "<testsuites [^>]*errors=\"0\""
            AND NOT xml MATCHES "result=\"(skipped|suppressed)\"")
        math(EXPR passed "${passed} + 1")
    endif()
endforeach()
if(count GREATER 0 AND passed EQUAL count)
    if(count EQUAL 1)
        message(NOTICE "Exercise ${NAME}: done. Its test passes.")
    else()
        message(NOTICE "Exercise ${NAME}: done. All ${count} of its tests pass.")
    endif()
endif()
