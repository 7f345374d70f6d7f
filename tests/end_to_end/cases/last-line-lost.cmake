# last-line-lost: with room for the first three lines only, the same (POSIX): the last line alone
#   is lost at its own flush, which sets the stream's badbit and nothing else.
if(NOT FILE_SIZE_LIMIT)
    skip("needs setrlimit(RLIMIT_FSIZE), a POSIX call, to limit the size of the file it "
        "writes")
endif()
run_with_room(limited 3)
string(CONCAT lost "Its output went to a file with room for the first three lines "
    "(${limited_ROOM} bytes) only: line 4, oldDraw's, was lost")
expect_reported_loss(limited "${lost}")
