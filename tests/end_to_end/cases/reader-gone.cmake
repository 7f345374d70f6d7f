# reader-gone: with a pipe whose reader has gone before it starts: on Windows, it says so in one
#   line and fails; on POSIX systems, SIGPIPE at its default ends it at its first write, and it
#   writes nothing on standard error, as a pipeline expects of it.
if(WINDOWS_LAUNCH)
    run(lost COMMAND ${EMULATOR} "${WINDOWS_LAUNCH}" reader-gone "${PROGRAM}")
    expect_reported_loss(lost "Its reader gone, the whole transcript was lost")
    return()
elseif(NOT READER_GONE)
    skip("needs a POSIX pipe whose reader has gone, which reader-gone-posix makes")
endif()
run(lost COMMAND ${EMULATOR} "${READER_GONE}" "${PROGRAM}" DEATH SIGPIPE)
if(NOT problem AND (NOT lost_STATUS STREQUAL "SIGPIPE" OR NOT lost_ERROR STREQUAL ""))
    quoted("${lost_ERROR}" shown)
    if(lost_STATUS STREQUAL "SIGPIPE")
        set(ended "it was ended by SIGPIPE")
    else()
        set(ended "it exited with status ${lost_STATUS}")
    endif()
    string(CONCAT problem "Its standard output a pipe whose reader has gone, and SIGPIPE at its "
        "default, rectangle-demo's first write must end it by SIGPIPE, with nothing on standard "
        "error, as a pipeline (rectangle-demo | head -1) expects. But ${ended}, and wrote on "
        "standard error:\n    ${shown}\n"
        "A program that ignores SIGPIPE, or catches it, goes on writing to no one.")
endif()
