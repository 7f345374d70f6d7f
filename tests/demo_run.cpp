/*
 * Runs rectangle-demo as a child process and collects what it wrote and how it ended. runDemo
 * opens a socket for recorded standard output and a pipe for standard error, wires them up through
 * StandardStreams and spawns the program. It then closes its own copies of the child's ends,
 * drains the error pipe, reaps the child and reads the socket last. The two Channel objects own
 * the descriptors, so an exception on the way still closes them.
 */
#include "demo_run.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace {

// Takes the reason from errno, so call it straight after the failed call, before another can
// change it.
[[noreturn]] void throwSystemError(const char* what) {
    throw std::system_error{errno, std::generic_category(), what};
}

// The two ends of a channel to the child; each end is closed when no longer needed.
class Channel {
public:
    explicit Channel(std::array<int, 2> ends) : ends_{ends} {}
    Channel(const Channel&) = delete;
    Channel(Channel&&) = delete;
    Channel& operator=(const Channel&) = delete;
    Channel& operator=(Channel&&) = delete;
    ~Channel() {
        closeChildEnd();
        ::close(ends_[0]);
    }

    [[nodiscard]] int parentEnd() const { return ends_[0]; }
    [[nodiscard]] int childEnd() const { return ends_[1]; }

    // Once the child has its copy, the parent's must go, or reading would never see the end.
    void closeChildEnd() {
        if (ends_[1] != -1) {
            ::close(ends_[1]);
            // Marks the end as closed, so that the destructor does not close a number that may by
            // then belong to another descriptor.
            ends_[1] = -1;
        }
    }

private:
    std::array<int, 2> ends_;
};

Channel makeSocketPair() {
    std::array<int, 2> ends{};
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throwSystemError("socketpair");
    }
    // Channel can be neither copied nor moved: this builds it directly in the caller's variable,
    // so each descriptor has one owner.
    return Channel{ends};
}

Channel makePipe() {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        throwSystemError("pipe2");
    }
    return Channel{ends};
}

// Everything read until the other side is closed, one piece a read. On a SOCK_SEQPACKET socket
// each read returns what one write sent.
std::vector<std::string> readPieces(int descriptor) {
    std::vector<std::string> pieces;
    // A SOCK_SEQPACKET read drops what does not fit in the buffer, so this has to exceed the
    // longest single write.
    constexpr std::size_t bufferSize = 65536;
    std::vector<char> buffer(bufferSize);
    for (;;) {
        const ssize_t size = ::read(descriptor, buffer.data(), buffer.size());
        if (size == 0) {
            return pieces;
        }
        if (size < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwSystemError("read");
        }
        pieces.emplace_back(buffer.data(), static_cast<std::size_t>(size));
    }
}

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

// File actions that set up the child's standard output and error, destroyed with this object.
class StandardStreams {
public:
    StandardStreams(StandardOutput output, int recorder, int errorPipe) {
        ::posix_spawn_file_actions_init(&actions_);
        switch (output) {
        // The copy that dup2 makes stays open across exec, while the close-on-exec original goes
        // away with it.
        case StandardOutput::Recorded:
            ::posix_spawn_file_actions_adddup2(&actions_, recorder, STDOUT_FILENO);
            break;
        case StandardOutput::Closed:
            ::posix_spawn_file_actions_addclose(&actions_, STDOUT_FILENO);
            break;
        case StandardOutput::DeviceFull:
            ::posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
            break;
        }
        ::posix_spawn_file_actions_adddup2(&actions_, errorPipe, STDERR_FILENO);
    }
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams(StandardStreams&&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;
    StandardStreams& operator=(StandardStreams&&) = delete;
    ~StandardStreams() { ::posix_spawn_file_actions_destroy(&actions_); }

    [[nodiscard]] const posix_spawn_file_actions_t* actions() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

} // namespace

DemoRun runDemo(StandardOutput output, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment) {
    Channel recorder = makeSocketPair();
    Channel errorPipe = makePipe();
    const StandardStreams streams{output, recorder.childEnd(), errorPipe.childEnd()};

    std::vector<std::string> argumentStrings{RECTANGLE_DEMO_PATH};
    argumentStrings.insert(argumentStrings.end(), arguments.begin(), arguments.end());
    // A copy, because posix_spawn takes pointers to non-const char. Neither vector of strings may
    // change once its pointers are taken.
    std::vector<std::string> environmentStrings = environment;
    const std::vector<char*> argv = nullTerminated(argumentStrings);
    const std::vector<char*> envp = nullTerminated(environmentStrings);

    pid_t child = 0;
    const int spawnError = ::posix_spawn(&child, RECTANGLE_DEMO_PATH, streams.actions(), nullptr,
                                         argv.data(), envp.data());
    // posix_spawn returns its error number instead of setting errno, so throwSystemError would not
    // do here.
    if (spawnError != 0) {
        throw std::system_error{spawnError, std::generic_category(), "posix_spawn"};
    }

    recorder.closeChildEnd();
    errorPipe.closeChildEnd();

    DemoRun run;
    for (const std::string& piece : readPieces(errorPipe.parentEnd())) {
        run.standardError += piece;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            throwSystemError("waitpid");
        }
    }
    // A child ended by a signal has no exit status and gives -1.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // What the child wrote stays queued in the socket after it has exited. With Closed or
    // DeviceFull nothing was sent there, so the first read finds the end and writes stays empty.
    run.writes = readPieces(recorder.parentEnd());
    return run;
}
