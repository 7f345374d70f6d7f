# terminal-output: on a terminal it writes the transcript and nothing else, byte for byte, as on a
#   pipe or in a file (POSIX: a pseudo-terminal).
if(NOT TERMINAL)
    skip("needs a POSIX pseudo-terminal, which terminal-posix opens")
endif()
run(shown COMMAND ${EMULATOR} "${TERMINAL}" "${PROGRAM}")
if(NOT problem AND (NOT shown_AS_EXPECTED OR NOT shown_STATUS EQUAL 0))
    file(READ "${EXPECTED}" expected)
    shown_lines("${expected}" expectedLines)
    shown_lines("${shown_OUTPUT}" writtenLines)
    string(CONCAT problem "On a terminal, rectangle-demo must write what it writes elsewhere, the "
        "transcript alone, and exit with status 0. It exited with status ${shown_STATUS}.\n"
        "    Expected:\n${expectedLines}    Written:\n${writtenLines}"
        "Nothing of the program's depends on where its output goes: no colour, no other line.")
endif()
