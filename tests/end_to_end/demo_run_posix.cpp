#include "demo_run.hpp"

#include <fcntl.h>
#include <poll.h>
// NOLINTNEXTLINE(modernize-deprecated-headers): POSIX declares kill there, not in <csignal>.
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/socket.h>
#endif

#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void throwSystemError(const char* what) {
    throw std::system_error{errno, std::generic_category(), what};
}

// One open file descriptor, closed when no longer needed.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_{descriptor} {}
    Descriptor(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : descriptor_{other.descriptor_} {
        other.descriptor_ = -1;
    }
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() { close(); }

    [[nodiscard]] int get() const { return descriptor_; }

    void close() {
        if (descriptor_ != -1) {
            ::close(descriptor_);
            descriptor_ = -1;
        }
    }

private:
    int descriptor_;
};

// The two ends of a channel from the child. Both are closed on exec, so that the child keeps only
// the copy it is given as a standard stream; the parent closes its copy of the child's end once the
// child has started, or it would never read the end of the stream.
struct Channel {
    Descriptor parentEnd;
    Descriptor childEnd;
};

Channel makePipe() {
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0) {
        throwSystemError("pipe");
    }
    Channel channel{.parentEnd = Descriptor{ends[0]}, .childEnd = Descriptor{ends[1]}};
    for (const int end : ends) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): POSIX offers no other call for it.
        if (::fcntl(end, F_SETFD, FD_CLOEXEC) != 0) {
            throwSystemError("fcntl");
        }
    }
    return channel;
}

#ifdef __linux__
Channel makeWritePerReadSocket() {
    std::array<int, 2> ends{};
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throwSystemError("socketpair");
    }
    return Channel{.parentEnd = Descriptor{ends[0]}, .childEnd = Descriptor{ends[1]}};
}
#endif

// File actions that give the child its standard streams.
class StandardStreams {
public:
    StandardStreams() { ::posix_spawn_file_actions_init(&actions_); }
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams(StandardStreams&&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;
    StandardStreams& operator=(StandardStreams&&) = delete;
    ~StandardStreams() { ::posix_spawn_file_actions_destroy(&actions_); }

    void give(int descriptor, int standardStream) {
        check(::posix_spawn_file_actions_adddup2(&actions_, descriptor, standardStream));
    }
    void open(int standardStream, const char* path, int flags) {
        check(::posix_spawn_file_actions_addopen(&actions_, standardStream, path, flags, 0));
    }

    [[nodiscard]] const posix_spawn_file_actions_t* actions() const { return &actions_; }

private:
    static void check(int error) {
        if (error != 0) {
            throw std::system_error{error, std::generic_category(), "posix_spawn_file_actions"};
        }
    }

    posix_spawn_file_actions_t actions_{};
};

// The argv and envp arrays that posix_spawn takes; they point into the strings given.
std::vector<char*> nullTerminated(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& string : strings) {
        pointers.push_back(string.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// A started child. One that has not been waited for when this goes is killed and reaped, so that
// no test leaves a process behind.
class Child {
public:
    explicit Child(pid_t pid) : pid_{pid} {}
    Child(const Child&) = delete;
    Child(Child&&) = delete;
    Child& operator=(const Child&) = delete;
    Child& operator=(Child&&) = delete;
    ~Child() {
        if (pid_ != -1) {
            killAndReap();
        }
    }

    // Its exit status once it has ended, or nothing when a signal ended it or the deadline came
    // first, in which case it is killed.
    std::optional<int> wait(Clock::time_point deadline) {
        for (;;) {
            int status = 0;
            const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
            if (ended == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? std::optional<int>{WEXITSTATUS(status)} : std::nullopt;
            }
            if (ended < 0 && errno != EINTR) {
                throwSystemError("waitpid");
            }
            if (Clock::now() >= deadline) {
                killAndReap();
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        }
    }

private:
    void killAndReap() {
        ::kill(pid_, SIGKILL);
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }

    pid_t pid_;
};

// A stream from the child and what has been read from it, one piece a read.
struct Reading {
    int descriptor;
    std::vector<std::string> pieces;
    std::size_t size = 0;
    bool open = true;
};

// Reads what one read returns, and notes the end of the stream.
void readOnce(Reading& reading, std::vector<char>& buffer) {
    const ssize_t size = ::read(reading.descriptor, buffer.data(), buffer.size());
    if (size > 0) {
        reading.pieces.emplace_back(buffer.data(), static_cast<std::size_t>(size));
        reading.size += reading.pieces.back().size();
    } else if (size == 0) {
        reading.open = false;
    } else if (errno != EINTR) {
        throwSystemError("read");
    }
}

// Reads every stream as its data comes, so that the child never waits on a full one, until all are
// at their end. False when the deadline or the output limit comes first.
bool readToEnd(std::vector<Reading>& readings, Clock::time_point deadline) {
    constexpr std::size_t bufferSize = 65536;
    std::vector<char> buffer(bufferSize);
    for (;;) {
        std::vector<pollfd> polled;
        std::vector<Reading*> polledReadings;
        nfds_t polledCount = 0; // counted, since nfds_t is not size_t everywhere
        for (Reading& reading : readings) {
            if (reading.open) {
                pollfd entry{};
                entry.fd = reading.descriptor;
                entry.events = POLLIN;
                polled.push_back(entry);
                polledReadings.push_back(&reading);
                ++polledCount;
            }
        }
        if (polledCount == 0) {
            return true;
        }
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        if (::poll(polled.data(), polledCount, static_cast<int>(left)) < 0) {
            if (errno != EINTR) {
                throwSystemError("poll");
            }
            continue;
        }
        for (std::size_t i = 0; i < polled.size(); ++i) {
            if (polled[i].revents != 0) {
                readOnce(*polledReadings[i], buffer);
                if (polledReadings[i]->size > demoOutputLimit) {
                    return false;
                }
            }
        }
    }
}

#ifdef __linux__
constexpr bool isLinux = true;
#else
constexpr bool isLinux = false;
#endif

} // namespace

std::optional<std::string> whyUnavailable(StandardOutput output) {
    switch (output) {
    case StandardOutput::Pipe:
        return std::nullopt;
    case StandardOutput::WritePerRead:
        if (isLinux) {
            return std::nullopt;
        }
        return "needs a Linux SOCK_SEQPACKET socket, which keeps one write apart from the next";
    case StandardOutput::Closed:
        return "CTest sets a closed standard output up here: rectangle-demo.closed-output";
    case StandardOutput::ReaderGone:
        return "a write to a pipe with no reader raises SIGPIPE here, which ends the program as a "
               "pipeline expects";
    }
    return "unknown kind of standard output";
}

std::string_view textLineEnd() {
    return "\n";
}

ChildRun runChild([[maybe_unused]] StandardOutput output,
                  const std::vector<std::string>& environment, Clock::time_point deadline) {
    StandardStreams streams;
    streams.open(STDIN_FILENO, "/dev/null", O_RDONLY);
#ifdef __linux__
    Channel outputChannel =
        output == StandardOutput::WritePerRead ? makeWritePerReadSocket() : makePipe();
#else
    Channel outputChannel = makePipe();
#endif
    Channel errorChannel = makePipe();
    streams.give(outputChannel.childEnd.get(), STDOUT_FILENO);
    streams.give(errorChannel.childEnd.get(), STDERR_FILENO);

    std::vector<std::string> argumentStrings{RECTANGLE_DEMO_PATH};
    std::vector<std::string> environmentStrings = environment;
    const std::vector<char*> argv = nullTerminated(argumentStrings);
    const std::vector<char*> envp = nullTerminated(environmentStrings);
    pid_t pid = 0;
    const int spawnError = ::posix_spawn(&pid, RECTANGLE_DEMO_PATH, streams.actions(), nullptr,
                                         argv.data(), envp.data());
    if (spawnError != 0) {
        throw std::system_error{spawnError, std::generic_category(), demoStartFailure};
    }
    Child child{pid};
    outputChannel.childEnd.close();
    errorChannel.childEnd.close();

    std::vector<Reading> readings{
        Reading{.descriptor = errorChannel.parentEnd.get(), .pieces = {}},
        Reading{.descriptor = outputChannel.parentEnd.get(), .pieces = {}}};
    ChildRun run;
    if (readToEnd(readings, deadline)) {
        run.exitStatus = child.wait(deadline);
    }
    run.errorPieces = std::move(readings.front().pieces);
    run.outputPieces = std::move(readings.back().pieces);
    return run;
}
