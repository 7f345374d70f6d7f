#include "support/crash_report.hpp"

#include <windows.h>

#include <cstdio>

namespace {

LONG WINAPI onCrash(EXCEPTION_POINTERS* /*exception*/) {
    std::fwrite(crashReport.data(), 1, crashReport.size(), stderr);
    std::fflush(stderr);
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace

void reportCrashes() {
    // AddressSanitizer's report names the line that crashed, which says more than this one can.
#ifndef __SANITIZE_ADDRESS__
    // Room on the stack for the report when the stack has overflowed.
    constexpr ULONG reportStack = 65536;
    ULONG reserve = reportStack;
    ::SetThreadStackGuarantee(&reserve);
    ::SetUnhandledExceptionFilter(onCrash);
#endif
}
