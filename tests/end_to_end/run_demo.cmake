# cmake -D CASE=NAME -D PROGRAM=PATH [-D EMULATOR=COMMAND] -D EXPECTED=FILE -D SECONDS=N
#       [-D WRITE_PER_READ=PATH] [-D FILE_SIZE_LIMIT=PATH] [-D READER_GONE=PATH]
#       [-D WINDOWS_LAUNCH=PATH] [-D FLOOR=PATH]
#       [-D SANITIZED=ON|OFF] -D RUNAWAY_HINT=TEXT -D CRASH_HINT=TEXT -P run_demo.cmake
# Runs the built rectangle-demo as a process, through EMULATOR where there is one, in one case, and
# fails with the rule that the run broke and what it did instead. Where neither this script nor a
# POSIX shell can set a case up, a launcher does (the PATHs above, built where they can work): it
# runs the program and hands back what it wrote, what it wrote on standard error and how it ended,
# and this script judges. A case that cannot be set up here is skipped, and says why. EXPECTED is
# the transcript with this system's line ends, which a text stream writes. Each case is a file of
# cases/, NAME.cmake, which says what it checks and sets `problem` where the run broke that rule;
# CMakeLists.txt beside this registers each as a test. A case ends where it is skipped (skip), and
# this script tells its problem as the test's verdict (fail).
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${PROGRAM}")
    message(FATAL_ERROR "There is no ${PROGRAM} to run: the target rectangle-demo builds it, and "
        "its install rule, in app/CMakeLists.txt, installs it.")
endif()
set(stopped "${RUNAWAY_HINT}")
# Every file that a case writes is in a folder of its own, made anew, so that nothing an earlier run
# left is read as this run's.
set(work "${CASE}.files")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
set(program ${EMULATOR} "${PROGRAM}")
include("${CMAKE_CURRENT_LIST_DIR}/../support/verdict.cmake")

if(CMAKE_HOST_WIN32)
    set(nothingToRead NUL)
else()
    set(nothingToRead /dev/null)
endif()

# Ends the case as skipped, saying why, in the pieces given: CTest reads the line. A macro, so that
# its return() ends the case's file.
macro(skip)
    string(CONCAT why ${ARGV})
    message(STATUS "Skipped: ${why}")
    return()
endmacro()

# Runs COMMAND (by default the program, through the emulator), or the program with arguments where
# asked for, its standard input from INPUT (by default nothing to read), and sets <result>_OUTPUT,
# _ERROR and _STATUS, or `problem` when it did not end by itself, unless by the signal DEATH that
# the case expects (as CMake names it: SIGPIPE). Its output goes to OUTPUT, by default a file, of
# which only the start is read: a program that writes without end writes until the timeout.
# <result>_AS_EXPECTED says whether that file is EXPECTED, byte for byte: on Windows, CMake reads a
# file as text, and so drops the CR of each CRLF.
function(run result)
    cmake_parse_arguments(PARSE_ARGV 1 run "WITH_ARGUMENTS" "OUTPUT;INPUT;DEATH" "COMMAND")
    get_property(notSetUp GLOBAL PROPERTY caseNotSetUp)
    if(problem OR notSetUp)
        return()
    endif()
    if(NOT run_OUTPUT)
        set(run_OUTPUT "${work}/${result}.out")
    endif()
    if(NOT run_INPUT)
        set(run_INPUT ${nothingToRead})
    endif()
    if(NOT run_COMMAND)
        set(run_COMMAND ${program})
    endif()
    set(errorFile "${work}/${result}.err")
    set(options INPUT_FILE "${run_INPUT}" OUTPUT_FILE "${run_OUTPUT}" ERROR_FILE "${errorFile}"
        RESULT_VARIABLE status TIMEOUT ${SECONDS})
    if(run_WITH_ARGUMENTS)
        # The odd ones written out, since a list would drop the empty one; then many more.
        execute_process(COMMAND ${program} --help -v "" "120 200 60 40" [["a\"]] ${manyArguments}
            ${options})
    else()
        execute_process(COMMAND ${run_COMMAND} ${options})
    endif()
    set(output "")
    set(asExpected OFF)
    if(NOT run_OUTPUT STREQUAL "/dev/full")
        file(READ "${run_OUTPUT}" output LIMIT 65536)
        execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${EXPECTED}" "${run_OUTPUT}"
            RESULT_VARIABLE differs OUTPUT_QUIET ERROR_QUIET)
        if(differs EQUAL 0)
            set(asExpected ON)
        endif()
        file(REMOVE "${run_OUTPUT}")
    endif()
    file(READ "${errorFile}" error LIMIT 65536)
    file(REMOVE "${errorFile}")
    # A launcher that this system could not give what the case needs says so (cannot_set_up.hpp):
    # the program did not run as the case means, so what the run did is not judged.
    if(error MATCHES "^([a-z-]+: cannot set up: [^\n]*)")
        set_property(GLOBAL PROPERTY caseNotSetUp "${CMAKE_MATCH_1}")
        return()
    endif()
    if(status MATCHES "timeout")
        string(CONCAT problem "rectangle-demo did not finish within ${SECONDS} s and was "
            "stopped: ${stopped}")
        set(problem "${problem}" PARENT_SCOPE)
    elseif(NOT status MATCHES "^[0-9]+$" AND NOT status STREQUAL run_DEATH)
        # CMake names some signals by their own name, and a crash by what it is.
        if(status MATCHES "^SIG")
            set(problem "rectangle-demo was ended by the signal ${status}.")
        else()
            set(problem "rectangle-demo did not end by itself (${status}): ${CRASH_HINT}.")
        endif()
        set(problem "${problem}" PARENT_SCOPE)
    endif()
    set(${result}_OUTPUT "${output}" PARENT_SCOPE)
    set(${result}_ERROR "${error}" PARENT_SCOPE)
    set(${result}_STATUS "${status}" PARENT_SCOPE)
    set(${result}_AS_EXPECTED ${asExpected} PARENT_SCOPE)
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

# Arguments that a program could take for options or for the rectangle's values: five hundred.
set(manyArguments "")
foreach(index RANGE 1 100)
    list(APPEND manyArguments --width=${index} -h ${index} --verbose -- "x y ${index}")
endforeach()

# TEXT's lines, each quoted on a line of its own, indented so that CMake's error message shows it
# as it is, blanks and all; the first six of them.
function(shown_lines lines result)
    set(shown "")
    set(count 0)
    while(NOT lines STREQUAL "")
        take_line(lines shownLine)
        math(EXPR count "${count} + 1")
        if(count LESS_EQUAL 6)
            quoted("${shownLine}" shownLine)
            string(APPEND shown "      ${shownLine}\n")
        endif()
    endwhile()
    if(count EQUAL 0)
        set(shown "      nothing\n")
    elseif(count GREATER 6)
        math(EXPR count "${count} - 6")
        string(APPEND shown "      and ${count} more lines\n")
    endif()
    set(${result} "${shown}" PARENT_SCOPE)
endfunction()

# Sets `problem` when the run GIVEN did not do what the run PLAIN did.
function(expect_same_run plain given what)
    if(problem)
        return()
    endif()
    quoted("${${plain}_ERROR}" plainError)
    quoted("${${given}_ERROR}" givenError)
    if(NOT "${${plain}_OUTPUT}" STREQUAL "${${given}_OUTPUT}" OR NOT plainError STREQUAL givenError
            OR NOT "${${plain}_STATUS}" STREQUAL "${${given}_STATUS}")
        shown_lines("${${plain}_OUTPUT}" plainOutput)
        shown_lines("${${given}_OUTPUT}" givenOutput)
        string(CONCAT problem "${what} changes what rectangle-demo does, though it reads "
            "none.\n    Without:\n${plainOutput}    With:\n${givenOutput}"
            "    standard error: ${plainError}, then ${givenError}\n"
            "    exit status: ${${plain}_STATUS}, then ${${given}_STATUS}")
        set(problem "${problem}" PARENT_SCOPE)
    endif()
endfunction()

# Sets `problem` unless the run reported its lost output in one line of standard error, and failed.
# LOST says what was lost.
function(expect_reported_loss run lost)
    if(problem)
        return()
    endif()
    set(error "${${run}_ERROR}")
    if(NOT ${run}_STATUS EQUAL 1 OR NOT error MATCHES "^rectangle-demo: [^\n]*\n$")
        quoted("${error}" shown)
        string(CONCAT problem "${lost}. Output that is lost, anywhere in the transcript, "
            "rectangle-demo must report in one line \"rectangle-demo: ...\" on standard error, "
            "and exit with status 1. It exited with status ${${run}_STATUS}, and wrote on "
            "standard error:\n    ${shown}")
        set(problem "${problem}" PARENT_SCOPE)
    endif()
endfunction()

# The pieces that write-per-read handed back, each after a line with its length in bytes, as
# <result>_1, <result>_2 and so on, and their number as <result>_COUNT.
function(unframe framed result)
    set(count 0)
    while(framed MATCHES "^([0-9]+)\n")
        set(length ${CMAKE_MATCH_1})
        take_line(framed ignored)
        math(EXPR count "${count} + 1")
        string(SUBSTRING "${framed}" 0 ${length} piece)
        set(${result}_${count} "${piece}" PARENT_SCOPE)
        string(LENGTH "${framed}" left)
        if(length GREATER_EQUAL left)
            break()
        endif()
        string(SUBSTRING "${framed}" ${length} -1 framed)
    endwhile()
    set(${result}_COUNT ${count} PARENT_SCOPE)
endfunction()

# What the traced run of RESULT opened, and whether it read its standard input, one a line, in
# <result>_DID: strace's trace, left in TRACE, read so.
function(opened trace result)
    file(STRINGS "${trace}" calls)
    file(REMOVE "${trace}")
    set(did "")
    foreach(call IN LISTS calls)
        if(call MATCHES "^(open|openat|openat2|creat)\\([^\"]*\"([^\"]*)\"")
            list(APPEND did "opened ${CMAKE_MATCH_2}")
        elseif(call MATCHES "^read\\(0,")
            list(APPEND did "read its standard input")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES did)
    set(${result}_DID "${did}" PARENT_SCOPE)
endfunction()

# Runs the program as the run RESULT, its output a file with room for the transcript's first LINES
# lines only (file-size-limit, where a write past that fails as on a full disk), and sets
# <result>_ROOM to that room in bytes.
function(run_with_room result lines)
    file(STRINGS "${EXPECTED}" firstLines LIMIT_COUNT ${lines})
    list(JOIN firstLines "\n" room)
    string(LENGTH "${room}\n" bytes)
    run(${result} COMMAND ${EMULATOR} "${FILE_SIZE_LIMIT}" ${bytes} "${PROGRAM}")
    foreach(suffix IN ITEMS OUTPUT ERROR STATUS AS_EXPECTED)
        set(${result}_${suffix} "${${result}_${suffix}}" PARENT_SCOPE)
    endforeach()
    set(problem "${problem}" PARENT_SCOPE)
    set(${result}_ROOM ${bytes} PARENT_SCOPE)
endfunction()

set(problem "")
set(case "${CMAKE_CURRENT_LIST_DIR}/cases/${CASE}.cmake")
if(NOT EXISTS "${case}")
    message(FATAL_ERROR "no case is named '${CASE}': there is no ${case}")
endif()
include("${case}")
get_property(notSetUp GLOBAL PROPERTY caseNotSetUp)
if(notSetUp)
    message(STATUS "Skipped: this system cannot set the case up, so rectangle-demo was not run as "
        "it means: ${notSetUp}")
elseif(problem)
    fail("${problem}")
endif()
