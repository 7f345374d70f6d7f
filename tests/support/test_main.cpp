// The tests' main: GoogleTest's own, and a guard on standard error. GoogleTest prints the results
// (ctest gives each program --gtest_brief=1); ctest's TIMEOUT stops a test that runs on, and ctest
// names a crash.
#include "support/test_limits.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <sstream>
#include <streambuf>

namespace {

// Records what each test writes to std::cerr and to std::clog, and fails a test that writes to
// either: the shapes write their lines to std::cout, and nothing anywhere else. Meanwhile std::cerr
// is tied to nothing: a write to it would flush std::cout first, and the flushes of std::cout that
// a test judges are the shapes' own.
class StandardErrorGuard final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        cerr_ = std::cerr.rdbuf(&cerrWritten_);
        clog_ = std::clog.rdbuf(&clogWritten_);
        cerrTie_ = std::cerr.tie(nullptr);
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        std::cerr.tie(cerrTie_);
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
    std::ostream* cerrTie_ = nullptr;
};

// Ends the program as the test after a failing one starts: the cases of a program are those of one
// rule, and a mistake against it fails many alike, so the first failure is the one report.
// GoogleTest's own --gtest_fail_fast would go on to print a "Skipped" for each case after it.
class StopAfterFailure final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        if (testing::UnitTest::GetInstance()->failed_test_count() > 0) {
            std::cout.flush();
            std::fflush(stdout);
            std::_Exit(1);
        }
    }
};

} // namespace

// Where every test that was to run was skipped, none failing, the program ends with skippedExit,
// by which CTest shows its test Skipped rather than passed.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    // NOLINTBEGIN(cppcoreguidelines-owning-memory): GoogleTest takes them over.
    tests.listeners().Append(new StopAfterFailure);
    tests.listeners().Append(new StandardErrorGuard);
    // NOLINTEND(cppcoreguidelines-owning-memory)
    const int result = RUN_ALL_TESTS();
    if (result == 0 && tests.test_to_run_count() > 0 &&
        tests.skipped_test_count() == tests.test_to_run_count()) {
        return skippedExit;
    }
    return result;
}
