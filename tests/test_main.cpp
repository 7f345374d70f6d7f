// The tests' main: GoogleTest's own, with a watchdog. Every test here needs milliseconds, so one
// still running after the seconds that the argument --watchdog=SECONDS gives loops or recurses
// without end: it is stopped with a line that says so, before the test runner's own timeout,
// which would say less. Without the argument, there is no watchdog. A crash, too, is reported as
// what it most likely is.
#include "harness/crash_report.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <span>
#include <sstream>
#include <string_view>
#include <thread>

int main(int argc, char** argv) {
    reportCrashes();
    testing::InitGoogleTest(&argc, argv); // takes out GoogleTest's own arguments
    int allowedSeconds = 0;
    constexpr std::string_view watchdog = "--watchdog=";
    for (const std::string_view argument : std::span{argv, static_cast<std::size_t>(argc)}) {
        if (argument.starts_with(watchdog)) {
            std::istringstream{std::string{argument.substr(watchdog.size())}} >> allowedSeconds;
        }
    }
    if (allowedSeconds <= 0) {
        return RUN_ALL_TESTS();
    }
    std::thread{[allowedSeconds] {
        const std::chrono::seconds allowed{allowedSeconds};
        std::this_thread::sleep_for(allowed);
        std::cerr << "\nStopped: this test has not finished after " << allowed.count()
                  << " s, though it needs milliseconds: does something loop or recurse without "
                     "end (draw calling itself, say)?"
                  << std::endl;
        std::_Exit(EXIT_FAILURE);
    }}.detach();
    return RUN_ALL_TESTS();
}
