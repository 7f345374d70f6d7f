# cmake -D CASE=NAME -D PROGRAM=PATH [-D EMULATOR=COMMAND] -D EXPECTED=FILE -D SECONDS=N
#       [-D WRITE_PER_READ=PATH] [-D FILE_SIZE_LIMIT=PATH] [-D READER_GONE=PATH]
#       [-D WINDOWS_LAUNCH=PATH] [-D FLOOR=PATH]
#       [-D SANITIZED=ON|OFF] -D RUNAWAY_HINT=TEXT -D CRASH_HINT=TEXT -P run_demo.cmake
# Runs the built rectangle-demo as a process, through EMULATOR where there is one, in one case, and
# fails with the rule that the run broke and what it did instead. Where neither this script nor a
# POSIX shell can set a case up, a launcher does (the PATHs above, built where they can work): it
# runs the program and hands back what it wrote, what it wrote on standard error and how it ended,
# and this script judges. A case that cannot be set up here is skipped, and says why. EXPECTED is
# the transcript with this system's line ends, which a text stream writes. The cases are the
# branches at the end, each under what it checks; CMakeLists.txt beside this registers each as a
# test.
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
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/TakeLine.cmake")

if(CMAKE_HOST_WIN32)
    set(nothingToRead NUL)
else()
    set(nothingToRead /dev/null)
endif()

# Ends the case as skipped, saying why, in the pieces given: CTest reads the line. A macro, so that
# its return() ends the script.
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
    if(problem)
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

set(problem "")
# ends: it ends by itself, within the time limit, whatever it writes.
if(CASE STREQUAL "ends")
    run(plain)
# transcript: it writes the expected transcript, nothing on standard error, status 0.
elseif(CASE STREQUAL "transcript")
    run(plain)
    file(READ "${EXPECTED}" expected)
    if(problem)
    elseif(NOT plain_AS_EXPECTED AND plain_OUTPUT STREQUAL expected)
        string(CONCAT problem "rectangle-demo wrote the transcript, but its lines do not end as "
            "a text stream ends them here (CRLF on Windows, LF elsewhere).")
    elseif(NOT plain_AS_EXPECTED)
        shown_lines("${expected}" expectedLines)
        shown_lines("${plain_OUTPUT}" writtenLines)
        string(CONCAT problem "rectangle-demo's transcript differs from the expected one.\n"
            "    Expected:\n${expectedLines}    Written:\n${writtenLines}"
            "Read the pattern tests' failures first. For a change to app/main.cpp that is meant, "
            "make tests/end_to_end/expected_transcript.txt match it.")
    elseif(NOT plain_ERROR STREQUAL "" OR NOT plain_STATUS EQUAL 0)
        quoted("${plain_ERROR}" shown)
        string(CONCAT problem "rectangle-demo wrote the transcript, but exited with status "
            "${plain_STATUS}, and wrote on standard error:\n    ${shown}")
    endif()
# arguments-ignored: with arguments it does what it does with none.
elseif(CASE STREQUAL "arguments-ignored")
    run(plain)
    run(given WITH_ARGUMENTS)
    expect_same_run(plain given "Giving it arguments")
# environment-ignored: with variables set it does what it does in an empty environment.
elseif(CASE STREQUAL "environment-ignored")
    # Those that the C++ runtime or an option parser could read, then many that a program might.
    set(variables LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LC_NUMERIC=de_DE.UTF-8 POSIXLY_CORRECT=1
        TERM=dumb COLUMNS=20 TZ=UTC)
    foreach(index RANGE 1 300)
        list(APPEND variables RECTANGLE_${index}=120,200,60,40 WIDTH${index}=${index}
            X${index}=-${index})
    endforeach()
    if(WINDOWS_LAUNCH)
        run(plain COMMAND ${EMULATOR} "${WINDOWS_LAUNCH}" environment "${PROGRAM}")
        run(given COMMAND ${EMULATOR} "${WINDOWS_LAUNCH}" environment "${PROGRAM}" ${variables})
    elseif(EMULATOR)
        skip("env -i would take away what the emulator needs too (Wine its prefix)")
    elseif(CMAKE_HOST_UNIX)
        run(plain COMMAND env -i "${PROGRAM}")
        run(given COMMAND env -i ${variables} "${PROGRAM}")
    else()
        skip("needs env -i, or windows-launch on Windows, to give it an environment of its own")
    endif()
    expect_same_run(plain given "Setting environment variables")
# each-line-flushed: no write holds more than one line (Linux: a socket keeps writes apart).
# whole-line-writes: each write is one whole line, the transcript's lines in order (Linux).
elseif(CASE STREQUAL "each-line-flushed" OR CASE STREQUAL "whole-line-writes")
    if(NOT WRITE_PER_READ)
        skip("needs a Linux SOCK_SEQPACKET socket, which keeps one write apart from the next")
    endif()
    run(reads COMMAND ${EMULATOR} "${WRITE_PER_READ}" "${PROGRAM}")
    unframe("${reads_OUTPUT}" read)
    set(written 0)
    foreach(number RANGE 1 ${read_COUNT})
        if(problem OR read_COUNT EQUAL 0) # RANGE 1 0 counts down
            break()
        endif()
        set(piece "${read_${number}}")
        quoted("${piece}" shown)
        string(REGEX MATCHALL "\n" ends "${piece}")
        list(LENGTH ends lines)
        math(EXPR written "${written} + ${lines}")
        if(lines GREATER 1)
            string(CONCAT problem "Each line is flushed when it ends, so that it reaches its "
                "reader before the next one starts; but write ${number} held ${lines} lines:\n"
                "    ${shown}\n"
                "The first of them was not flushed: '\\n' ends a line, std::endl ends it and "
                "flushes it.")
        elseif(CASE STREQUAL "whole-line-writes" AND NOT piece MATCHES "\n$")
            string(CONCAT problem "Each line reaches its reader whole, in one write; but write "
                "${number} was only the start of a line:\n"
                "    ${shown}\n"
                "A line is flushed once, at its end, by std::endl: a std::flush before that "
                "sends the line's start on its own, and the line reaches its reader in two "
                "writes.")
        endif()
    endforeach()
    # What the lines say is the transcript case's to judge; here, that they all came.
    file(READ "${EXPECTED}" expected)
    string(REGEX MATCHALL "\n" ends "${expected}")
    list(LENGTH ends expectedLines)
    if(problem)
    elseif(NOT written EQUAL expectedLines OR NOT reads_STATUS EQUAL 0)
        string(CONCAT problem "Read one write at a time, rectangle-demo wrote ${written} lines, "
            "where the transcript has ${expectedLines}, and exited with status ${reads_STATUS}.")
    endif()
# stdin-never-read: with a standard input that stays open, it ends all the same (POSIX host).
elseif(CASE STREQUAL "stdin-never-read")
    if(NOT CMAKE_HOST_UNIX)
        skip("needs a POSIX shell and mkfifo, to give it a standard input that stays open")
    endif()
    # The writer, a sleep that outlives the run and writes nothing, holds the pipe open; the
    # shell says which process it is, and becomes the program.
    set(fifo "${work}/fifo")
    set(writer "${work}/writer")
    math(EXPR writerSeconds "${SECONDS} * 2")
    string(CONCAT stopped "its standard input was a pipe that stays open and empty, from which it "
        "reads nothing: does it wait for a key or a line before it ends (std::cin.get(), say), "
        "or loop or recurse without end?")
    run(waiting COMMAND sh -c [[mkfifo "$0" && { sleep "$1" >"$0" & echo $! >"$2"; } &&
        shift 2 && exec "$@" <"$0"]] "${fifo}" ${writerSeconds} "${writer}" ${program})
    if(EXISTS "${writer}")
        file(STRINGS "${writer}" writerPid)
        # The shell's own kill: a minimal system has no kill program (Debian's is in procps).
        execute_process(COMMAND sh -c [[kill "$0"]] ${writerPid} ERROR_QUIET)
    endif()
    run(plain)
    expect_same_run(plain waiting "A standard input that stays open")
# closed-output: with no standard output, it says so in one line and fails (POSIX host).
elseif(CASE STREQUAL "closed-output")
    if(NOT CMAKE_HOST_UNIX)
        skip("needs a POSIX shell to close standard output, and null-output is this case on "
            "Windows")
    endif()
    run(closed COMMAND sh -c [[exec "$0" "$@" >&-]] ${program})
    expect_reported_loss(closed "With no standard output, the whole transcript was lost")
# null-output: with a null standard output handle, it says so in one line and fails (Windows).
# reader-gone: with a pipe whose reader has gone before it starts: on Windows the same; on POSIX
#   systems, SIGPIPE at its default ends it at its first write, and it writes nothing on standard
#   error, as a pipeline expects of it.
elseif(CASE STREQUAL "null-output" OR CASE STREQUAL "reader-gone")
    if(WINDOWS_LAUNCH)
        run(lost COMMAND ${EMULATOR} "${WINDOWS_LAUNCH}" ${CASE} "${PROGRAM}")
        if(CASE STREQUAL "null-output")
            expect_reported_loss(lost "With a null standard output, the whole transcript was lost")
        else()
            expect_reported_loss(lost "Its reader gone, the whole transcript was lost")
        endif()
    elseif(CASE STREQUAL "null-output")
        skip("a Windows case, a program started without a standard output handle: "
            "closed-output is this case here")
    elseif(NOT READER_GONE)
        skip("needs a POSIX pipe whose reader has gone, which reader-gone-posix makes")
    else()
        run(lost COMMAND ${EMULATOR} "${READER_GONE}" "${PROGRAM}" DEATH SIGPIPE)
        if(NOT problem AND (NOT lost_STATUS STREQUAL "SIGPIPE" OR NOT lost_ERROR STREQUAL ""))
            quoted("${lost_ERROR}" shown)
            if(lost_STATUS STREQUAL "SIGPIPE")
                set(ended "it was ended by SIGPIPE")
            else()
                set(ended "it exited with status ${lost_STATUS}")
            endif()
            string(CONCAT problem "Its standard output a pipe whose reader has gone, and SIGPIPE "
                "at its default, rectangle-demo's first write must end it by SIGPIPE, with "
                "nothing on standard error, as a pipeline (rectangle-demo | head -1) expects. But "
                "${ended}, and wrote on standard error:\n    ${shown}\n"
                "A program that ignores SIGPIPE, or catches it, goes on writing to no one.")
        endif()
    endif()
# full-output: with every write failing (/dev/full), it says so in one line and fails.
elseif(CASE STREQUAL "full-output")
    if(NOT EXISTS /dev/full)
        skip("needs /dev/full, on which every write fails, which this host lacks")
    endif()
    run(full OUTPUT /dev/full)
    expect_reported_loss(full "On /dev/full, every write failed")
# draw-lines-lost: with room for the first two lines only, the same (POSIX).
elseif(CASE STREQUAL "draw-lines-lost")
    if(NOT FILE_SIZE_LIMIT)
        skip("needs setrlimit(RLIMIT_FSIZE), a POSIX call, to limit the size of the file it "
            "writes")
    endif()
    file(STRINGS "${EXPECTED}" firstLines LIMIT_COUNT 2)
    list(JOIN firstLines "\n" room)
    string(LENGTH "${room}\n" bytes)
    run(limited COMMAND ${EMULATOR} "${FILE_SIZE_LIMIT}" ${bytes} "${PROGRAM}")
    string(CONCAT lost "Its output went to a file with room for the first two lines (${bytes} "
        "bytes) only: lines 3 and 4, the draw's, were lost")
    expect_reported_loss(limited "${lost}")
# no-file-opened: it opens and reads no more than FLOOR, which only writes the transcript
#   (Linux, strace).
elseif(CASE STREQUAL "no-file-opened")
    find_program(STRACE strace)
    if(NOT CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux")
        skip("needs Linux's strace, to see the files that a program opens")
    elseif(EMULATOR)
        skip("strace would see the files of the emulator, not only the program's")
    elseif(SANITIZED)
        skip("a sanitizer is built in, and LeakSanitizer does not run under strace's ptrace")
    elseif(NOT STRACE)
        skip("needs strace (Debian, Ubuntu: strace), to see the files that a program opens")
    endif()
    # In a locale that exists, and with input to read, so that reading either would show.
    set(trace ${CMAKE_COMMAND} -E env LANG=C.UTF-8 LC_ALL=C.UTF-8 "${STRACE}" -qq
        "-e" "trace=/^(open|openat|openat2|creat|read)$")
    run(floor COMMAND ${trace} -o "${work}/floor.trace" "${FLOOR}" INPUT "${EXPECTED}")
    if(problem OR NOT floor_STATUS EQUAL 0)
        skip("strace could not trace a program here: ${floor_ERROR}${problem}")
    endif()
    run(demo COMMAND ${trace} -o "${work}/demo.trace" "${PROGRAM}" INPUT "${EXPECTED}")
    if(NOT problem AND NOT demo_STATUS EQUAL 0)
        set(problem "Traced, rectangle-demo exited with status ${demo_STATUS}.")
    elseif(NOT problem)
        opened("${work}/floor.trace" floor)
        opened("${work}/demo.trace" demo)
        set(beyond ${demo_DID})
        if(floor_DID)
            list(REMOVE_ITEM beyond ${floor_DID})
        endif()
        list(LENGTH beyond count)
        if(count GREATER 5)
            math(EXPR more "${count} - 5")
            list(SUBLIST beyond 0 5 beyond)
            list(APPEND beyond "and ${more} more")
        endif()
        if(beyond)
            list(JOIN beyond "\n    " beyond)
            string(CONCAT problem "rectangle-demo takes no input: it opens no file and reads no "
                "standard input beyond what the C++ runtime does for a program that only writes "
                "its four lines. But it also:\n    ${beyond}\n"
                "A locale (std::setlocale, std::locale(\"\")) opens the locale's files, and "
                "std::cin reads standard input.")
        endif()
    endif()
else()
    set(problem "no case is named '${CASE}'")
endif()
if(problem)
    message(FATAL_ERROR "${problem}")
endif()
