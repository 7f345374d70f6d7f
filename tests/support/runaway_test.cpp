// A test that runs on without end, as one does when draw calls itself or loops, with std::cout
// recorded as in the pattern tests and a line written but not flushed: CTest's limit must stop it.
#include "support/cout_recorder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <thread>

namespace {

TEST(Runaway, IsStoppedByCTestsLimit) {
    const CoutRecorder recorded;
    std::cout << "a line, not flushed";
    constexpr std::chrono::milliseconds aWhile{10};
    for (;;) {
        std::this_thread::sleep_for(aWhile);
    }
}

} // namespace
