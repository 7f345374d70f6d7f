// windows-launch CASE PROGRAM [NAME=VALUE...]
// Runs PROGRAM, with no command line, in one of the end-to-end cases that only Windows can set up,
// and ends with its exit code. The cases:
//   null-output   no standard output at all: a null handle
//   reader-gone   standard output a pipe whose reading end is closed before the program starts
//   environment   standard output this one's, and an environment of exactly the NAME=VALUE given
// PROGRAM's standard error is this one's. It runs in a job that ends with this one, so that it is
// stopped with it when the case's time runs out. Judging the run is run_demo.cmake's work.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "end_to_end/cannot_set_up.hpp"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace {

[[noreturn]] void fail(const std::string& what) {
    cannotSetUp("windows-launch", what,
                std::error_code{static_cast<int>(GetLastError()), std::system_category()});
}

// A handle of this process's that the program inherits.
HANDLE inheritable(HANDLE handle) {
    HANDLE copy = nullptr;
    if (DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE,
                        DUPLICATE_SAME_ACCESS) == 0) {
        fail("DuplicateHandle");
    }
    return copy;
}

// The writing end of a pipe whose reading end has gone already.
HANDLE pipeWithoutReader() {
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    SECURITY_ATTRIBUTES inherited{};
    inherited.nLength = sizeof inherited;
    inherited.bInheritHandle = TRUE;
    if (CreatePipe(&readEnd, &writeEnd, &inherited, 0) == 0) {
        fail("CreatePipe");
    }
    CloseHandle(readEnd);
    return writeEnd;
}

// Each variable ended by a null character, and the block by one more.
std::string environmentBlock(std::span<char* const> variables) {
    std::string block;
    for (const std::string_view variable : variables) {
        block.append(variable);
        block += '\0';
    }
    if (variables.empty()) {
        block += '\0';
    }
    block += '\0';
    return block;
}

// A job whose processes all end when its last handle closes, as it does when this process ends.
HANDLE jobEndingWithThisProcess() {
    HANDLE job = CreateJobObjectA(nullptr, nullptr);
    if (job == nullptr) {
        fail("CreateJobObject");
    }
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits) ==
        0) {
        fail("SetInformationJobObject");
    }
    return job;
}

} // namespace

int main(int argc, char** argv) {
    const std::span arguments{argv, static_cast<std::size_t>(argc)};
    const std::string_view launchCase = arguments.size() >= 3 ? arguments[1] : "";
    const bool withEnvironment = launchCase == "environment";
    if (!withEnvironment &&
        (arguments.size() != 3 || (launchCase != "null-output" && launchCase != "reader-gone"))) {
        std::fputs("usage: windows-launch null-output|reader-gone|environment PROGRAM "
                   "[NAME=VALUE...]\n",
                   stderr);
        return EXIT_FAILURE;
    }
    const char* const program = arguments[2];

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdError = inheritable(GetStdHandle(STD_ERROR_HANDLE));
    if (launchCase == "reader-gone") {
        startup.hStdOutput = pipeWithoutReader();
    } else if (withEnvironment) {
        startup.hStdOutput = inheritable(GetStdHandle(STD_OUTPUT_HANDLE));
    } else {
        startup.hStdOutput = nullptr;
    }
    std::string block;
    if (withEnvironment) {
        block = environmentBlock(arguments.subspan(3));
    }

    // Started suspended, so that it is in the job before it runs.
    HANDLE job = jobEndingWithThisProcess();
    PROCESS_INFORMATION process{};
    if (CreateProcessA(program, nullptr, nullptr, nullptr, TRUE, CREATE_SUSPENDED,
                       withEnvironment ? block.data() : nullptr, nullptr, &startup,
                       &process) == 0) {
        fail(std::string{"could not start "} + program);
    }
    if (AssignProcessToJobObject(job, process.hProcess) == 0) {
        fail("AssignProcessToJobObject");
    }
    ResumeThread(process.hThread);
    // This process's copies of the program's streams, or a pipe would never reach its end.
    CloseHandle(startup.hStdError);
    if (startup.hStdOutput != nullptr) {
        CloseHandle(startup.hStdOutput);
    }

    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    if (GetExitCodeProcess(process.hProcess, &exitCode) == 0) {
        fail("GetExitCodeProcess");
    }
    return static_cast<int>(exitCode);
}
