# terminal-output: on a terminal it writes the transcript and nothing else, byte for byte, as on a
#   pipe or in a file (POSIX: a pseudo-terminal).
if(NOT TERMINAL)
    skip("needs a POSIX pseudo-terminal, which terminal-posix opens")
endif()
run(shown COMMAND ${EMULATOR} "${TERMINAL}" "${PROGRAM}")
run(plain)
if(problem OR (shown_AS_EXPECTED AND shown_STATUS EQUAL 0))
elseif(shown_OUTPUT STREQUAL plain_OUTPUT AND shown_STATUS EQUAL plain_STATUS)
    # Wrong everywhere, not only here: the transcript case shows how.
    string(CONCAT problem "On a terminal rectangle-demo does what it does with a file, as it "
        "must; but that is wrong everywhere, as the test rectangle-demo.transcript shows.")
else()
    file(READ "${EXPECTED}" expected)
    shown_lines("${expected}" expectedLines)
    shown_lines("${shown_OUTPUT}" writtenLines)
    string(CONCAT problem "On a terminal, rectangle-demo must write what it writes elsewhere, the "
        "transcript alone, and exit with status 0. It exited with status ${shown_STATUS}.\n"
        "    Expected:\n${expectedLines}    Written:\n${writtenLines}"
        "Nothing of the program's depends on where its output goes: no colour, no other line.")
endif()
