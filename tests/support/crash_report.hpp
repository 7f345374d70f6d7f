#ifndef TESTS_SUPPORT_CRASH_REPORT_HPP
#define TESTS_SUPPORT_CRASH_REPORT_HPP

#include <string_view>

// From the call on, a crash of this process (a recursion without end that overflows the stack, a
// bad pointer) ends it with a line on standard error that says so, rather than with the signal or
// exception code alone; where a sanitizer is built in, its own report stands instead. It depends
// on the operating system: crash_report_posix.cpp and crash_report_windows.cpp.
void reportCrashes();

// The line it writes.
inline constexpr std::string_view crashReport = "\nCrashed: " RECTANGLE_DEMO_CRASH_HINT "\n";

#endif
