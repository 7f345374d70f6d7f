# The program's writes, read one at a time from a Linux socket that keeps each apart: no write holds
# more than one line, and, for whole-line-writes, each is one whole line. Included by the cases
# each-line-flushed and whole-line-writes.
if(NOT WRITE_PER_READ)
    skip("needs a Linux SOCK_SEQPACKET socket, which keeps one write apart from the next")
endif()
run(reads COMMAND ${EMULATOR} "${WRITE_PER_READ}" "${PROGRAM}")
unframe("${reads_OUTPUT}" read)
set(written 0)
foreach(number RANGE 1 ${read_COUNT})
    if(problem OR read_COUNT EQUAL 0) # RANGE 1 0 counts down
        break()
    endif()
    set(piece "${read_${number}}")
    quoted("${piece}" shown)
    string(REGEX MATCHALL "\n" ends "${piece}")
    list(LENGTH ends lines)
    math(EXPR written "${written} + ${lines}")
    if(lines GREATER 1)
        string(CONCAT problem "Each line is flushed when it ends, so that it reaches its "
            "reader before the next one starts; but write ${number} held ${lines} lines:\n"
            "    ${shown}\n"
            "The first of them was not flushed: '\\n' ends a line, std::endl ends it and "
            "flushes it.")
    elseif(CASE STREQUAL "whole-line-writes" AND NOT piece MATCHES "\n$")
        string(CONCAT problem "Each line reaches its reader whole, in one write; but write "
            "${number} was only the start of a line:\n"
            "    ${shown}\n"
            "A line is flushed once, at its end, by std::endl: a std::flush before that "
            "sends the line's start on its own, and the line reaches its reader in two "
            "writes.")
    endif()
endforeach()
# What the lines say is the transcript case's to judge; here, that they all came.
file(READ "${EXPECTED}" expected)
string(REGEX MATCHALL "\n" ends "${expected}")
list(LENGTH ends expectedLines)
if(problem)
elseif(NOT written EQUAL expectedLines OR NOT reads_STATUS EQUAL 0)
    string(CONCAT problem "Read one write at a time, rectangle-demo wrote ${written} lines, "
        "where the transcript has ${expectedLines}, and exited with status ${reads_STATUS}.")
endif()
