# cmake -P record_compile.cmake -- COMPILER ARGUMENT...
# The compiler launcher of the README's sources that must not compile. It runs the compile that the
# build tool hands it, with the target's own flags and depfile, in the C locale, so that GCC's
# quotes are plain; keeps how it ended and what the compiler said beside the object file, in
# OBJECT.compiled; and succeeds, leaving an object file newer than every input, whether the compile
# made one or not. So the build goes on, the build tool runs it again only when the source, a file
# that it includes or this script changes, and the test judges what it kept
# (does_not_compile.cmake).
cmake_minimum_required(VERSION 3.25)
set(command "")
set(object "")
set(inCommand OFF)
set(isObject OFF)
math(EXPR lastArgument "${CMAKE_ARGC} - 1")
foreach(index RANGE ${lastArgument})
    set(argument "${CMAKE_ARGV${index}}")
    if(isObject)
        set(object "${argument}")
        set(isObject OFF)
    endif()
    if(inCommand)
        list(APPEND command "${argument}")
        if(argument STREQUAL "-o")
            set(isObject ON)
        endif()
    elseif(argument STREQUAL "--")
        set(inCommand ON)
    endif()
endforeach()
if(object STREQUAL "")
    message(FATAL_ERROR "record_compile.cmake: the compile command names no -o FILE: ${command}")
endif()
set(ENV{LC_ALL} C)
execute_process(COMMAND ${command} OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
file(WRITE "${object}.compiled" "${status}\n${said}")
# A refused compile leaves the object of an earlier one as it was, older than the header that was
# just changed: touched, it is up to date, and the next build has no work to do.
file(TOUCH "${object}")
