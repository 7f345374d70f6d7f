# full-output: with every write failing (/dev/full), it says so in one line and fails.
if(NOT EXISTS /dev/full)
    skip("needs /dev/full, on which every write fails, which this host lacks")
endif()
run(full OUTPUT /dev/full)
expect_reported_loss(full "On /dev/full, every write failed")
