// terminal PROGRAM
// Runs PROGRAM with its standard output a pseudo-terminal, as in a terminal window, and writes what
// it wrote there to this standard output; exits with its status, or 128 + the signal that ended it.
// The terminal's output processing is off, so that its bytes arrive as the program wrote them (a
// terminal would make each "\n" a "\r\n").
#include <fcntl.h>
// NOLINTNEXTLINE(modernize-deprecated-headers): POSIX declares posix_openpt and ptsname there.
#include <stdlib.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "end_to_end/cannot_set_up.hpp"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <system_error>

namespace {

constexpr std::size_t bufferSize = 4096;
constexpr int signalStatus = 128; // a shell's status for a program that a signal ended, less it

[[noreturn]] void fail(const std::string& what, int error) {
    cannotSetUp("terminal", what, std::error_code{error, std::generic_category()});
}

// In the child: the terminal, without output processing, as its standard output; then PROGRAM.
[[noreturn]] void becomeProgram(const char* terminal, char* program) {
    setsid(); // the terminal may become this session's, as a shell's is
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): POSIX's open takes its mode so.
    const int output = open(terminal, O_RDWR);
    if (output < 0) {
        fail(std::string{"open "} + terminal, errno);
    }
    termios settings{};
    if (tcgetattr(output, &settings) != 0) {
        fail("tcgetattr", errno);
    }
    settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    if (tcsetattr(output, TCSANOW, &settings) != 0 || dup2(output, STDOUT_FILENO) < 0) {
        fail("the terminal as standard output", errno);
    }
    close(output);
    std::array<char*, 2> programArguments{program, nullptr};
    execv(program, programArguments.data());
    fail(std::string{"could not start "} + program, errno);
}

} // namespace

int main(int argc, char** argv) {
    const std::span arguments{argv, static_cast<std::size_t>(argc)};
    if (arguments.size() != 2) {
        std::fputs("usage: terminal PROGRAM\n", stderr);
        return EXIT_FAILURE;
    }
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) {
        fail("posix_openpt", errno);
    }
    const char* const name = ptsname(terminal);
    if (name == nullptr) {
        fail("ptsname", errno);
    }
    const std::string path{name};
    const pid_t child = fork();
    if (child < 0) {
        fail("fork", errno);
    }
    if (child == 0) {
        close(terminal);
        becomeProgram(path.c_str(), arguments[1]);
    }
    // What it writes, until its end of the terminal closes: Linux then reports EIO, macOS an end.
    std::array<char, bufferSize> buffer{};
    for (;;) {
        const ssize_t count = read(terminal, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        std::fwrite(buffer.data(), 1, static_cast<std::size_t>(count), stdout);
    }
    std::fflush(stdout);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            fail("waitpid", errno);
        }
    }
    if (WIFSIGNALED(status)) {
        return signalStatus + WTERMSIG(status);
    }
    return WEXITSTATUS(status);
}
