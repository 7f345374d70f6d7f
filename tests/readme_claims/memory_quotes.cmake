# cmake -D MODE=print|judge -D BLOCK=NAME -D TOP=DIR -D PRINTED=FILE [-D MEMORY=FILE]
#       -P memory_quotes.cmake
# Checks that the block of MEMORY.md after the line <!-- printed by: NAME --> is what its command
# prints: the last command before it, an indented block of commands or an inline one, run as it
# is written, with sh, from the top of the project, TOP. Of an indented block it runs the lines
# that call the block's compiler (g++ for gcc-*, clang++ for clang-*) and those that call neither,
# in order. In two steps, so that the verdict is always about MEMORY.md as it stands:
# - print, a step of the build, which the build tool runs again when MEMORY.md, the compiler or a
#   file that the command reads changes: runs the command, and keeps it, how it ended and what it
#   printed in PRINTED, a CMake script;
# - judge, the block's test: reads MEMORY.md again, and compares the block with what was printed.
#   A command that is not the one that the build ran fails, saying to build first.
# The addresses that change from run to run are masked. A block of a whole dump must be what the
# command prints; an excerpt (a block named *-assembly) must stand in it, lines together, once the
# .cfi_ notes for debuggers are taken out, as MEMORY.md says.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../support/take_line.cmake")

# The compiler that the block quotes, and a pattern for a command that calls it ("clang++ " ends
# with "g++ ").
if(BLOCK MATCHES "^gcc-")
    set(compiler "g++")
    set(callsCompiler "(^|[^a-z+])g\\+\\+ ")
    set(callsOther "clang\\+\\+ ")
else()
    set(compiler "clang++")
    set(callsCompiler "clang\\+\\+ ")
    set(callsOther "(^|[^a-z+])g\\+\\+ ")
endif()

# MEMORY, where given, is judged in MEMORY.md's place: a seeded copy, to show the check refuses it.
if(NOT DEFINED MEMORY)
    set(MEMORY "${TOP}/MEMORY.md")
endif()
file(READ "${MEMORY}" memory)
set(marker "<!-- printed by: ${BLOCK} -->\n")
string(FIND "${memory}" "${marker}" markerAt)
if(markerAt EQUAL -1)
    # The build's step fails nothing: what it cannot read, the test reads again and tells.
    if(MODE STREQUAL "print")
        file(WRITE "${PRINTED}" "")
        return()
    endif()
    message(FATAL_ERROR "MEMORY.md has no line <!-- printed by: ${BLOCK} -->")
endif()
string(SUBSTRING "${memory}" 0 ${markerAt} before)
string(REGEX MATCHALL "\n" lineEnds "${before}")
list(LENGTH lineEnds firstLine)
math(EXPR firstLine "${firstLine} + 3") # past the marker and the fence
string(SUBSTRING "${memory}" ${markerAt} -1 rest)
take_line(rest line) # the marker
take_line(rest line) # the fence
set(quoted "")
while(NOT rest STREQUAL "")
    take_line(rest line)
    if(line STREQUAL "```\n")
        break()
    endif()
    string(APPEND quoted "${line}")
endwhile()

# The command: the last indented block before the block, unless an inline command that calls the
# compiler comes after it. Read line by line, not as a list: the commands hold semicolons.
set(lines "${before}")
set(offset 0)
set(block "")
set(lastBlock "")
set(lastBlockAt -1)
set(previous "\n")
while(NOT lines STREQUAL "")
    take_line(lines line)
    if(line MATCHES "^    " AND (NOT block STREQUAL "" OR previous STREQUAL "\n"))
        if(block STREQUAL "")
            set(blockAt ${offset})
        endif()
        string(APPEND block "${line}")
    elseif(NOT block STREQUAL "")
        set(lastBlock "${block}")
        set(lastBlockAt ${blockAt})
        set(block "")
    endif()
    set(previous "${line}")
    string(LENGTH "${line}" length)
    math(EXPR offset "${offset} + ${length}")
endwhile()
string(FIND "${before}" "`${compiler} " inlineAt REVERSE)
set(script "")
if(inlineAt GREATER lastBlockAt)
    math(EXPR inlineAt "${inlineAt} + 1")
    string(SUBSTRING "${before}" ${inlineAt} -1 inline)
    string(FIND "${inline}" "`" inlineEnd)
    string(SUBSTRING "${inline}" 0 ${inlineEnd} script)
    string(REGEX REPLACE "\n *" " " script "${script}")
else()
    # One command a line at four blanks, with the lines at eight that go on with it; those that
    # call the other compiler are left out.
    set(command "")
    string(APPEND lastBlock "    \n") # a last line, to end the last command
    while(NOT lastBlock STREQUAL "")
        take_line(lastBlock line)
        if(NOT line MATCHES "^        " AND NOT command STREQUAL "")
            if(command MATCHES "${callsCompiler}" OR NOT command MATCHES "${callsOther}")
                string(APPEND script "${command}")
            endif()
            set(command "")
        endif()
        string(APPEND command "${line}")
    endwhile()
endif()
string(STRIP "${script}" script)
# Bracketed so that the script reads back whatever the command printed.
set(open "[=======[")
set(close "]=======]")
if(MODE STREQUAL "print")
    execute_process(COMMAND sh -c "${script}" WORKING_DIRECTORY "${TOP}" TIMEOUT 60
        OUTPUT_VARIABLE printed ERROR_VARIABLE error RESULT_VARIABLE status)
    string(SUBSTRING "${error}" 0 600 error)
    file(WRITE "${PRINTED}" "set(ranScript ${open}${script}${close})\n"
        "set(ranStatus ${open}${status}${close})\nset(ranError ${open}${error}${close})\n"
        "set(printed ${open}${printed}${close})\n")
    return()
endif()
if(NOT EXISTS "${PRINTED}")
    string(CONCAT why "Not run yet: the build runs the command above MEMORY.md:${firstLine}, then "
        "this test compares what it printed with the block")
    message(FATAL_ERROR "${why}")
endif()
include("${PRINTED}")
if(NOT ranScript STREQUAL script)
    string(CONCAT why "MEMORY.md:${firstLine}: the command above this block is not the one that "
        "the build ran: build (cmake --build), then test again")
    message(FATAL_ERROR "${why}")
endif()
if(NOT ranStatus EQUAL 0 OR printed STREQUAL "")
    string(CONCAT why "MEMORY.md:${firstLine}: the command above this block printed nothing to "
        "compare (status ${ranStatus}):\n${ranError}")
    message(FATAL_ERROR "${why}")
endif()
foreach(text IN ITEMS quoted printed)
    string(REGEX REPLACE "\\(0x0x[0-9a-f]+\\)" "(0x...)" ${text} "${${text}}")
    string(REGEX REPLACE "\n+$" "\n" ${text} "${${text}}")
endforeach()
set(update "If the change was meant, update the quote to what the command prints.")

if(BLOCK MATCHES "-assembly$")
    string(REGEX REPLACE "[^\n]*\\.cfi_[^\n]*\n" "" printed "${printed}")
    # The quote's first lines, one more each time, until they no longer stand together.
    set(lines "${quoted}")
    set(prefix "")
    set(at ${firstLine})
    while(NOT lines STREQUAL "")
        take_line(lines line)
        string(FIND "${printed}" "${prefix}${line}" found)
        if(found EQUAL -1)
            string(STRIP "${line}" line)
            string(CONCAT why "MEMORY.md:${at}: this line of the excerpt no longer follows the "
                "ones above it in what the command prints:\n    \"${line}\"\n${update}")
            message(FATAL_ERROR "${why}")
        endif()
        string(APPEND prefix "${line}")
        math(EXPR at "${at} + 1")
    endwhile()
    string(CONCAT why "The lines that MEMORY.md:${firstLine} quotes stand together in what its "
        "command prints")
    message(STATUS "${why}")
    return()
endif()
set(at ${firstLine})
while(NOT quoted STREQUAL "" OR NOT printed STREQUAL "")
    take_line(quoted quotedLine)
    take_line(printed printedLine)
    if(NOT quotedLine STREQUAL printedLine)
        string(STRIP "${quotedLine}" quotedLine)
        string(STRIP "${printedLine}" printedLine)
        string(CONCAT why "MEMORY.md:${at}: the command above this block prints this line "
            "otherwise:\n    quoted:  \"${quotedLine}\"\n"
            "    printed: \"${printedLine}\"\n${update}")
        message(FATAL_ERROR "${why}")
    endif()
    math(EXPR at "${at} + 1")
endwhile()
message(STATUS "The command above MEMORY.md:${firstLine} prints what the block quotes")
