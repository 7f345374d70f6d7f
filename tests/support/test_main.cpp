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
#include <memory>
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

// GoogleTest's brief mode without its totals: ctest runs one test a process, and "1 test from 1
// test suite ran" and "0 tests passed" after each failure say nothing that ctest does not. What
// failed, where and why; and a skip, which ctest reads as one. Written with the C library: a test
// may have taken std::cout's buffer over, to record what the shapes write.
class FailuresOnly final : public testing::EmptyTestEventListener {
public:
    void OnTestPartResult(const testing::TestPartResult& part) override {
        if (part.type() == testing::TestPartResult::kSuccess) {
            return;
        }
        std::ostringstream report;
        if (part.file_name() != nullptr) {
            report << part.file_name() << ":" << part.line_number() << ": ";
        }
        report << (part.skipped() ? "Skipped" : "Failure") << "\n" << part.message() << "\n";
        std::fputs(report.str().c_str(), stdout);
    }

    // A failed test's name is on ctest's own line; a skipped one's is how ctest knows it skipped.
    void OnTestEnd(const testing::TestInfo& test) override {
        if (test.result()->Skipped()) {
            const std::string line =
                std::string{"[  SKIPPED ] "} + test.test_suite_name() + "." + test.name() + "\n";
            std::fputs(line.c_str(), stdout);
        }
        std::fflush(stdout);
    }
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
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // Only where GoogleTest would print briefly, as ctest asks: run by hand, it reports in full.
    if (GTEST_FLAG_GET(brief)) {
        // GoogleTest gives its printer back to be destroyed here.
        const std::unique_ptr<testing::TestEventListener> printer{
            listeners.Release(listeners.default_result_printer())};
        // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): GoogleTest takes it over.
        listeners.Append(new FailuresOnly);
    }
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): GoogleTest takes it over.
    listeners.Append(new StandardErrorGuard);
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
