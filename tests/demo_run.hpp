#ifndef TESTS_DEMO_RUN_HPP
#define TESTS_DEMO_RUN_HPP

#include <string>
#include <vector>

// Where the child's standard output goes.
enum class StandardOutput {
    Recorded, // a socket that keeps each write(2) apart from the next
    Closed,
    DeviceFull, // /dev/full: every write fails with ENOSPC
};

struct DemoRun {
    std::vector<std::string> writes; // each write to standard output, in order, when Recorded
    std::string standardError;
    int exitStatus = -1; // -1 when the process did not exit normally
};

// Runs the built rectangle-demo with the given arguments and environment and waits for it.
DemoRun runDemo(StandardOutput output, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment);

#endif
