#ifndef TESTS_END_TO_END_CANNOT_SET_UP_HPP
#define TESTS_END_TO_END_CANNOT_SET_UP_HPP

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

// Ends a launcher where this system cannot set its case up, a call that the case needs having
// failed (no pseudo-terminal where /dev/pts is missing, say): one line on standard error,
// "LAUNCHER: cannot set up: WHAT: ERROR", then EXIT_FAILURE. run_demo.cmake reads that line as
// the case Skipped for that reason, not as a failure of the program, which never ran as the case
// meant.
[[noreturn]] inline void cannotSetUp(const char* launcher, const std::string& what,
                                     const std::error_code& error) {
    const std::string message =
        std::string{launcher} + ": cannot set up: " + what + ": " + error.message() + "\n";
    std::fputs(message.c_str(), stderr);
    std::exit(EXIT_FAILURE);
}

#endif
