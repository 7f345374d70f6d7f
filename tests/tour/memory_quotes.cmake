# cmake -D BLOCK=NAME -D COMPILER=PATH -D TOP=DIR -D WORK=DIR -D VERDICT_FILE=FILE -D DEPFILE=FILE
#       -P memory_quotes.cmake
# Checks that the block of MEMORY.md after the line <!-- printed by: NAME --> is what COMPILER
# prints for NAME with the command that MEMORY.md gives above it, the addresses that change from
# run to run masked. The blocks are quoted from Debian 12's GCC 12 (gcc-*) and Clang 14 (clang-*)
# on x86-64 Linux; tests/tour/CMakeLists.txt registers a block's check only where the compiler is
# the one it quotes. WORK is a folder for the files that it writes. It is a step of the build: it keeps
# its verdict in VERDICT_FILE, for the block's test to tell (tell_verdict.cmake), and always
# succeeds; the compiler writes in DEPFILE the files that it read, so that the build tool checks
# again when one of them changes.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/TakeLine.cmake")

# Keeps the verdict, KIND PASS or FAIL, then its text, and ends the script: a macro, so that its
# return() does.
macro(verdict kind text)
    file(WRITE "${VERDICT_FILE}" "${kind}\n${text}")
    return()
endmacro()

if(BLOCK MATCHES "^gcc-")
    set(compilerName "GCC 12")
else()
    set(compilerName "Clang 14")
endif()

# The lines of OUTPUT, from a line that matches each START regular expression to the next that
# matches its END, as awk '/START/,/END/; ...' prints them, each range once, the addresses masked.
# The dumps are long: reading starts at the line where KEY first stands, and stops after the last
# range.
function(awk_ranges output key result)
    set(ranges ${ARGN})
    list(LENGTH ranges count)
    math(EXPR last "${count} - 1")
    math(EXPR left "${count} / 2")
    string(FIND "${output}" "${key}" at)
    if(at GREATER 0)
        string(SUBSTRING "${output}" 0 ${at} before)
        string(FIND "${before}" "\n" at REVERSE)
        math(EXPR at "${at} + 1")
        string(SUBSTRING "${output}" ${at} -1 output)
    endif()
    set(inside "")
    set(kept "")
    while(NOT output STREQUAL "" AND left GREATER 0)
        take_line(output outputLine)
        string(REGEX REPLACE "\n$" "" bare "${outputLine}")
        if(inside STREQUAL "")
            foreach(index RANGE 0 ${last} 2)
                list(GET ranges ${index} start)
                if(bare MATCHES "${start}")
                    math(EXPR inside "${index} + 1")
                    break()
                endif()
            endforeach()
        endif()
        if(NOT inside STREQUAL "")
            string(APPEND kept "${outputLine}")
            list(GET ranges ${inside} end)
            if(bare MATCHES "${end}")
                set(inside "")
                math(EXPR left "${left} - 1")
            endif()
        endif()
    endwhile()
    string(REGEX REPLACE "\\(0x0x[0-9a-f]+\\)" "(0x...)" kept "${kept}")
    set(${result} "${kept}" PARENT_SCOPE)
endfunction()

# What the compiler prints for NAME, as MEMORY.md's command for it keeps it.
function(printed name result)
    set(adapter "${TOP}/shapes/rectangle_adapter.cpp")
    set(objectForm "${WORK}/object_form.cpp")
    file(WRITE "${objectForm}" "#include \"tests/tour/object_form_adapter.hpp\"\n"
        "static_assert(sizeof(ObjectFormAdapter) > 0);\n")
    set(compile "${COMPILER}" -std=c++20 "-I${TOP}" -MD -MF "${DEPFILE}" -MT "${VERDICT_FILE}")
    set(noObject -c -o "${WORK}/unused.o")
    if(name STREQUAL "gcc-adapter")
        execute_process(COMMAND ${compile} ${noObject} -fdump-lang-class=stdout "${adapter}"
            OUTPUT_VARIABLE out RESULT_VARIABLE status)
        # Its two sections, the table and then the class, each a range of its own.
        awk_ranges("${out}" "shapes::RectangleAdapter\n" kept
            "^(Vtable for|Class) shapes::RectangleAdapter$" "^$"
            "^(Vtable for|Class) shapes::RectangleAdapter$" "^$")
    elseif(name STREQUAL "clang-adapter")
        execute_process(COMMAND ${compile} ${noObject} -Xclang -fdump-record-layouts
                -Xclang -fdump-vtable-layouts "${adapter}"
            OUTPUT_VARIABLE out RESULT_VARIABLE status)
        awk_ranges("${out}" "class shapes::RectangleAdapter\n" kept
            "^ +0 \\| class shapes::RectangleAdapter$" "nvalign"
            "^Vtable for .shapes::RectangleAdapter" "^$")
    elseif(name STREQUAL "gcc-draw-assembly")
        find_program(CXXFILT c++filt)
        if(NOT CXXFILT)
            set(${result} "c++filt, which demangles the names, is missing here" PARENT_SCOPE)
            return()
        endif()
        execute_process(COMMAND ${compile} -O2 -S -o - "${adapter}" COMMAND "${CXXFILT}"
            OUTPUT_VARIABLE out RESULT_VARIABLE status)
        string(REGEX REPLACE "[^\n]*\\.cfi_[^\n]*\n" "" out "${out}")
        awk_ranges("${out}" "shapes::RectangleAdapter::draw() const:\n" kept
            "^shapes::RectangleAdapter::draw\\(\\) const:$"
            "^\t\\.size\tshapes::RectangleAdapter::draw")
    elseif(name STREQUAL "gcc-object-form")
        execute_process(COMMAND ${compile} ${noObject} -fdump-lang-class=stdout "${objectForm}"
            OUTPUT_VARIABLE out RESULT_VARIABLE status)
        awk_ranges("${out}" "Class ObjectFormAdapter\n" kept "^Class ObjectFormAdapter$" "^$")
    elseif(name STREQUAL "clang-object-form")
        execute_process(COMMAND ${compile} -fsyntax-only -Xclang -fdump-record-layouts
                "${objectForm}"
            OUTPUT_VARIABLE out RESULT_VARIABLE status)
        awk_ranges("${out}" "class ObjectFormAdapter\n" kept
            "^ +0 \\| class ObjectFormAdapter$" "nvalign")
    else()
        set(status "no command is known for it")
    endif()
    if(NOT status EQUAL 0)
        set(kept "it could not be printed: ${status}")
    endif()
    string(REGEX REPLACE "\n+$" "\n" kept "${kept}")
    set(${result} "${kept}" PARENT_SCOPE)
endfunction()

file(READ "${TOP}/MEMORY.md" memory)
string(REGEX REPLACE "\\(0x0x[0-9a-f]+\\)" "(0x...)" memory "${memory}")
set(marker "<!-- printed by: ${BLOCK} -->\n")
string(FIND "${memory}" "${marker}" markerAt)
if(markerAt EQUAL -1)
    verdict(FAIL "MEMORY.md has no line <!-- printed by: ${BLOCK} -->")
endif()
string(SUBSTRING "${memory}" 0 ${markerAt} before)
string(REGEX MATCHALL "\n" lineEnds "${before}")
list(LENGTH lineEnds firstLine)
math(EXPR firstLine "${firstLine} + 3") # past the marker and the fence
string(SUBSTRING "${memory}" ${markerAt} -1 memory)
take_line(memory line) # the marker
take_line(memory line) # the fence
set(quoted "")
while(NOT memory STREQUAL "")
    take_line(memory line)
    if(line STREQUAL "```\n")
        break()
    endif()
    string(APPEND quoted "${line}")
endwhile()
printed(${BLOCK} now)

# The assembly is an excerpt: its lines must stand together in what draw's are now.
if(BLOCK STREQUAL "gcc-draw-assembly")
    string(FIND "${now}" "${quoted}" found)
    if(found EQUAL -1)
        # Up to its first jump, where the main path ends when draw's last call is a tail call;
        # each line indented by spaces, as a message keeps such lines as they are.
        set(mainPath "${now}")
        string(FIND "${now}" "\tjmp" jumpAt)
        if(jumpAt GREATER -1)
            string(SUBSTRING "${now}" ${jumpAt} -1 jump)
            string(FIND "${jump}" "\n" jumpEnd)
            math(EXPR mainPathLength "${jumpAt} + ${jumpEnd}")
            string(SUBSTRING "${now}" 0 ${mainPathLength} mainPath)
        endif()
        string(REPLACE "\n" "\n    " mainPath "    ${mainPath}")
        string(REPLACE "\t" "    " mainPath "${mainPath}")
        string(CONCAT why "MEMORY.md:${firstLine}: ${compilerName} no longer ends draw's main path "
            "with the lines quoted here. What it prints for draw now, to its first jump:\n"
            "${mainPath}")
        verdict(FAIL "${why}")
    endif()
    verdict(PASS "${compilerName} prints the lines that MEMORY.md:${firstLine} quotes of draw")
    return()
endif()
set(at ${firstLine})
while(NOT quoted STREQUAL "" OR NOT now STREQUAL "")
    take_line(quoted quotedLine)
    take_line(now nowLine)
    if(NOT quotedLine STREQUAL nowLine)
        string(STRIP "${quotedLine}" quotedLine)
        string(STRIP "${nowLine}" nowLine)
        string(CONCAT why "MEMORY.md:${at}: ${compilerName} prints this line of its dump otherwise "
            "now:\n"
            "    quoted:  \"${quotedLine}\"\n    printed: \"${nowLine}\"\n"
            "What the classes are in memory has changed, or the compiler says it otherwise: update "
            "the line, and the text around it, to what the command above the block prints.")
        verdict(FAIL "${why}")
    endif()
    math(EXPR at "${at} + 1")
endwhile()
verdict(PASS "${compilerName} prints the dump that MEMORY.md:${firstLine} quotes")
