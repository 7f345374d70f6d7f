#ifndef TESTS_SUPPORT_CHILD_PROCESS_HPP
#define TESTS_SUPPORT_CHILD_PROCESS_HPP

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Starts a program as a process of its own, with its standard streams set up as a test needs,
// waits for it within a limit and kills it there, and hands back what it wrote and how it ended.
// One implementation for POSIX systems and one for Windows; what a system cannot set up, it
// refuses by throwing CannotSetUp, which a test reports as Skipped.

// Where the child's standard output goes.
enum class OutputTo : std::uint8_t {
    pipe,           // a pipe, read whole into ChildRun::output
    terminal,       // a pseudo-terminal, output processing off, read into ChildRun::output (POSIX)
    separateWrites, // a socket that keeps each write apart, one piece each in ChildRun::writes
                    // (Linux)
    file,           // the file Launch::outputFile, /dev/full say
    none,           // nothing: standard output closed (POSIX), a null handle (Windows)
    readerGone,     // a pipe whose reading end was closed before the child started
};

// Where the child's standard input comes from.
enum class InputFrom : std::uint8_t {
    nothing,  // the null device: it ends at once
    openPipe, // a pipe that stays open, and empty, until the child ends
};

// NOLINTBEGIN(readability-redundant-member-init): with {}, a designated initializer may leave a
// member out without GCC's and Clang's -Wmissing-field-initializers.
struct Launch {
    std::string program{};
    std::vector<std::string> arguments{};
    // Exactly these NAME=VALUE variables, or, where empty, this process's own.
    std::optional<std::vector<std::string>> environment{};
    OutputTo output = OutputTo::pipe;
    std::string outputFile{};
    InputFrom input = InputFrom::nothing;
    // No file may grow beyond this: a write past it fails with EFBIG, as on a full disk (POSIX).
    std::optional<std::uintmax_t> fileSizeLimit{};
    // SIGPIPE ignored, as some shells and supervisors start their children; otherwise at its
    // default, whatever this process has (POSIX).
    bool sigpipeIgnored = false;
};
// NOLINTEND(readability-redundant-member-init)

struct ChildRun {
    enum class Ending : std::uint8_t { exited, signalled, timedOut };

    std::string output;              // OutputTo::pipe and terminal
    std::vector<std::string> writes; // OutputTo::separateWrites
    std::string error;               // standard error, always a pipe
    Ending ending = Ending::exited;
    int status = 0; // the exit status, or the signal's number
};

// This system cannot give the child what the launch asks; the message says what it lacks.
class CannotSetUp final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs the launch to its end, or kills it once it has run for `limit`. Throws CannotSetUp as above,
// and std::system_error where the child could not be started or followed.
ChildRun runChild(const Launch& launch, std::chrono::milliseconds limit);

// The value of this process's environment variable `name`, where it is set.
std::optional<std::string> environmentVariable(const char* name);

// SIGPIPE, where the system has it, as ChildRun::status names a signal.
std::optional<int> pipeSignal();

#endif
