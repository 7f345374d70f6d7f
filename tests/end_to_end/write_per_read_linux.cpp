// write-per-read PROGRAM
// Runs PROGRAM with its standard output on a socket that keeps each write apart from the next, so
// that each read of it returns what one write wrote. It writes, on its own standard output, each
// piece that a read returned, after a line that gives the piece's length in bytes. PROGRAM's
// standard input and standard error are this one's. It ends as PROGRAM ended: with its exit
// status, or by the signal that ended it. Judging what came is run_demo.cmake's work.
#include <spawn.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "end_to_end/cannot_set_up.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <system_error>

namespace {

[[noreturn]] void fail(const std::string& what, int error) {
    cannotSetUp("write-per-read", what, std::error_code{error, std::generic_category()});
}

// Passes on what each read returns, framed, until every writer has closed the socket.
void passOnEachRead(int socket) {
    constexpr std::size_t bufferSize = 65536; // more than any line that a shape writes
    std::array<char, bufferSize> buffer{};
    for (;;) {
        const ssize_t size = read(socket, buffer.data(), buffer.size());
        if (size == 0) {
            return;
        }
        if (size < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("read", errno);
        }
        const std::string length = std::to_string(size) + "\n";
        std::fputs(length.c_str(), stdout);
        std::fwrite(buffer.data(), 1, static_cast<std::size_t>(size), stdout);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::span arguments{argv, static_cast<std::size_t>(argc)};
    if (arguments.size() != 2) {
        std::fputs("usage: write-per-read PROGRAM\n", stderr);
        return EXIT_FAILURE;
    }
    char* const program = arguments[1];

    // Both ends are closed on exec: the program keeps only the copy it is given as its output.
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        fail("socketpair", errno);
    }
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    std::array<char*, 2> programArguments{program, nullptr};
    pid_t pid = 0;
    const int spawnError =
        posix_spawn(&pid, program, &actions, nullptr, programArguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
        fail(std::string{"could not start "} + program, spawnError);
    }
    close(ends[1]); // or the socket would never reach its end
    passOnEachRead(ends[0]);
    std::fflush(stdout);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            fail("waitpid", errno);
        }
    }
    if (WIFSIGNALED(status)) {
        std::signal(WTERMSIG(status), SIG_DFL);
        std::raise(WTERMSIG(status));
    }
    return WEXITSTATUS(status);
}
