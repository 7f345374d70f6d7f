# whole-line-writes: each write is one whole line, the transcript's lines in order (Linux).
include("${CMAKE_CURRENT_LIST_DIR}/read_one_write_at_a_time.cmake")
