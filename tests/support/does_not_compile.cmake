# cmake -D TARGET=NAME (-D OBJECT=FILE | -D BUILD_DIR=DIR -D CONFIG=CONFIG)
#       (-D ITEM=NAME -D README=FILE -D COMPILER=ID-MAJOR -D QUOTED=ID-MAJOR,... |
#        (-D EXPECT=REGEX | -D QUOTED_IN=FILE -D AFTER=TEXT) -D REASON=TEXT [-D COMPILES=ON])
#       -P does_not_compile.cmake
# Checks that the sources of TARGET do not compile. With OBJECT, the build compiled them, and its
# launcher (record_compile.cmake) kept what the compiler said in OBJECT.compiled; elsewhere (Visual
# Studio's generator, MSVC) this builds TARGET itself, in BUILD_DIR, on every run. Then either:
# - ITEM: they are the code of the README's item that ends with the line
#   "<!-- does not compile: NAME -->". Where the compiler is one whose words the README quotes
#   (QUOTED), what it says must hold the words that the item quotes after "GCC: " or "Clang: ";
#   with any other, words that differ only skip the check;
# - EXPECT: what the compiler says must match EXPECT; where they compile, REASON says what is wrong.
#   With COMPILES, the other way round: they must compile, saying what matches EXPECT (a warning
#   that stays a warning; anything, where EXPECT is empty), and REASON says what is wrong where
#   they do not.
cmake_minimum_required(VERSION 3.25)

if(OBJECT)
    if(NOT EXISTS "${OBJECT}.compiled")
        string(CONCAT why "Not compiled yet: the build compiles it, then this test reads what the "
            "compiler said, in ${OBJECT}.compiled")
        message(FATAL_ERROR "${why}")
    endif()
    file(READ "${OBJECT}.compiled" said)
    string(REGEX MATCH "^[^\n]*" built "${said}")
    string(FIND "${said}" "\n" statusEnd) # the status is the first line, what it said the rest
    math(EXPR statusEnd "${statusEnd} + 1")
    string(SUBSTRING "${said}" ${statusEnd} -1 said)
else()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C LANG=C
                "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --config "${CONFIG}" --target "${TARGET}"
        OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE built)
endif()
# QUOTED_IN and AFTER: the words expected are those that the document QUOTED_IN quotes as inline
# code right after the text AFTER, read when this runs (inline code goes on across a line break as
# one blank).
if(DEFINED QUOTED_IN)
    file(READ "${QUOTED_IN}" document)
    string(REGEX REPLACE "\n *" " " document "${document}")
    string(FIND "${document}" "${AFTER}" at)
    if(at GREATER -1)
        string(LENGTH "${AFTER}" length)
        math(EXPR at "${at} + ${length}")
        string(SUBSTRING "${document}" ${at} -1 words)
    endif()
    if(at EQUAL -1 OR NOT words MATCHES "^ *`")
        message(FATAL_ERROR "${QUOTED_IN} quotes nothing after \"${AFTER}\"")
    endif()
    string(REGEX REPLACE "^ *`" "" words "${words}")
    string(FIND "${words}" "`" end)
    string(SUBSTRING "${words}" 0 ${end} words)
    string(REGEX REPLACE "[][.+*?^$()|\\\\]" "\\\\\\0" EXPECT "${words}")
endif()
if(DEFINED EXPECT)
    set(reason "")
    if(NOT EXPECT STREQUAL "")
        string(REGEX MATCH "[^\n]*(${EXPECT})[^\n]*" reason "${said}")
    endif()
    # The start of what the compiler said, indented, so that the verdict shows its lines as they are.
    string(SUBSTRING "${said}" 0 600 shown)
    string(STRIP "${shown}" shown)
    string(REPLACE "\n" "\n    " shown "    ${shown}")
    if(COMPILES)
        if(NOT built EQUAL 0)
            message(FATAL_ERROR "${REASON}\n${shown}")
        elseif(NOT EXPECT STREQUAL "" AND reason STREQUAL "")
            message(FATAL_ERROR "It compiled, but without the warning expected (${EXPECT}):\n${shown}")
        endif()
        if(EXPECT STREQUAL "")
            message(STATUS "It compiles")
        else()
            message(STATUS "It compiles, with its warning: ${reason}")
        endif()
        return()
    endif()
    if(built EQUAL 0)
        message(FATAL_ERROR "${REASON}")
    elseif(reason STREQUAL "")
        message(FATAL_ERROR "It did not compile, but not for the reason expected (${EXPECT}):\n${shown}")
    endif()
    message(STATUS "It does not compile: ${reason}")
    return()
endif()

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

readme_line("${marker}" markerLine)
if(built EQUAL 0)
    message(FATAL_ERROR "README.md:${markerLine}: this item says its code does not compile, and "
        "it compiled. Its code uses shapes/ as it stands: if you changed shapes/ or app/, it is "
        "what your change lets through, and git checkout -- FILE puts it back; if not, the item "
        "is wrong.")
endif()

string(REGEX MATCH "^[A-Za-z]+" compilerId "${COMPILER}")
if(compilerId STREQUAL "GNU")
    set(label "GCC: `")
elseif(compilerId STREQUAL "Clang")
    set(label "Clang: `")
else()
    string(CONCAT passed "It does not compile, as README.md:${markerLine} says, which quotes no "
        "words of ${COMPILER}.")
    message(STATUS "${passed}")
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
string(STRIP "${errors}" errors)
string(REPLACE "\n" "\n    " errors "    ${errors}")
string(REPLACE "," ";" quoted "${QUOTED}")
set(why "${COMPILER} does not say what the README quotes,\n  ${words}\nbut:\n${errors}")
if(COMPILER IN_LIST quoted)
    readme_line("${label}" wordsLine)
    message(FATAL_ERROR "README.md:${wordsLine}: ${why}\nIf you changed shapes/ or app/, the "
        "item's code is now refused for another reason: git checkout -- FILE puts your change "
        "back. If not, update that line to the words above.")
endif()
message(STATUS "[  SKIPPED ] README.md quotes the words of other versions: ${why}")
return()
