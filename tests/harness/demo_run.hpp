#ifndef TESTS_HARNESS_DEMO_RUN_HPP
#define TESTS_HARNESS_DEMO_RUN_HPP

// Runs the built rectangle-demo as a child process. Everything in the tests that depends on the
// operating system is behind this header, in demo_run_posix.cpp and demo_run_windows.cpp.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the child's standard output goes.
enum class StandardOutput {
    Pipe,         // a pipe, read to its end
    WritePerRead, // a socket on which each write arrives apart from the next (Linux)
    Closed,       // no standard output at all
    ReaderGone,   // a pipe whose reading end is closed before the child starts (Windows)
    DeviceFull,   // /dev/full, on which every write fails (Linux)
};

// A child still running after this long is killed: the program needs milliseconds.
inline constexpr std::chrono::seconds demoTimeout{5};

// A child that writes more than this many bytes to a stream is killed: the program writes a few
// hundred, and one that writes without end would otherwise fill the memory until the timeout.
inline constexpr std::size_t demoOutputLimit = 65536;

struct DemoRun {
    std::vector<std::string> outputReads; // standard output, one piece a read
    std::string standardError;
    // Empty when the child was killed: by a signal, on the timeout or on the output limit.
    std::optional<int> exitStatus;
    bool timedOut = false;
    bool outputLimitReached = false;
};

// Why `output` cannot be set up on this system; nothing when it can.
[[nodiscard]] std::optional<std::string> whyUnavailable(StandardOutput output);

// What ends a line that a text stream writes here.
[[nodiscard]] std::string_view textLineEnd();

// What a failure to start the program says first. The tests' build does not wait for the
// program's, so building only them leaves nothing to start.
inline constexpr const char* demoStartFailure =
    "could not start " RECTANGLE_DEMO_PATH " (is the target rectangle-demo built?)";

// Runs the program with exactly these arguments and environment and waits for it, at most
// demoTimeout. Throws std::system_error when the child cannot be started or read.
[[nodiscard]] DemoRun runDemo(StandardOutput output, const std::vector<std::string>& arguments,
                              const std::vector<std::string>& environment);

#endif
