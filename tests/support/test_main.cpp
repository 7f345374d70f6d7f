// The tests' main: GoogleTest's own, and a guard on standard error. GoogleTest prints the results
// (ctest gives each program --gtest_brief=1); ctest's TIMEOUT stops a test that runs on, and ctest
// names a crash.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <streambuf>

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

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): GoogleTest takes it over.
    testing::UnitTest::GetInstance()->listeners().Append(new StandardErrorGuard);
    return RUN_ALL_TESTS();
}
