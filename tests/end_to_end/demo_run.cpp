/*
 * Makes a DemoRun of what runChild read: it refuses a kind of output this system cannot set up,
 * fixes the deadline before the child starts, and then works out why the child ended.
 */
#include "demo_run.hpp"

#include <chrono>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

std::size_t totalSize(const std::vector<std::string>& pieces) {
    std::size_t size = 0;
    for (const std::string& piece : pieces) {
        size += piece.size();
    }
    return size;
}

} // namespace

DemoRun runDemo(StandardOutput output, const std::vector<std::string>& environment) {
    if (const std::optional<std::string> why = whyUnavailable(output)) {
        throw std::invalid_argument{*why};
    }
    const auto deadline = std::chrono::steady_clock::now() + demoTimeout;
    ChildRun child = runChild(output, environment, deadline);

    DemoRun run;
    run.exitStatus = child.exitStatus;
    // Each stream is measured by itself: 65536 bytes are still within the limit, 65537 are not.
    run.outputLimitReached = totalSize(child.errorPieces) > demoOutputLimit ||
                             totalSize(child.outputPieces) > demoOutputLimit;
    // A child that exited, or went over the limit, does not count as timed out, however late it
    // is.
    run.timedOut =
        !run.exitStatus && !run.outputLimitReached && std::chrono::steady_clock::now() >= deadline;
    for (const std::string& piece : child.errorPieces) {
        run.standardError += piece;
    }
    run.outputReads = std::move(child.outputPieces);
    return run;
}
