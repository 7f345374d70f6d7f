# fail(TEXT...): a check's verdict, failed, and why, in the pieces given. Its first line starts
# "Failed: ", on which CTest fails the test (failedVerdict, the tests' FAIL_REGULAR_EXPRESSION):
# the check has judged, and nothing of CMake's went wrong, so this is not message(FATAL_ERROR) and
# its "CMake Error at". Each paragraph is wrapped at 80 columns, as CMake wraps its own messages; a
# line that starts with a blank (a quoted line of output, say) stays as it is.
include("${CMAKE_CURRENT_LIST_DIR}/take_line.cmake")
set(failedVerdict "Failed: ")

# wrapped_pattern(VAR REGEX): REGEX with each blank matching a blank or a line broken there, as
# fail() and CMake's own messages break it (a line end and an indent). Where a line breaks depends
# on what comes before it, a path of the machine's, say, so a test's pattern must not.
function(wrapped_pattern variable regex)
    string(REPLACE " " "[ \n]+" regex "${regex}")
    set(${variable} "${regex}" PARENT_SCOPE)
endfunction()

function(fail)
    set(unread "${failedVerdict}")
    math(EXPR last "${ARGC} - 1")
    foreach(piece RANGE ${last}) # ARGV0, ARGV1...: each keeps its semicolons, as ARGV would not
        string(APPEND unread "${ARGV${piece}}")
    endforeach()
    string(ASCII 31 semicolon) # a list would split the words at each semicolon
    string(REPLACE ";" "${semicolon}" unread "${unread}")
    set(report "")
    set(indent "")
    while(NOT unread STREQUAL "")
        take_line(unread line)
        string(REGEX REPLACE "\n$" "" line "${line}")
        if(line MATCHES "^ " OR line STREQUAL "")
            string(APPEND report "${indent}${line}\n")
        else()
            string(REGEX MATCHALL "[^ ]+" words "${line}")
            set(row "")
            foreach(word IN LISTS words)
                string(LENGTH "${indent}${row} ${word}" width)
                if(NOT row STREQUAL "" AND width GREATER 79)
                    string(APPEND report "${indent}${row}\n")
                    set(row "")
                    set(indent "  ")
                endif()
                if(row STREQUAL "")
                    set(row "${word}")
                else()
                    string(APPEND row " ${word}")
                endif()
            endforeach()
            string(APPEND report "${indent}${row}\n")
        endif()
        set(indent "  ")
    endwhile()
    string(REPLACE "${semicolon}" ";" report "${report}")
    string(REGEX REPLACE "\n$" "" report "${report}") # message() ends the line
    message(NOTICE "${report}")
endfunction()

# verdict(PASS|FAIL|SKIP TEXT): a check's verdict, told. FAIL (fail()) and SKIP end the script; PASS
# says what passed, and the script goes on to what it checks next. A macro, so that its return()
# ends the script that calls it.
macro(verdict kind text)
    if("${kind}" STREQUAL "FAIL")
        fail("${text}")
        return()
    elseif("${kind}" STREQUAL "SKIP")
        message(STATUS "Skipped: ${text}")
        return()
    endif()
    message(STATUS "${text}")
endmacro()
