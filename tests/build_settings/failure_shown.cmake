# cmake -D TREE=DIR -P failure_shown.cmake
# In TREE, a copy of the project, the README's test preset shows what a failing test printed, as
# the README says it does: a test that prints a line and fails is added to the copy, and the
# test preset's ctest must show that line.
cmake_minimum_required(VERSION 3.25)
set(shown "expected this, written that")
file(APPEND "${TREE}/tests/CMakeLists.txt"
    "add_test(NAME seeded-failure COMMAND sh -c \"echo '${shown}'; exit 1\")\n")
execute_process(COMMAND "${CMAKE_COMMAND}" --preset test WORKING_DIRECTORY "${TREE}"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --preset test -R "^seeded-failure$"
    WORKING_DIRECTORY "${TREE}" OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
if(status EQUAL 0)
    message(FATAL_ERROR "The seeded failing test passed under the test preset:\n${said}")
endif()
string(FIND "${said}" "${shown}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "The test preset does not show what a failing test printed, as the README says "
        "it does (CMakePresets.json, the test presets' output.outputOnFailure):\n${said}")
endif()
message(STATUS "The test preset shows what a failing test printed")
