# cmake -D NAME=EXERCISE -D REPORT=FILE -D TESTS=FILE -P tell_done.cmake
# Says that the exercise NAME is done where its GoogleTest report, REPORT, left by this run of
# ctest, shows each test of its source, TESTS, run and passed; says nothing otherwise, since ctest
# has shown what failed, or the tests were not run.
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${TESTS}" tests REGEX "^TEST(_F)?\\(")
list(LENGTH tests count)
if(count EQUAL 0 OR NOT EXISTS "${REPORT}")
    return()
endif()
file(READ "${REPORT}" xml)
# Every test ran, none failed or in error, none skipped.
if(xml MATCHES "<testsuites [^>]*tests=\"${count}\"" AND xml MATCHES "<testsuites [^>]*failures=\"0\""
        AND xml MATCHES "<testsuites [^>]*errors=\"0\""
        AND NOT xml MATCHES "result=\"(skipped|suppressed)\"")
    if(count EQUAL 1)
        message(NOTICE "Exercise ${NAME}: done. Its test passes.")
    else()
        message(NOTICE "Exercise ${NAME}: done. All ${count} of its tests pass.")
    endif()
endif()
