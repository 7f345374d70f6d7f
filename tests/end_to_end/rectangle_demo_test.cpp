#include "demo_run.hpp"
#include "support/case_name.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <ios>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The expected transcript, line by line, each with the line end that this system's text streams
// write. It is kept in one file, which CI and the cost measurement read too.
std::vector<std::string> transcriptLines() {
    std::ifstream file{RECTANGLE_DEMO_EXPECTED_TRANSCRIPT, std::ios::binary};
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line.append(textLineEnd()));
    }
    if (!file.eof()) {
        throw std::runtime_error{"could not read " RECTANGLE_DEMO_EXPECTED_TRANSCRIPT};
    }
    return lines;
}

std::string joined(const std::vector<std::string>& pieces) {
    std::string text;
    for (const std::string& piece : pieces) {
        text += piece;
    }
    return text;
}

// The text cut after each line end.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    const std::string_view end = textLineEnd();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t found = text.find(end, start);
        const std::size_t next = found == std::string::npos ? text.size() : found + end.size();
        result.push_back(text.substr(start, next - start));
        start = next;
    }
    return result;
}

// Whether the program ended of itself. When it did not, nothing else about the run is worth
// saying.
testing::AssertionResult ended(const DemoRun& run) {
    if (run.outputLimitReached) {
        return testing::AssertionFailure()
               << "rectangle-demo wrote more than " << demoOutputLimit
               << " bytes and was stopped: does something loop or recurse without end (draw "
                  "calling itself, say)?";
    }
    if (run.timedOut) {
        return testing::AssertionFailure()
               << "rectangle-demo did not finish within " << demoTimeout.count()
               << " ms and was stopped: does something loop or recurse without end?";
    }
    if (!run.exitStatus) {
        return testing::AssertionFailure()
               << "rectangle-demo crashed: a recursion without end overflows the stack, for "
                  "one, and a bad pointer does the same";
    }
    return testing::AssertionSuccess();
}

// Each line is flushed as it is made, so that it reaches its reader before the next one starts.
TEST(RectangleDemoWrites, AreOneLineEach) {
    if (const std::optional<std::string> why = whyUnavailable(StandardOutput::WritePerRead)) {
        GTEST_SKIP() << *why;
    }
    const DemoRun run = runDemo(StandardOutput::WritePerRead);
    ASSERT_TRUE(ended(run));

    // A line that is not flushed reaches the reader with the next one, in the same read.
    for (std::size_t i = 0; i < run.outputReads.size(); ++i) {
        const std::vector<std::string> inRead = lines(run.outputReads[i]);
        if (inRead.size() > 1) {
            ADD_FAILURE() << "read " << i + 1 << " held " << inRead.size() << " lines, so "
                          << testing::PrintToString(inRead.front())
                          << " was not flushed when it ended: '\\n' ends a line, std::endl ends "
                             "it and flushes it";
            break;
        }
    }
    const std::vector<std::string> written = lines(joined(run.outputReads));
    EXPECT_EQ(written.size(), transcriptLines().size());
    EXPECT_EQ(run.exitStatus, 0);
}

struct LostOutput {
    const char* name;
    StandardOutput output;

    friend void PrintTo(const LostOutput& lostOutput, std::ostream* out) {
        *out << lostOutput.name;
    }
};

class LostOutputTest : public testing::TestWithParam<LostOutput> {};

TEST_P(LostOutputTest, IsReportedOnOneLineAndFails) {
    if (const std::optional<std::string> why = whyUnavailable(GetParam().output)) {
        GTEST_SKIP() << *why;
    }
    const DemoRun run = runDemo(GetParam().output);
    ASSERT_TRUE(ended(run));

    const std::string& error = run.standardError;
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_TRUE(error.starts_with("rectangle-demo: ") && error.ends_with('\n') &&
                std::count(error.begin(), error.end(), '\n') == 1)
        << error;
}

// Elsewhere CTest sets up a closed standard output and an environment of its own itself
// (run_demo.cmake); on Windows it cannot.
#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(Outputs, LostOutputTest,
                         testing::Values(LostOutput{"ReaderGone", StandardOutput::ReaderGone},
                                         LostOutput{"NullHandle", StandardOutput::Closed}),
                         CaseName{});

TEST(RectangleDemoEnvironment, LeavesTheRunAsItIsWithout) {
    const DemoRun plain = runDemo(StandardOutput::Pipe);
    ASSERT_TRUE(ended(plain));
    const DemoRun run = runDemo(StandardOutput::Pipe,
                                {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8", "POSIXLY_CORRECT=1"});
    ASSERT_TRUE(ended(run));

    EXPECT_EQ(joined(run.outputReads), joined(plain.outputReads));
    EXPECT_EQ(run.standardError, plain.standardError);
    EXPECT_EQ(run.exitStatus, plain.exitStatus);
}
#else
INSTANTIATE_TEST_SUITE_P(Outputs, LostOutputTest,
                         testing::Values(LostOutput{"ReaderGone", StandardOutput::ReaderGone}),
                         CaseName{});
#endif

} // namespace
