# cmake -D WHAT=TEXT -D HOW=TEXT -D PATTERN=REGEX
#       (-D FILES=FILE|FILE... -D TOOL=PATH -D ARGS=ARG|... | -D COMMANDS=FILE -D SOURCE=NAME)
#       [-D ABSENT=ON] -P has_trace.cmake
# Checks that each FILE has WHAT, as HOW says: that what TOOL ARGS... FILE prints matches PATTERN.
# With COMMANDS, the compile command of the source SOURCE must match it instead, for what leaves
# no trace in the code. With ABSENT, none may match. Each line printed says what was read where.
cmake_minimum_required(VERSION 3.25)
if(DEFINED COMMANDS)
    file(STRINGS "${COMMANDS}" commands REGEX "\"command\": .* -c [^ ]*/${SOURCE}\"")
    if(commands STREQUAL "")
        message(FATAL_ERROR "${COMMANDS} holds no compile command of ${SOURCE}")
    endif()
    set(FILES "${COMMANDS}")
endif()
string(REPLACE "|" ";" files "${FILES}")
string(REPLACE "|" ";" arguments "${ARGS}")
foreach(file IN LISTS files)
    if(DEFINED COMMANDS)
        set(printed "${commands}")
    else()
        execute_process(COMMAND "${TOOL}" ${arguments} "${file}" OUTPUT_VARIABLE printed
            ERROR_VARIABLE error RESULT_VARIABLE status TIMEOUT 60)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${TOOL} ${arguments} ${file} failed (${status}): ${error}")
        endif()
    endif()
    # Matched line by line, as grep does.
    string(REGEX MATCH "(^|\n)[^\n]*${PATTERN}" found "${printed}")
    if(ABSENT AND found)
        message(FATAL_ERROR "${file} has ${WHAT}, which it must not (read: ${HOW})")
    elseif(NOT ABSENT AND NOT found)
        message(FATAL_ERROR "${file} has no ${WHAT} (read: ${HOW})")
    elseif(ABSENT)
        message(STATUS "${file}: no ${WHAT} (read: ${HOW})")
    else()
        message(STATUS "${file}: ${WHAT} (read: ${HOW})")
    endif()
endforeach()
