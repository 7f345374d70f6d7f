# cmake -D ITEM=NAME -D README=FILE -D BUILD_DIR=DIR -D CONFIG=CONFIG -D COMPILER=ID-MAJOR
#       -D QUOTED=ID-MAJOR,... -P does_not_compile.cmake
# Checks one item of the README's tour that does not compile: the item that ends with the line
# "<!-- does not compile: NAME -->". It builds the target tour-NAME, which must fail. Where the
# compiler is one whose words the README quotes (QUOTED), what it says must hold the words that the
# item quotes after "GCC: " or "Clang: "; with any other, words that differ only skip the check.
# The target is built by the build tool, as every compiler of every generator can be started so.
cmake_minimum_required(VERSION 3.25)
file(READ "${README}" readme)
set(marker "<!-- does not compile: ${ITEM} -->")
string(FIND "${readme}" "${marker}" markerAt)
if(markerAt EQUAL -1)
    message(FATAL_ERROR "README.md has no line ${marker}")
endif()
string(SUBSTRING "${readme}" 0 ${markerAt} before)
string(FIND "${before}" "\n- " itemAt REVERSE)
math(EXPR itemAt "${itemAt} + 1")
string(SUBSTRING "${before}" ${itemAt} -1 item)
# Inline code goes on across a line break as one blank, as the README shows it.
string(REGEX REPLACE "\n *" " " item "${item}")

# The line of the README where TEXT starts within the item, counted from 1.
function(readme_line text result)
    string(FIND "${before}" "${text}" at REVERSE)
    if(at EQUAL -1) # broken across lines: the item's end, then
        string(LENGTH "${before}" at)
    endif()
    string(SUBSTRING "${before}" 0 ${at} upTo)
    string(REGEX MATCHALL "\n" breaks "${upTo}")
    list(LENGTH breaks count)
    math(EXPR line "${count} + 1")
    set(${result} ${line} PARENT_SCOPE)
endfunction()

execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C LANG=C
            "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --config "${CONFIG}" --target "tour-${ITEM}"
    OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE built)
readme_line("${marker}" markerLine)
if(built EQUAL 0)
    message(FATAL_ERROR "README.md:${markerLine}: this item says that its code does not compile, "
        "but it compiled.")
endif()

string(REGEX MATCH "^[A-Za-z]+" compilerId "${COMPILER}")
if(compilerId STREQUAL "GNU")
    set(label "GCC: `")
elseif(compilerId STREQUAL "Clang")
    set(label "Clang: `")
else()
    message(STATUS "It does not compile, as README.md:${markerLine} says; the README quotes no "
        "words of ${COMPILER}.")
    return()
endif()
string(FIND "${item}" "${label}" labelAt)
if(labelAt EQUAL -1)
    message(FATAL_ERROR "README.md:${markerLine}: this item quotes no words after ${label}")
endif()
string(LENGTH "${label}" labelLength)
math(EXPR wordsAt "${labelAt} + ${labelLength}")
string(SUBSTRING "${item}" ${wordsAt} -1 words)
string(FIND "${words}" "`" wordsEnd)
string(SUBSTRING "${words}" 0 ${wordsEnd} words)

# GCC's words are quoted as a UTF-8 terminal shows them, and read here in the C locale, which
# writes ' for each of its quotes.
string(REPLACE "‘" "'" words "${words}")
string(REPLACE "’" "'" words "${words}")
string(FIND "${said}" "${words}" found)
if(NOT found EQUAL -1)
    message(STATUS "It does not compile, and ${COMPILER} says what README.md:${markerLine} quotes.")
    return()
endif()
string(SUBSTRING "${said}" 0 800 errors)
string(REPLACE "," ";" quoted "${QUOTED}")
set(why "${COMPILER} does not say what the README quotes,\n  ${words}\nbut:\n${errors}")
if(COMPILER IN_LIST quoted)
    readme_line("${label}" wordsLine)
    message(FATAL_ERROR "README.md:${wordsLine}: ${why}\nUpdate that line to the words above.")
endif()
message(STATUS "Skipped: README.md quotes the words of other versions; ${why}")
