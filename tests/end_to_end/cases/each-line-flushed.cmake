# each-line-flushed: no write holds more than one line (Linux: a socket keeps writes apart).
include("${CMAKE_CURRENT_LIST_DIR}/read_one_write_at_a_time.cmake")
