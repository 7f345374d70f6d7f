# cmake -D TOP=DIR -D CLANG_FORMAT=PATH [-D FILES=FILE|...] -P format.cmake
# Every C and C++ source of the project that git tracks or would track, or the FILES given, is as
# CLANG_FORMAT makes it by .clang-format, as fmt checks its own.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED FILES)
    find_package(Git QUIET REQUIRED)
    execute_process(COMMAND "${GIT_EXECUTABLE}" ls-files --cached --others --exclude-standard
            "*.c" "*.cpp" "*.h" "*.hpp"
        WORKING_DIRECTORY "${TOP}" OUTPUT_VARIABLE files OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" files "${files}")
else()
    string(REPLACE "|" ";" files "${FILES}")
endif()
list(FILTER files EXCLUDE REGEX "^$")
if(NOT files)
    message(FATAL_ERROR "git lists no C or C++ source to check")
endif()
execute_process(COMMAND "${CLANG_FORMAT}" --style=file:${TOP}/.clang-format --dry-run --Werror
        ${files}
    WORKING_DIRECTORY "${TOP}"
    RESULT_VARIABLE status ERROR_VARIABLE said)
list(LENGTH files count)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Not as .clang-format makes it (clang-format -i FILE formats one):\n${said}")
endif()
message(STATUS "${count} files as .clang-format makes them")
