# cmake -D CASE=NAME -D PROGRAM=PATH [-D EMULATOR=COMMAND] -D EXPECTED=FILE -D LINE_END=LF|CRLF
#       -D SECONDS=N -P run_demo.cmake
# Runs the built rectangle-demo as a process, through EMULATOR where there is one, and checks one
# case of what it does; fails with what differs. The cases:
#   transcript            it writes the expected transcript, nothing on standard error, status 0
#   arguments-ignored     with arguments it does what it does with none
#   environment-ignored   in an empty environment with variables set, it does what it does in an
#                         empty one (POSIX: env -i)
#   closed-output         with no standard output at all, it says so in one line and fails (POSIX)
#   full-output           with every write failing (/dev/full), it says so in one line and fails
cmake_minimum_required(VERSION 3.25)
set(stopped "does something loop or recurse without end (draw calling itself, say)?")
set(program ${EMULATOR} "${PROGRAM}")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/TakeLine.cmake")

if(CMAKE_HOST_WIN32)
    set(nothingToRead NUL)
else()
    set(nothingToRead /dev/null)
endif()

# Runs the program, after the command PREFIX... where given, and with arguments where asked for,
# and sets <result>_OUTPUT, _ERROR and _STATUS, or `problem` when it did not end by itself. Its
# output goes to a file, of which only the start is read: a program that writes without end
# writes until the timeout. CMake drops the CR of each CRLF that it reads as text, so the line
# ends that the program wrote are read apart, from the file's bytes, into <result>_LINE_ENDS: C
# for each CRLF, L for each LF alone.
function(run result)
    cmake_parse_arguments(PARSE_ARGV 1 run "WITH_ARGUMENTS" "OUTPUT" "PREFIX")
    if(problem)
        return()
    endif()
    # Named for the case, since the cases run side by side in one folder.
    if(NOT run_OUTPUT)
        set(run_OUTPUT "${CASE}.${result}.out")
    endif()
    set(errorFile "${CASE}.${result}.err")
    set(options INPUT_FILE ${nothingToRead} OUTPUT_FILE "${run_OUTPUT}" ERROR_FILE "${errorFile}"
        RESULT_VARIABLE status TIMEOUT ${SECONDS})
    if(run_WITH_ARGUMENTS)
        # Written out, since a list would drop the empty one.
        execute_process(COMMAND ${program} --help -v "" "120 200 60 40" [["a\"]] ${options})
    else()
        execute_process(COMMAND ${run_PREFIX} ${program} ${options})
    endif()
    set(output "")
    set(ends "")
    if(NOT run_OUTPUT STREQUAL "/dev/full")
        file(READ "${run_OUTPUT}" output LIMIT 65536)
        # Each byte as two hex digits and a blank, so that a match cannot straddle two bytes.
        file(READ "${run_OUTPUT}" bytes LIMIT 65536 HEX)
        string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
        string(REPLACE "0d 0a " "C" ends "${bytes}")
        string(REPLACE "0a " "L" ends "${ends}")
        string(REGEX REPLACE "[0-9a-f][0-9a-f] " "" ends "${ends}")
        file(REMOVE "${run_OUTPUT}")
    endif()
    file(READ "${errorFile}" error LIMIT 65536)
    file(REMOVE "${errorFile}")
    if(status MATCHES "timeout")
        string(CONCAT problem "rectangle-demo did not finish within ${SECONDS} s and was "
            "stopped: ${stopped}")
        set(problem "${problem}" PARENT_SCOPE)
    elseif(NOT status MATCHES "^[0-9]+$")
        string(CONCAT problem "rectangle-demo did not end by itself (${status}): a recursion "
            "without end overflows the stack, for one, and a bad pointer does the same.")
        set(problem "${problem}" PARENT_SCOPE)
    endif()
    set(${result}_OUTPUT "${output}" PARENT_SCOPE)
    set(${result}_ERROR "${error}" PARENT_SCOPE)
    set(${result}_STATUS "${status}" PARENT_SCOPE)
    set(${result}_LINE_ENDS "${ends}" PARENT_SCOPE)
endfunction()

# A line as C++ would write it, in quotes with its line end visible and cut at 100 characters.
function(quoted line result)
    if(line STREQUAL "")
        set(${result} "none" PARENT_SCOPE)
        return()
    endif()
    string(LENGTH "${line}" length)
    set(more "")
    if(length GREATER 100)
        string(SUBSTRING "${line}" 0 100 line)
        math(EXPR length "${length} - 100")
        set(more " and ${length} more characters")
    endif()
    string(REPLACE "\\" "\\\\" line "${line}")
    string(REPLACE "\"" "\\\"" line "${line}")
    string(REPLACE "\r" "\\r" line "${line}")
    string(REPLACE "\n" "\\n" line "${line}")
    string(REPLACE "\t" "\\t" line "${line}")
    set(${result} "\"${line}\"${more}" PARENT_SCOPE)
endfunction()

# The lines that differ between EXPECTED and WRITTEN, each as expected and as written, the first
# three of them; empty when there are none. Each is indented, which CMake's error message shows
# as it is, blanks and all.
function(line_diff expected written result)
    set(diff "")
    set(number 0)
    set(differing 0)
    while(NOT expected STREQUAL "" OR NOT written STREQUAL "")
        math(EXPR number "${number} + 1")
        take_line(expected expectedLine)
        take_line(written writtenLine)
        if(expectedLine STREQUAL writtenLine)
            continue()
        endif()
        math(EXPR differing "${differing} + 1")
        if(differing LESS_EQUAL 3)
            quoted("${expectedLine}" expectedShown)
            quoted("${writtenLine}" writtenShown)
            string(APPEND diff "    line ${number}, expected: ${expectedShown}\n"
                "    line ${number}, written:  ${writtenShown}\n")
        endif()
    endwhile()
    if(differing GREATER 3)
        math(EXPR differing "${differing} - 3")
        string(APPEND diff "    and ${differing} more lines that differ\n")
    endif()
    set(${result} "${diff}" PARENT_SCOPE)
endfunction()

# Sets `problem` when the run GIVEN did not do what the run PLAIN did.
function(expect_same_run plain given what)
    if(problem)
        return()
    endif()
    line_diff("${${plain}_OUTPUT}" "${${given}_OUTPUT}" diff)
    quoted("${${plain}_ERROR}" plainError)
    quoted("${${given}_ERROR}" givenError)
    if(NOT diff STREQUAL "" OR NOT plainError STREQUAL givenError
            OR NOT "${${plain}_STATUS}" STREQUAL "${${given}_STATUS}")
        string(CONCAT problem "${what} changes what rectangle-demo does, though it reads "
            "none. Its output without, then with:\n${diff}"
            "    standard error: ${plainError}, then ${givenError}\n"
            "    exit status: ${${plain}_STATUS}, then ${${given}_STATUS}")
        set(problem "${problem}" PARENT_SCOPE)
    endif()
endfunction()

# Sets `problem` unless the run reported its lost output in one line of standard error, and failed.
function(expect_reported_loss run)
    if(problem)
        return()
    endif()
    set(error "${${run}_ERROR}")
    if(NOT ${run}_STATUS EQUAL 1 OR NOT error MATCHES "^rectangle-demo: [^\n]*\n$")
        quoted("${error}" shown)
        string(CONCAT problem "rectangle-demo's output was lost, which it must say in one "
            "line \"rectangle-demo: ...\" on standard error, and exit with status 1. It exited "
            "with status ${${run}_STATUS}, and wrote on standard error:\n    ${shown}")
        set(problem "${problem}" PARENT_SCOPE)
    endif()
endfunction()

set(problem "")
if(CASE STREQUAL "transcript")
    file(READ "${EXPECTED}" expected)
    string(REGEX REPLACE "[^\n]*\n" "${LINE_END}" expectedEnds "${expected}")
    string(REPLACE "CRLF" "C" expectedEnds "${expectedEnds}")
    string(REPLACE "LF" "L" expectedEnds "${expectedEnds}")
    run(plain)
    line_diff("${expected}" "${plain_OUTPUT}" diff)
    if(problem)
    elseif(NOT diff STREQUAL "")
        file(RELATIVE_PATH shown "${CMAKE_CURRENT_LIST_DIR}/../.." "${EXPECTED}")
        string(CONCAT problem "rectangle-demo's transcript differs from the expected one:\n"
            "${diff}Read the pattern tests' failures first. For a change to app/main.cpp that "
            "is meant, make ${shown} match it.")
    elseif(NOT plain_LINE_ENDS STREQUAL expectedEnds)
        string(REGEX REPLACE "L" "" crlf "${plain_LINE_ENDS}")
        string(REGEX REPLACE "C" "" lf "${plain_LINE_ENDS}")
        string(LENGTH "${crlf}" crlf)
        string(LENGTH "${lf}" lf)
        string(CONCAT problem "rectangle-demo wrote the transcript, but its lines do not end as "
            "a text stream ends them here, each with ${LINE_END}: ${crlf} end with CRLF, ${lf} "
            "with LF alone.")
    elseif(NOT plain_ERROR STREQUAL "" OR NOT plain_STATUS EQUAL 0)
        quoted("${plain_ERROR}" shown)
        string(CONCAT problem "rectangle-demo wrote the transcript, but exited with status "
            "${plain_STATUS}, and wrote on standard error:\n    ${shown}")
    endif()
elseif(CASE STREQUAL "arguments-ignored")
    run(plain)
    run(given WITH_ARGUMENTS)
    expect_same_run(plain given "Giving it arguments")
elseif(CASE STREQUAL "environment-ignored")
    run(plain PREFIX env -i)
    run(given PREFIX env -i LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 POSIXLY_CORRECT=1)
    expect_same_run(plain given "Setting environment variables")
elseif(CASE STREQUAL "closed-output")
    run(closed PREFIX sh -c [[exec "$0" "$@" >&-]])
    expect_reported_loss(closed)
elseif(CASE STREQUAL "full-output")
    if(NOT EXISTS /dev/full)
        message(STATUS "Skipped: needs /dev/full, on which every write fails, which this host "
            "lacks")
        return()
    endif()
    run(full OUTPUT /dev/full)
    expect_reported_loss(full)
else()
    set(problem "no case is named '${CASE}'")
endif()
if(problem)
    message(FATAL_ERROR "${problem}")
endif()
