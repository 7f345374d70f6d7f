# transcript: it writes the expected transcript, nothing on standard error, status 0.
run(plain)
file(READ "${EXPECTED}" expected)
if(problem)
elseif(NOT plain_AS_EXPECTED AND plain_OUTPUT STREQUAL expected)
    string(CONCAT problem "rectangle-demo wrote the transcript, but its lines do not end as "
        "a text stream ends them here (CRLF on Windows, LF elsewhere).")
elseif(NOT plain_AS_EXPECTED)
    shown_lines("${expected}" expectedLines)
    shown_lines("${plain_OUTPUT}" writtenLines)
    string(CONCAT problem "rectangle-demo's transcript differs from the expected one.\n"
        "    Expected:\n${expectedLines}    Written:\n${writtenLines}"
        "The pattern's own tests passed, so the classes write their lines as they must: what "
        "differs comes from what app/main.cpp makes and draws. If you changed it on purpose "
        "(other values, say), make tests/end_to_end/expected_transcript.txt the lines written "
        "above; if not, put it back (git checkout -- app/main.cpp).")
elseif(NOT plain_ERROR STREQUAL "" OR NOT plain_STATUS EQUAL 0)
    quoted("${plain_ERROR}" shown)
    string(CONCAT problem "rectangle-demo wrote the transcript, but exited with status "
        "${plain_STATUS}, and wrote on standard error:\n    ${shown}")
endif()
