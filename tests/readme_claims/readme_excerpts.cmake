# cmake -D TOP=DIR [-D README=FILE] -P readme_excerpts.cmake
# Fails when a block of README.md or PATTERN.md, in the project DIR (or of README, a copy of the
# README, checked alone), that follows a
# line <!-- same as FILE --> does not show FILE as it is, line for line (the transcript that the
# tests expect, the code that they compile); when a block that follows <!-- excerpt of FILE --> is
# not a run of FILE's lines, where a line "// ..." marks lines left out; when the lines that an
# exercise must write are not the same in the README and in its test; or when the packages it tells
# a newcomer to install are not those of .ci/newcomer-packages.
cmake_minimum_required(VERSION 3.25)
set(top "${TOP}")

include("${TOP}/tests/support/take_line.cmake")

# README, where given, is checked in README.md's place: a seeded copy, to show the check refuses it.
if(DEFINED README)
    set(SEEDED ON)
else()
    set(README "${top}/README.md")
endif()
file(READ "${README}" readme)
set(number 0)
set(problems "")

# The packages that a newcomer installs, which .ci/newcomer-packages (Debian's) and
# .ci/newcomer-homebrew list for CI too.
foreach(list IN ITEMS "newcomer-packages:sudo apt install" "newcomer-homebrew:brew install")
    string(REPLACE ":" ";" list "${list}")
    list(GET list 0 file)
    list(GET list 1 command)
    file(STRINGS "${top}/.ci/${file}" packages LIMIT_COUNT 1)
    string(FIND "${readme}" "`${command} ${packages}`" found)
    if(found EQUAL -1)
        string(APPEND problems "README.md names other packages to install than .ci/${file} "
            "does: make it say `${command} ${packages}`\n")
    endif()
endforeach()
# Each page that quotes files: the README (or its seeded copy) and PATTERN.md, unless a copy is
# checked alone.
set(pages "${README}")
if(NOT DEFINED SEEDED)
    list(APPEND pages "${top}/PATTERN.md")
endif()
foreach(pagePath IN LISTS pages)
    get_filename_component(page "${pagePath}" NAME)
    if(pagePath STREQUAL README)
        set(page README.md)
    endif()
    file(READ "${pagePath}" readme)
    set(number 0)
    while(NOT readme STREQUAL "")
        take_line(readme line)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "^<!-- (same as|excerpt of) ([^ ]+) -->\n$")
            continue()
        endif()
        set(kind "${CMAKE_MATCH_1}")
        set(file "${CMAKE_MATCH_2}")
        set(marker ${number})
        file(READ "${top}/${file}" quoted)
        take_line(readme line)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "^```")
            string(APPEND problems "${page}:${marker}: no fenced block follows this line\n")
            continue()
        endif()
        set(shown 0)
        set(seek OFF)
        while(TRUE)
            take_line(readme line)
            math(EXPR number "${number} + 1")
            if(line STREQUAL "```\n" OR readme STREQUAL "")
                if(NOT quoted STREQUAL "" AND kind STREQUAL "same as")
                    string(APPEND problems "${page}:${number}: the block ends before ${file} "
                        "does: make the two the same\n")
                endif()
                break()
            endif()
            math(EXPR shown "${shown} + 1")
            if(kind STREQUAL "excerpt of")
                # A line that is only "// ..." marks lines of the file left out: the next line shown is
                # sought in the file from there, as the first one is.
                if(line MATCHES "^ *// \\.\\.\\.\n$")
                    set(seek ON)
                    continue()
                endif()
                set(expected "")
                set(skipped -1)
                if(shown EQUAL 1 OR seek)
                    while(NOT quoted STREQUAL "" AND NOT expected STREQUAL line)
                        take_line(quoted expected)
                        math(EXPR skipped "${skipped} + 1")
                    endwhile()
                else()
                    take_line(quoted expected)
                endif()
                if(seek AND skipped EQUAL 0 AND expected STREQUAL line)
                    string(APPEND problems "${page}:${number}: the line // ... above leaves "
                        "nothing of ${file} out: remove it\n")
                    break()
                endif()
                if(NOT expected STREQUAL line AND (shown EQUAL 1 OR seek))
                    string(APPEND problems "${page}:${number}: ${file} has no such line, after the "
                        "ones above it: make the excerpt show the file as it is\n")
                    break()
                elseif(NOT expected STREQUAL line)
                    string(APPEND problems "${page}:${number}: in ${file} the line above is followed "
                        "by another: an excerpt shows a run of the file's lines, and marks lines left "
                        "out with a line // ...\n")
                    break()
                endif()
                set(seek OFF)
                continue()
            endif()
            if(quoted STREQUAL "")
                string(APPEND problems "${page}:${number}: the block goes on after ${file} ends: "
                    "make the two the same\n")
                break()
            endif()
            take_line(quoted expected)
            if(NOT line STREQUAL expected)
                string(APPEND problems "${page}:${number}: this line differs from ${file}, line "
                    "${shown}: make the two the same\n")
                break()
            endif()
        endwhile()
    endwhile()
endforeach()
# The lines that each exercise must write, as the README gives them (`NAME: ...`) and as its test
# expects them ("NAME: ...\n"): the same, each way.
foreach(exercise IN ITEMS SquareAdapter:square_adapter
        LegacyRectangleDrawer:legacy_rectangle_drawer)
    string(REPLACE ":" ";" exercise "${exercise}")
    list(GET exercise 0 class)
    list(GET exercise 1 file)
    set(test "tests/exercise/${file}_test.cpp")
    file(READ "${top}/${test}" source)
    file(READ "${README}" text)
    string(REGEX REPLACE "\n *" " " text "${text}") # inline code goes on across a line break
    string(REGEX MATCHALL "`${class}: [^`]*`" told "${text}")
    string(REGEX MATCHALL "\"${class}: [^\"]*\\n\"" expected "${source}")
    list(TRANSFORM told REPLACE "^`(.*)`$" "\\1")
    list(TRANSFORM expected REPLACE "^\"(.*)\\\\n\"$" "\\1")
    if(NOT told)
        string(APPEND problems "README.md tells no line that ${class} writes, `${class}: ...`\n")
    endif()
    foreach(line IN LISTS told)
        if(NOT line IN_LIST expected)
            string(APPEND problems "README.md tells ${class} to write \"${line}\", which ${test} "
                "does not expect: make the two say the same\n")
        endif()
    endforeach()
    foreach(line IN LISTS expected)
        if(NOT line IN_LIST told)
            string(APPEND problems "${test} expects ${class} to write \"${line}\", which README.md "
                "does not tell: make the two say the same\n")
        endif()
    endforeach()
endforeach()

if(NOT problems STREQUAL "")
    message(NOTICE "${problems}")
    message(FATAL_ERROR "README.md does not show what it quotes, or names, as it stands: see "
        "above.")
endif()
message(STATUS "README.md shows each file it quotes as it is, and the packages to install")
