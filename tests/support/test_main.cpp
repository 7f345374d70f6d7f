// The tests' main: GoogleTest's own, with a watchdog, and a guard on standard error. Given
// --watchdog, as ctest gives it, the program is stopped after testSeconds (see
// tests/CMakeLists.txt) with a line that says why, which ctest's own timeout cannot print. Run by
// hand, in a debugger say, it has no watchdog. A crash, too, is reported as what it most likely is.
#include "support/crash_report.hpp"
#include "support/test_limits.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <span>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <thread>

namespace {

// Records what each test writes to std::cerr and to std::clog, and fails a test that writes to
// either: the shapes write their lines to std::cout, and nothing anywhere else.
class StandardErrorGuard final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        cerr_ = std::cerr.rdbuf(&cerrWritten_);
        clog_ = std::clog.rdbuf(&clogWritten_);
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        std::cerr.rdbuf(cerr_);
        std::clog.rdbuf(clog_);
        expectNothingIn(cerrWritten_, "std::cerr");
        expectNothingIn(clogWritten_, "std::clog");
    }

private:
    static void expectNothingIn(std::stringbuf& written, const char* stream) {
        EXPECT_TRUE(written.str().empty())
            << "the test wrote " << testing::PrintToString(written.str()) << " to " << stream
            << ": the shapes write their lines to std::cout, and nothing anywhere else";
        written.str("");
    }

    std::stringbuf cerrWritten_;
    std::stringbuf clogWritten_;
    std::streambuf* cerr_ = nullptr;
    std::streambuf* clog_ = nullptr;
};

// Written with the C library, which locks the stream for each call: std::cerr is tied to
// std::cout, which a test may be writing to, and a write to it would flush std::cout from this
// thread.
[[noreturn]] void stopRunaway() {
    const std::string message =
        "\nStopped: this test has not finished after " + std::to_string(testSeconds) +
        " s, though it needs milliseconds: " + std::string{runawayHint} + "\n";
    std::fputs(message.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char** argv) {
    reportCrashes();
    testing::InitGoogleTest(&argc, argv); // takes out GoogleTest's own arguments
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): GoogleTest takes it over.
    testing::UnitTest::GetInstance()->listeners().Append(new StandardErrorGuard);
    bool watched = false;
    for (const std::string_view argument : std::span{argv, static_cast<std::size_t>(argc)}) {
        watched = watched || argument == "--watchdog";
    }
    if (watched) {
        std::thread{[] {
            std::this_thread::sleep_for(std::chrono::seconds{testSeconds});
            stopRunaway();
        }}.detach();
    }
    return RUN_ALL_TESTS();
}
