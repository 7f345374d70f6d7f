// reader-gone [--sigpipe-ignored] PROGRAM
// Becomes PROGRAM (by exec) with its standard output a pipe whose reader has gone before it starts,
// and SIGPIPE at its default, neither ignored nor blocked, whatever this process was given: its
// first write raises SIGPIPE, as in a pipeline whose reader has ended. With --sigpipe-ignored,
// SIGPIPE is ignored instead, as some shells and supervisors start their children: each write then
// fails with EPIPE.
// NOLINTNEXTLINE(modernize-deprecated-headers): POSIX declares sigprocmask there, not in <csignal>.
#include <signal.h>
#include <unistd.h>

#include "end_to_end/cannot_set_up.hpp"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace {

[[noreturn]] void fail(const std::string& what, int error) {
    cannotSetUp("reader-gone", what, std::error_code{error, std::generic_category()});
}

} // namespace

int main(int argc, char** argv) {
    const std::span arguments{argv, static_cast<std::size_t>(argc)};
    const bool ignored =
        arguments.size() == 3 && std::string_view{arguments[1]} == "--sigpipe-ignored";
    if (arguments.size() != 2 && !ignored) {
        std::fputs("usage: reader-gone [--sigpipe-ignored] PROGRAM\n", stderr);
        return EXIT_FAILURE;
    }
    char* const program = arguments.back();

    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        fail("pipe", errno);
    }
    if (close(ends[0]) != 0 || dup2(ends[1], STDOUT_FILENO) < 0 || close(ends[1]) != 0) {
        fail("the pipe as standard output", errno);
    }
    // A handler or an ignored signal would outlive exec too; so would a blocked one.
    signal(SIGPIPE, ignored ? SIG_IGN : SIG_DFL);
    sigset_t pipeSignal{};
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    if (sigprocmask(SIG_UNBLOCK, &pipeSignal, nullptr) != 0) {
        fail("sigprocmask", errno);
    }
    std::array<char*, 2> programArguments{program, nullptr};
    execv(program, programArguments.data());
    fail(std::string{"could not start "} + program, errno);
}
