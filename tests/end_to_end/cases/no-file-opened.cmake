# no-file-opened: it opens and reads no more than FLOOR, which only writes the transcript
#   (Linux, strace).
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
