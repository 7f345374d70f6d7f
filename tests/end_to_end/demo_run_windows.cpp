#include "demo_run.hpp"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void throwLastError(const char* what) {
    throw std::system_error{static_cast<int>(::GetLastError()), std::system_category(), what};
}

// One open handle, closed when no longer needed.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_{handle} {}
    Handle(const Handle&) = delete;
    Handle(Handle&& other) noexcept : handle_{other.handle_} { other.handle_ = nullptr; }
    Handle& operator=(const Handle&) = delete;
    Handle& operator=(Handle&&) = delete;
    ~Handle() { close(); }

    [[nodiscard]] HANDLE get() const { return handle_; }

    void close() {
        if (handle_ != nullptr) {
            ::CloseHandle(handle_);
            handle_ = nullptr;
        }
    }

private:
    HANDLE handle_;
};

// A pipe from the child. Only the writing end is inherited: the parent closes its copy once the
// child has started, or it would never read the end of the stream.
struct Pipe {
    Handle readEnd;
    Handle writeEnd;
};

Pipe makePipe() {
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (::CreatePipe(&readEnd, &writeEnd, nullptr, 0) == 0) {
        throwLastError("CreatePipe");
    }
    Pipe pipe{.readEnd = Handle{readEnd}, .writeEnd = Handle{writeEnd}};
    if (::SetHandleInformation(writeEnd, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT) == 0) {
        throwLastError("SetHandleInformation");
    }
    return pipe;
}

// A pipe from the child and what has been read from it, one piece a read.
struct Reading {
    HANDLE readEnd;
    std::vector<std::string> pieces;
    std::size_t size = 0;
    bool open = true;
};

// Reads what the pipe holds now, if anything, and notes the end of the stream. True when it read.
bool readAvailable(Reading& reading) {
    DWORD available = 0;
    if (::PeekNamedPipe(reading.readEnd, nullptr, 0, nullptr, &available, nullptr) == 0) {
        if (::GetLastError() != ERROR_BROKEN_PIPE) {
            throwLastError("PeekNamedPipe");
        }
        reading.open = false;
        return false;
    }
    if (available == 0) {
        return false;
    }
    std::string piece(available, '\0');
    DWORD size = 0;
    if (::ReadFile(reading.readEnd, piece.data(), available, &size, nullptr) == 0) {
        throwLastError("ReadFile");
    }
    piece.resize(size);
    reading.size += piece.size();
    reading.pieces.push_back(std::move(piece));
    return true;
}

// Reads every pipe as its data comes, so that the child never waits on a full one, until the
// writers of all have gone. False when the deadline or the output limit comes first. Anonymous
// pipes cannot be waited on, so the pipes are looked at in turn.
bool readToEnd(std::vector<Reading>& readings, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        bool anyOpen = false;
        bool anyRead = false;
        for (Reading& reading : readings) {
            if (reading.open && readAvailable(reading)) {
                anyRead = true;
                if (reading.size > demoOutputLimit) {
                    return false;
                }
            }
            anyOpen = anyOpen || reading.open;
        }
        if (!anyOpen) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        if (!anyRead) {
            ::Sleep(1);
        }
    }
}

std::wstring widened(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                          size);
    return wide;
}

// Each variable ended by a null character, and the block by one more.
std::wstring environmentBlock(const std::vector<std::string>& environment) {
    std::wstring block;
    for (const std::string& variable : environment) {
        block += widened(variable);
        block += L'\0';
    }
    block += L'\0';
    if (environment.empty()) {
        block += L'\0';
    }
    return block;
}

// A started child. One that has not been waited for when this goes is killed, so that no test
// leaves a process behind.
class Child {
public:
    explicit Child(const PROCESS_INFORMATION& process)
        : process_{process.hProcess}, thread_{process.hThread} {}
    Child(const Child&) = delete;
    Child(Child&&) = delete;
    Child& operator=(const Child&) = delete;
    Child& operator=(Child&&) = delete;
    ~Child() {
        if (running_) {
            kill();
        }
    }

    // Its exit code once it has ended, or nothing when the deadline came first and it was killed.
    std::optional<int> wait(std::chrono::steady_clock::time_point deadline) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const DWORD waited = ::WaitForSingleObject(
            process_.get(), static_cast<DWORD>(std::max<std::int64_t>(left.count(), 0)));
        if (waited == WAIT_TIMEOUT) {
            kill();
            return std::nullopt;
        }
        if (waited != WAIT_OBJECT_0) {
            throwLastError("WaitForSingleObject");
        }
        running_ = false;
        DWORD exitCode = 0;
        if (::GetExitCodeProcess(process_.get(), &exitCode) == 0) {
            throwLastError("GetExitCodeProcess");
        }
        return static_cast<int>(exitCode);
    }

private:
    void kill() {
        ::TerminateProcess(process_.get(), 1);
        ::WaitForSingleObject(process_.get(), INFINITE);
        running_ = false;
    }

    Handle process_;
    Handle thread_;
    bool running_ = true;
};

} // namespace

std::optional<std::string> whyUnavailable(StandardOutput output) {
    switch (output) {
    case StandardOutput::Pipe:
    case StandardOutput::Closed:
    case StandardOutput::ReaderGone:
        return std::nullopt;
    case StandardOutput::WritePerRead:
        return "a Windows pipe does not keep one write apart from the next";
    }
    return "unknown kind of standard output";
}

std::string_view textLineEnd() {
    return "\r\n";
}

ChildRun runChild(StandardOutput output, const std::vector<std::string>& environment,
                  std::chrono::steady_clock::time_point deadline) {
    std::optional<Pipe> outputPipe;
    if (output != StandardOutput::Closed) {
        outputPipe.emplace(makePipe());
        if (output == StandardOutput::ReaderGone) {
            outputPipe->readEnd.close();
        }
    }
    Pipe errorPipe = makePipe();

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = outputPipe ? outputPipe->writeEnd.get() : nullptr;
    startup.hStdError = errorPipe.writeEnd.get();

    // No command line of its own: the program's path is all it is given.
    const std::wstring program = widened(RECTANGLE_DEMO_PATH);
    std::wstring block = environmentBlock(environment);
    PROCESS_INFORMATION process{};
    if (::CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, TRUE,
                         CREATE_UNICODE_ENVIRONMENT, block.data(), nullptr, &startup,
                         &process) == 0) {
        throwLastError(demoStartFailure);
    }
    Child child{process};
    if (outputPipe) {
        outputPipe->writeEnd.close();
    }
    errorPipe.writeEnd.close();

    // Standard error first, then standard output where the child has one to read.
    std::vector<Reading> readings{Reading{.readEnd = errorPipe.readEnd.get(), .pieces = {}}};
    const bool readsOutput = output == StandardOutput::Pipe;
    if (readsOutput) {
        readings.push_back(Reading{.readEnd = outputPipe->readEnd.get(), .pieces = {}});
    }
    ChildRun run;
    if (readToEnd(readings, deadline)) {
        run.exitStatus = child.wait(deadline);
    }
    run.errorPieces = std::move(readings.front().pieces);
    if (readsOutput) {
        run.outputPieces = std::move(readings.back().pieces);
    }
    return run;
}
