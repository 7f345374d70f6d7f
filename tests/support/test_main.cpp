// The tests' main: GoogleTest's own, with a watchdog. Every test here needs milliseconds, so one
// still running after RECTANGLE_DEMO_TEST_SECONDS loops or recurses without end: given
// --watchdog, as ctest gives it, the program is stopped then with a line that says so, which
// ctest's own timeout cannot print. Run by hand, in a debugger say, it has no watchdog. A crash,
// too, is reported as what it most likely is.
#include "support/crash_report.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <thread>

namespace {

// Written with the C library, which locks the stream for each call: std::cerr is tied to
// std::cout, which a test may be writing to, and a write to it would flush std::cout from this
// thread.
[[noreturn]] void stopRunaway() {
    const std::string message =
        "\nStopped: this test has not finished after " +
        std::to_string(RECTANGLE_DEMO_TEST_SECONDS) +
        " s, though it needs milliseconds: does something loop or recurse without end (draw "
        "calling itself, say)?\n";
    std::fputs(message.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char** argv) {
    reportCrashes();
    testing::InitGoogleTest(&argc, argv); // takes out GoogleTest's own arguments
    bool watched = false;
    for (const std::string_view argument : std::span{argv, static_cast<std::size_t>(argc)}) {
        watched = watched || argument == "--watchdog";
    }
    if (watched) {
        std::thread{[] {
            std::this_thread::sleep_for(std::chrono::seconds{RECTANGLE_DEMO_TEST_SECONDS});
            stopRunaway();
        }}.detach();
    }
    return RUN_ALL_TESTS();
}
