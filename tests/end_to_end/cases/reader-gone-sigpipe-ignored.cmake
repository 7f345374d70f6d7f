# reader-gone-sigpipe-ignored: with a pipe whose reader has gone, and SIGPIPE ignored, as some shells
#   and supervisors start their children, it keeps that disposition, so each write fails: it says so
#   in one line and fails (POSIX).
if(NOT READER_GONE)
    skip("needs a POSIX pipe whose reader has gone, and SIGPIPE, which reader-gone-posix sets")
endif()
run(lost COMMAND ${EMULATOR} "${READER_GONE}" --sigpipe-ignored "${PROGRAM}" DEATH SIGPIPE)
if(lost_STATUS STREQUAL "SIGPIPE")
    string(CONCAT problem "Started with SIGPIPE ignored, its reader gone, rectangle-demo was ended "
        "by SIGPIPE, without a word: it set SIGPIPE back to its default. It keeps the disposition "
        "that it was started with, so that its failed writes are reported.")
endif()
expect_reported_loss(lost "Its reader gone, and SIGPIPE ignored as it was started, the whole "
    "transcript was lost")
