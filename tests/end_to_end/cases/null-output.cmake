# null-output: with a null standard output handle, it says so in one line and fails (Windows).
if(NOT WINDOWS_LAUNCH)
    skip("a Windows case, a program started without a standard output handle: "
        "closed-output is this case here")
endif()
run(lost COMMAND ${EMULATOR} "${WINDOWS_LAUNCH}" null-output "${PROGRAM}")
expect_reported_loss(lost "With a null standard output, the whole transcript was lost")
