# stdin-never-read: with a standard input that stays open, it ends all the same (POSIX host).
if(NOT CMAKE_HOST_UNIX)
    skip("needs a POSIX shell and mkfifo, to give it a standard input that stays open")
endif()
# The writer, a sleep that outlives the run and writes nothing, holds the pipe open; the
# shell says which process it is, and becomes the program.
set(fifo "${work}/fifo")
set(writer "${work}/writer")
math(EXPR writerSeconds "${SECONDS} * 2")
string(CONCAT stopped "its standard input was a pipe that stays open and empty, from which it "
    "reads nothing: does it wait for a key or a line before it ends (std::cin.get(), say), "
    "or loop or recurse without end?")
run(waiting COMMAND sh -c [[mkfifo "$0" && { sleep "$1" >"$0" & echo $! >"$2"; } &&
    shift 2 && exec "$@" <"$0"]] "${fifo}" ${writerSeconds} "${writer}" ${program})
if(EXISTS "${writer}")
    file(STRINGS "${writer}" writerPid)
    # The shell's own kill: a minimal system has no kill program (Debian's is in procps).
    execute_process(COMMAND sh -c [[kill "$0"]] ${writerPid} ERROR_QUIET)
endif()
run(plain)
expect_same_run(plain waiting "A standard input that stays open")
