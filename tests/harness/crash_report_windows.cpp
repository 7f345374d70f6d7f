#include "crash_report.hpp"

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
    // Room on the stack for the report when the stack has overflowed.
    constexpr ULONG reportStack = 65536;
    ULONG reserve = reportStack;
    ::SetThreadStackGuarantee(&reserve);
    ::SetUnhandledExceptionFilter(onCrash);
}
