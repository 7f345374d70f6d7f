// runChild on Windows: CreateProcess with the handles the launch asks for, in a job that is killed
// at the limit, each pipe read by a thread of its own.
#include "support/child_process.hpp"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void throwError(const std::string& what) {
    throw std::system_error{static_cast<int>(GetLastError()), std::system_category(), what};
}

// A handle that is closed with its owner.
class Handle final {
public:
    Handle() = default;
    explicit Handle(HANDLE handle) : handle_{handle} {}
    Handle(const Handle&) = delete;
    Handle(Handle&& other) noexcept : handle_{std::exchange(other.handle_, nullptr)} {}
    Handle& operator=(const Handle&) = delete;
    Handle& operator=(Handle&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Handle() { reset(); }

    [[nodiscard]] HANDLE get() const { return handle_; }
    void reset() {
        if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
        }
        handle_ = nullptr;
    }

private:
    HANDLE handle_ = nullptr;
};

// A pipe whose end `inherited` (0 the reading end, 1 the writing end) the child inherits.
std::pair<Handle, Handle> makePipe(int inherited) {
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (CreatePipe(&readEnd, &writeEnd, nullptr, 0) == 0) {
        throwError("CreatePipe");
    }
    std::pair<Handle, Handle> ends{Handle{readEnd}, Handle{writeEnd}};
    if (SetHandleInformation(inherited == 0 ? readEnd : writeEnd, HANDLE_FLAG_INHERIT,
                             HANDLE_FLAG_INHERIT) == 0) {
        throwError("SetHandleInformation");
    }
    return ends;
}

// One argument as the C runtime's parser reads it back: quoted, with each backslash before a quote
// doubled, and each quote escaped.
std::string quoted(std::string_view argument) {
    std::string quoted{'"'};
    std::size_t backslashes = 0;
    for (const char character : argument) {
        if (character == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(character == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += character;
    }
    quoted.append(backslashes * 2, '\\');
    quoted += '"';
    return quoted;
}

// Each variable ended by a null character, and the block by one more.
std::string environmentBlock(const std::vector<std::string>& variables) {
    std::string block;
    for (const std::string& variable : variables) {
        block += variable;
        block += '\0';
    }
    if (variables.empty()) {
        block += '\0';
    }
    block += '\0';
    return block;
}

// Reads what comes on `readable` until its writers have gone.
void readAll(HANDLE readable, std::string& into) {
    constexpr DWORD bufferSize = 65536;
    std::array<char, bufferSize> buffer{};
    DWORD count = 0;
    while (ReadFile(readable, buffer.data(), bufferSize, &count, nullptr) != 0 && count > 0) {
        into.append(buffer.data(), count);
    }
}

} // namespace

// Windows' own call: its C runtime deprecates getenv, and MinGW-w64's has no _dupenv_s.
std::optional<std::string> environmentVariable(const char* name) {
    const DWORD size = GetEnvironmentVariableA(name, nullptr, 0);
    if (size == 0) {
        return std::nullopt;
    }
    std::string value(size, '\0');
    value.resize(GetEnvironmentVariableA(name, value.data(), size));
    return value;
}

std::optional<int> pipeSignal() {
    return std::nullopt;
}

ChildRun runChild(const Launch& launch, std::chrono::milliseconds limit) {
    if (launch.output == OutputTo::terminal) {
        throw CannotSetUp{"needs a POSIX pseudo-terminal"};
    }
    if (launch.output == OutputTo::separateWrites) {
        throw CannotSetUp{"needs a Linux SOCK_SEQPACKET socket, which keeps each write apart"};
    }
    if (launch.fileSizeLimit || launch.sigpipeIgnored) {
        throw CannotSetUp{"needs POSIX's setrlimit and SIGPIPE"};
    }
    std::string commandLine = quoted(launch.program);
    for (const std::string& argument : launch.arguments) {
        commandLine += ' ' + quoted(argument);
    }
    std::string environment;
    if (launch.environment) {
        environment = environmentBlock(*launch.environment);
    }

    auto [inputRead, inputWrite] = makePipe(0);
    if (launch.input == InputFrom::nothing) {
        inputWrite.reset(); // the child reads an end at once
    }
    auto [errorRead, errorWrite] = makePipe(1);
    Handle outputRead;
    Handle outputWrite;
    if (launch.output == OutputTo::pipe || launch.output == OutputTo::readerGone) {
        std::tie(outputRead, outputWrite) = makePipe(1);
        if (launch.output == OutputTo::readerGone) {
            outputRead.reset();
        }
    } else if (launch.output == OutputTo::file) {
        SECURITY_ATTRIBUTES inherited{static_cast<DWORD>(sizeof(SECURITY_ATTRIBUTES)), nullptr,
                                      TRUE};
        outputWrite = Handle{CreateFileA(launch.outputFile.c_str(), GENERIC_WRITE, 0, &inherited,
                                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)};
        if (outputWrite.get() == INVALID_HANDLE_VALUE) {
            throw CannotSetUp{"cannot open " + launch.outputFile};
        }
    }

    // A job whose processes all end when its handle closes, so that nothing outlives the test.
    Handle job{CreateJobObjectA(nullptr, nullptr)};
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job.get() == nullptr ||
        SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits,
                                sizeof limits) == 0) {
        throwError("CreateJobObject");
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inputRead.get();
    startup.hStdOutput = outputWrite.get(); // null for OutputTo::none
    startup.hStdError = errorWrite.get();
    PROCESS_INFORMATION started{};
    // Started suspended, so that it is in the job before it runs.
    if (CreateProcessA(launch.program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                       CREATE_SUSPENDED, launch.environment ? environment.data() : nullptr, nullptr,
                       &startup, &started) == 0) {
        throwError("could not start " + launch.program);
    }
    const Handle process{started.hProcess};
    const Handle thread{started.hThread};
    if (AssignProcessToJobObject(job.get(), process.get()) == 0) {
        TerminateProcess(process.get(), 1);
        throwError("AssignProcessToJobObject");
    }
    ResumeThread(thread.get());
    // This process's copies of the child's ends, or no pipe would reach its end.
    outputWrite.reset();
    errorWrite.reset();
    inputRead.reset();

    ChildRun run;
    std::thread outputReader;
    if (outputRead.get() != nullptr) {
        outputReader = std::thread{readAll, outputRead.get(), std::ref(run.output)};
    }
    std::thread errorReader{readAll, errorRead.get(), std::ref(run.error)};
    const auto waited = WaitForSingleObject(process.get(), static_cast<DWORD>(limit.count()));
    if (waited != WAIT_OBJECT_0) {
        TerminateJobObject(job.get(), 1);
        run.ending = ChildRun::Ending::timedOut;
    }
    // Ended, the child holds no end of a pipe: each reader reaches its end.
    if (outputReader.joinable()) {
        outputReader.join();
    }
    errorReader.join();
    DWORD exitCode = 0;
    if (run.ending != ChildRun::Ending::timedOut) {
        if (GetExitCodeProcess(process.get(), &exitCode) == 0) {
            throwError("GetExitCodeProcess");
        }
        run.status = static_cast<int>(exitCode);
    }
    return run;
}
