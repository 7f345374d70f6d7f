# Programs made at configure time from the expected transcript, so that they write what
# rectangle-demo must, however that changes.

# rectangle_demo_transcript_lines(RESULT): the transcript's lines, without their line ends, each
# escaped for a C string literal, in the list RESULT. Configure runs again when the file changes.
function(rectangle_demo_transcript_lines result)
    set(transcript "${PROJECT_SOURCE_DIR}/tests/program_output/expected_transcript.txt")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${transcript}")
    file(STRINGS "${transcript}" lines)
    list(TRANSFORM lines REPLACE [[\\]] [[\\\\]])
    list(TRANSFORM lines REPLACE [["]] [[\\"]])
    set(${result} "${lines}" PARENT_SCOPE)
endfunction()

# rectangle_demo_add_cxx_floor(TARGET): a program, TARGET, that writes the transcript and does
# nothing more: each line with std::cout's inserters for text and for int, ended by std::endl, as
# rectangle-demo writes it, and no classes. Linked exactly as rectangle-demo is, it costs what the
# C++ runtime and the toolchain cost, and opens and reads what they do: what rectangle-demo does
# beyond it is its own.
function(rectangle_demo_add_cxx_floor target)
    rectangle_demo_transcript_lines(transcriptLines)
    set(lines "")
    foreach(line IN LISTS transcriptLines)
        # Runs of digits are written as ints (a program that writes whole lines is about 6%
        # cheaper than any that formats numbers); a 0, or one that leads, stays in the text around
        # it, so that no literal is read as octal.
        string(REGEX MATCHALL "[1-9][0-9]*|[^1-9]+" pieces "${line}")
        string(APPEND lines "    std::cout")
        foreach(piece IN LISTS pieces)
            if(piece MATCHES "^[1-9][0-9]*$")
                string(APPEND lines " << ${piece}")
            else()
                string(APPEND lines " << \"${piece}\"")
            endif()
        endforeach()
        string(APPEND lines " << std::endl;\n")
    endforeach()
    file(CONFIGURE OUTPUT ${target}.cpp @ONLY CONTENT [[
#include <iostream>

int main() {
@lines@}
]])
    add_executable(${target} "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
    rectangle_demo_program(${target})
    # Made, not written: its numbers are the transcript's, which no lint should judge.
    set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "")
endfunction()
