# closed-output: with no standard output, it says so in one line and fails (POSIX host).
if(NOT CMAKE_HOST_UNIX)
    skip("needs a POSIX shell to close standard output, and null-output is this case on "
        "Windows")
endif()
run(closed COMMAND sh -c [[exec "$0" "$@" >&-]] ${program})
expect_reported_loss(closed "With no standard output, the whole transcript was lost")
