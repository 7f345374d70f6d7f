#ifndef TESTS_END_TO_END_DEMO_RUN_HPP
#define TESTS_END_TO_END_DEMO_RUN_HPP

// Runs the built rectangle-demo as a child process, for the cases that CTest cannot set up by
// itself (run_demo.cmake runs the others): its output on a socket that keeps each write apart,
// and on Windows a null standard output, a pipe with no reader, an environment of one's own.
// What depends on the operating system is in demo_run_posix.cpp and demo_run_windows.cpp.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the child's standard output goes.
enum class StandardOutput : std::uint8_t {
    Pipe,         // a pipe, read to its end
    WritePerRead, // a socket on which each write arrives apart from the next (Linux)
    Closed,       // no standard output at all
    ReaderGone,   // a pipe whose reading end is closed before the child starts (Windows)
};

// A child still running after this long is killed: the program needs milliseconds. It is half
// the time a test may take, so that the test can still say why it failed.
inline constexpr std::chrono::milliseconds demoTimeout{RECTANGLE_DEMO_TEST_SECONDS * 1000 / 2};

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

// Runs the program with no arguments and exactly this environment, and waits for it, at most
// demoTimeout. Throws std::system_error when the child cannot be started or read.
[[nodiscard]] DemoRun runDemo(StandardOutput output,
                              const std::vector<std::string>& environment = {});

// The two halves of runDemo: this one, each system's own, starts the child and reads its standard
// error and, where it has one to read, its standard output, one piece a read, until both end,
// the deadline comes or one holds more than demoOutputLimit; the other, in demo_run.cpp, makes
// the DemoRun of what it read.
struct ChildRun {
    std::vector<std::string> errorPieces;
    std::vector<std::string> outputPieces;
    std::optional<int> exitStatus; // empty when it was killed
};
[[nodiscard]] ChildRun runChild(StandardOutput output, const std::vector<std::string>& environment,
                                std::chrono::steady_clock::time_point deadline);

#endif
