// runChild on POSIX systems: fork, set the streams and the signals up in the child, exec.
#include "support/child_process.hpp"

#include <fcntl.h>
#include <poll.h>
// NOLINTNEXTLINE(modernize-deprecated-headers): POSIX declares sigprocmask and SIGXFSZ there.
#include <signal.h>
// NOLINTNEXTLINE(modernize-deprecated-headers): POSIX declares posix_openpt and ptsname there.
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void throwError(const std::string& what) {
    throw std::system_error{errno, std::generic_category(), what};
}

// A descriptor that is closed with its owner.
class Descriptor final {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : descriptor_{descriptor} {}
    Descriptor(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : descriptor_{std::exchange(other.descriptor_, -1)} {}
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Descriptor() { reset(); }

    [[nodiscard]] int get() const { return descriptor_; }
    void reset() {
        if (descriptor_ >= 0) {
            close(descriptor_);
            descriptor_ = -1;
        }
    }

private:
    int descriptor_ = -1;
};

// Every descriptor made here is closed on exec: the child keeps only those dup2 gives it.
Descriptor closedOnExec(int descriptor, const std::string& what) {
    Descriptor owned{descriptor};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): POSIX's fcntl takes its argument so.
    if (descriptor < 0 || fcntl(descriptor, F_SETFD, FD_CLOEXEC) != 0) {
        throwError(what);
    }
    return owned;
}

// POSIX's open, whose mode is a C-style vararg: a file it makes can be read and written by all.
int openPath(const char* path, int flags) {
    constexpr mode_t readAndWrite = 0666;
    return open(path, flags, readAndWrite); // NOLINT(cppcoreguidelines-pro-type-vararg)
}

std::pair<Descriptor, Descriptor> makePipe() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        throwError("pipe");
    }
    return {closedOnExec(ends[0], "pipe"), closedOnExec(ends[1], "pipe")};
}

// A pseudo-terminal: its controlling end, and the terminal itself with output processing off, so
// that its bytes arrive as written (a terminal would make each "\n" a "\r\n").
std::pair<Descriptor, Descriptor> makeTerminal() {
    const int opened = posix_openpt(O_RDWR | O_NOCTTY);
    if (opened < 0) {
        throw CannotSetUp{std::string{"no pseudo-terminal: "} + std::strerror(errno)};
    }
    Descriptor controller = closedOnExec(opened, "posix_openpt");
    if (grantpt(controller.get()) != 0 || unlockpt(controller.get()) != 0) {
        throw CannotSetUp{std::string{"no pseudo-terminal: "} + std::strerror(errno)};
    }
    const char* const name = ptsname(controller.get());
    if (name == nullptr) {
        throw CannotSetUp{std::string{"ptsname: "} + std::strerror(errno)};
    }
    Descriptor terminal =
        closedOnExec(openPath(name, O_RDWR | O_NOCTTY), std::string{"open "} + name);
    termios settings{};
    if (tcgetattr(terminal.get(), &settings) != 0) {
        throwError("tcgetattr");
    }
    settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    if (tcsetattr(terminal.get(), TCSANOW, &settings) != 0) {
        throwError("tcsetattr");
    }
    return {std::move(controller), std::move(terminal)};
}

std::pair<Descriptor, Descriptor> makeSeparateWrites() {
#ifdef __linux__
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends.data()) != 0) {
        throw CannotSetUp{std::string{"socketpair(SOCK_SEQPACKET): "} + std::strerror(errno)};
    }
    return {closedOnExec(ends[0], "socketpair"), closedOnExec(ends[1], "socketpair")};
#else
    throw CannotSetUp{"needs a Linux SOCK_SEQPACKET socket, which keeps each write apart"};
#endif
}

constexpr int cannotRun = 127; // a shell's status for a program it could not start

// The child's side, between fork and exec: only calls that are safe there. A failure writes its
// errno to `report` and ends the child; exec closes `report`, which tells the parent it started.
[[noreturn]] void becomeChild(const Launch& launch, int input, int output, int error, int report,
                              char* const* arguments, char* const* environment) {
    const auto failed = [report] {
        const int number = errno;
        [[maybe_unused]] const ssize_t told = write(report, &number, sizeof number);
        _exit(cannotRun);
    };
    if (dup2(input, STDIN_FILENO) < 0 || dup2(error, STDERR_FILENO) < 0) {
        failed();
    }
    if (output < 0) {
        close(STDOUT_FILENO);
    } else if (dup2(output, STDOUT_FILENO) < 0) {
        failed();
    }
    // A disposition and a blocked signal outlive exec: each is set, not inherited.
    signal(SIGPIPE, launch.sigpipeIgnored ? SIG_IGN : SIG_DFL);
    sigset_t pipeSignal{};
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    if (sigprocmask(SIG_UNBLOCK, &pipeSignal, nullptr) != 0) {
        failed();
    }
    if (launch.fileSizeLimit) {
        signal(SIGXFSZ, SIG_IGN); // a write past the limit fails, rather than ending the child
        rlimit limit{};
        if (getrlimit(RLIMIT_FSIZE, &limit) != 0) {
            failed();
        }
        limit.rlim_cur = static_cast<rlim_t>(*launch.fileSizeLimit);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            failed();
        }
    }
    if (environment == nullptr) {
        execv(launch.program.c_str(), arguments);
    } else {
        execve(launch.program.c_str(), arguments, environment);
    }
    failed();
    _exit(cannotRun); // never reached: failed() ends the child
}

// The pointers that execve takes, to strings that outlive the call.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& string : strings) {
        pointers.push_back(string.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// One read of `readable`, whose piece goes to `into`, or, where the socket keeps writes apart, is
// a piece of `writes`. False at the end: a terminal reports EIO once its last writer has gone,
// where a pipe reports an end.
bool readOnce(int readable, std::string& into, std::vector<std::string>* writes) {
    constexpr std::size_t bufferSize = 65536;
    std::array<char, bufferSize> buffer{};
    ssize_t count = read(readable, buffer.data(), buffer.size());
    while (count < 0 && errno == EINTR) {
        count = read(readable, buffer.data(), buffer.size());
    }
    if (count <= 0) {
        return false;
    }
    std::string piece(buffer.data(), static_cast<std::size_t>(count));
    if (writes != nullptr) {
        writes->push_back(std::move(piece));
    } else {
        into += piece;
    }
    return true;
}

// Reads what comes on the child's standard output, where it is this process's to read, and on its
// standard error, until both reach their end, or until `deadline`: false then.
bool readUntilEnd(int output, std::string& outputInto, std::vector<std::string>* writes, int error,
                  std::string& errorInto, std::chrono::steady_clock::time_point deadline) {
    std::array<pollfd, 2> watched{pollfd{.fd = output, .events = POLLIN, .revents = 0},
                                  pollfd{.fd = error, .events = POLLIN, .revents = 0}};
    while (watched[0].fd >= 0 || watched[1].fd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        if (poll(watched.data(), watched.size(), static_cast<int>(left.count())) < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwError("poll");
        }
        if (watched[0].revents != 0 && !readOnce(output, outputInto, writes)) {
            watched[0].fd = -1;
        }
        if (watched[1].revents != 0 && !readOnce(error, errorInto, nullptr)) {
            watched[1].fd = -1;
        }
    }
    return true;
}

} // namespace

std::optional<std::string> environmentVariable(const char* name) {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the tests' one thread reads it, and none sets it.
    const char* const value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>{value} : std::nullopt;
}

std::optional<int> pipeSignal() {
    return SIGPIPE;
}

ChildRun runChild(const Launch& launch, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::vector<std::string> argumentStrings{launch.program};
    argumentStrings.insert(argumentStrings.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<std::string> environmentStrings =
        launch.environment.value_or(std::vector<std::string>{});
    const std::vector<char*> arguments = pointersTo(argumentStrings);
    const std::vector<char*> environmentPointers = pointersTo(environmentStrings);
    char* const* const environment = launch.environment ? environmentPointers.data() : nullptr;

    Descriptor nothing = closedOnExec(openPath("/dev/null", O_RDONLY), "open /dev/null");
    auto [inputRead, inputWrite] = launch.input == InputFrom::openPipe
                                       ? makePipe()
                                       : std::pair{std::move(nothing), Descriptor{}};
    auto [errorRead, errorWrite] = makePipe();
    auto [reportRead, reportWrite] = makePipe();
    Descriptor outputRead;
    Descriptor outputWrite;
    switch (launch.output) {
    case OutputTo::pipe:
        std::tie(outputRead, outputWrite) = makePipe();
        break;
    case OutputTo::terminal:
        std::tie(outputRead, outputWrite) = makeTerminal();
        break;
    case OutputTo::separateWrites:
        std::tie(outputRead, outputWrite) = makeSeparateWrites();
        break;
    case OutputTo::file: {
        const int file = openPath(launch.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
        if (file < 0) {
            throw CannotSetUp{"cannot open " + launch.outputFile + ": " + std::strerror(errno)};
        }
        outputWrite = closedOnExec(file, "open " + launch.outputFile);
        break;
    }
    case OutputTo::none:
        break;
    case OutputTo::readerGone:
        std::tie(outputRead, outputWrite) = makePipe();
        outputRead.reset();
        break;
    }

    const pid_t child = fork();
    if (child < 0) {
        throwError("fork");
    }
    if (child == 0) {
        becomeChild(launch, inputRead.get(), outputWrite.get(), errorWrite.get(), reportWrite.get(),
                    arguments.data(), environment);
    }
    // This process's copies of the child's ends, or no stream would reach its end.
    outputWrite.reset();
    errorWrite.reset();
    reportWrite.reset();
    inputRead.reset();

    int childError = 0;
    int status = 0;
    if (read(reportRead.get(), &childError, sizeof childError) > 0) {
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        throw std::system_error{childError, std::generic_category(),
                                "could not start " + launch.program};
    }
    ChildRun run;
    bool ended = readUntilEnd(outputRead.get(), run.output,
                              launch.output == OutputTo::separateWrites ? &run.writes : nullptr,
                              errorRead.get(), run.error, deadline);
    // Its streams closed, it has ended or is about to; waited for until the deadline all the same.
    while (ended && waitpid(child, &status, WNOHANG) == 0) {
        ended = std::chrono::steady_clock::now() < deadline;
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    if (!ended) {
        kill(child, SIGKILL);
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        run.ending = ChildRun::Ending::timedOut;
        return run;
    }
    if (WIFSIGNALED(status)) {
        run.ending = ChildRun::Ending::signalled;
        run.status = WTERMSIG(status);
    } else {
        run.status = WEXITSTATUS(status);
    }
    return run;
}
