#ifndef TESTS_SUPPORT_CRASH_REPORT_HPP
#define TESTS_SUPPORT_CRASH_REPORT_HPP

#include "support/test_limits.hpp" // IWYU pragma: export

// From the call on, a crash of this process (a recursion without end that overflows the stack, a
// bad pointer) ends it with a line on standard error that says so, rather than with the signal or
// exception code alone; where a sanitizer is built in, its own report stands instead. It depends
// on the operating system: crash_report_posix.cpp and crash_report_windows.cpp. The line it writes
// is crashReport, which configure makes.
void reportCrashes();

#endif
