// file-size-limit BYTES PROGRAM
// Becomes PROGRAM (by exec), with its standard streams as they are, in a process where no file can
// grow beyond BYTES: a write past that fails with EFBIG, as on a full disk, rather than ending the
// process with SIGXFSZ, which is ignored.
// NOLINTNEXTLINE(modernize-deprecated-headers): POSIX declares SIGXFSZ there, not in <csignal>.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "end_to_end/cannot_set_up.hpp"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <system_error>

namespace {

[[noreturn]] void fail(const std::string& what, int error) {
    cannotSetUp("file-size-limit", what, std::error_code{error, std::generic_category()});
}

} // namespace

int main(int argc, char** argv) {
    const std::span arguments{argv, static_cast<std::size_t>(argc)};
    rlim_t bytes = 0;
    const std::string size = arguments.size() == 3 ? arguments[1] : "";
    const char* const end = std::to_address(size.end());
    if (const auto parsed = std::from_chars(size.c_str(), end, bytes);
        size.empty() || parsed.ec != std::errc{} || parsed.ptr != end) {
        std::fputs("usage: file-size-limit BYTES PROGRAM\n", stderr);
        return EXIT_FAILURE;
    }
    char* const program = arguments[2];

    // An ignored signal stays ignored across exec.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        fail("getrlimit", errno);
    }
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        fail("setrlimit", errno);
    }
    std::array<char*, 2> programArguments{program, nullptr};
    execv(program, programArguments.data());
    fail(std::string{"could not start "} + program, errno);
}
