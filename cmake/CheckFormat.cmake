# cmake -D CLANG_FORMAT=PATH -P CheckFormat.cmake, from the top of a git checkout: fails when any
# C++ file that git tracks differs from what clang-format makes of it. It reads the files from git
# rather than from the targets, so that it needs no target configured, and no GoogleTest.
find_package(Git REQUIRED)
execute_process(COMMAND "${GIT_EXECUTABLE}" ls-files -- "*.cpp" "*.hpp"
    OUTPUT_VARIABLE files OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE listed)
if(NOT listed EQUAL 0 OR files STREQUAL "")
    message(FATAL_ERROR "format-check reads the list of C++ files from git: run it in a clone.")
endif()
string(REPLACE "\n" ";" files "${files}")
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${files} RESULT_VARIABLE formatted)
if(NOT formatted EQUAL 0)
    message(FATAL_ERROR "The files above are not formatted as .clang-format says: "
        "clang-format -i FILE formats one in place.")
endif()
list(LENGTH files count)
message(STATUS "All ${count} C++ files are formatted as .clang-format says")
