# draw-lines-lost: with room for the first two lines only, the same (POSIX).
if(NOT FILE_SIZE_LIMIT)
    skip("needs setrlimit(RLIMIT_FSIZE), a POSIX call, to limit the size of the file it "
        "writes")
endif()
run_with_room(limited 2)
string(CONCAT lost "Its output went to a file with room for the first two lines "
    "(${limited_ROOM} bytes) only: lines 3 and 4, the draw's, were lost")
expect_reported_loss(limited "${lost}")
