/*
 * Runs the built program as a child process and judges it from outside, by its output, its error
 * text and its exit status. The first test joins what it read and compares the whole text under
 * varied arguments and environments; the second compares read by read, to see that lines arrive
 * apart. The last takes the output away in several ways and expects a failure told on standard
 * error.
 */
#include "case_name.hpp"
#include "demo_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The transcript's lines, each with the line end that this system's text streams write.
std::vector<std::string> transcriptLines() {
    std::vector<std::string> lines{
        "LegacyRectangle:  create.  (120,200) => (180,240)",
        "RectangleAdapter: create.  (120,200), width = 60, height = 40",
        "RectangleAdapter: draw.",
        "LegacyRectangle:  oldDraw.  (120,200) => (180,240)",
    };
    for (std::string& line : lines) {
        line += textLineEnd();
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

struct Invocation {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;

    // A failure names the case rather than showing its bytes.
    friend void PrintTo(const Invocation& invocation, std::ostream* out) {
        *out << invocation.name;
    }
};

class RectangleDemoTest : public testing::TestWithParam<Invocation> {};

TEST_P(RectangleDemoTest, WritesTheTranscriptAndSucceeds) {
    const DemoRun run = runDemo(StandardOutput::Pipe, GetParam().arguments, GetParam().environment);

    // Compared as joined text, because a pipe keeps no boundaries between writes: one read may
    // bring several lines or part of one.
    EXPECT_EQ(joined(run.outputReads), joined(transcriptLines()));
    EXPECT_EQ(run.standardError, "");
    // A killed child leaves exitStatus empty, which is unequal to 0, so a timeout or a signal
    // fails here too.
    EXPECT_EQ(run.exitStatus, 0);
}

// Whatever it is given, the program does the same.
INSTANTIATE_TEST_SUITE_P(
    Invocations, RectangleDemoTest,
    testing::Values(Invocation{"Plain", {}, {}},
                    Invocation{
                        "WithArguments", {"--help", "-v", "", "120 200 60 40", "\"a\\\""}, {}},
                    Invocation{"WithEnvironment",
                               {},
                               {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8", "POSIXLY_CORRECT=1"}}),
    CaseName{});

// Each line is flushed as it is made, so that it reaches its reader before the next one starts.
TEST(RectangleDemoWrites, AreOneLineEach) {
    // Asked before the run, so that a system without this kind of output skips the test rather
    // than failing it.
    if (const std::optional<std::string> why = whyUnavailable(StandardOutput::WritePerRead)) {
        GTEST_SKIP() << *why;
    }
    const DemoRun run = runDemo(StandardOutput::WritePerRead, {}, {});

    // Not joined here: two lines that arrived in one read would make a single element and fail the
    // comparison.
    EXPECT_EQ(run.outputReads, transcriptLines());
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
    const DemoRun run = runDemo(GetParam().output, {}, {});

    const std::string& error = run.standardError;
    // Death by a signal, as a write to a closed pipe can cause, leaves no status and so fails; the
    // program has to exit by itself with 1.
    EXPECT_EQ(run.exitStatus, 1);
    // One newline in all, and that one at the end, means exactly one complete line.
    EXPECT_TRUE(error.starts_with("rectangle-demo: ") && error.ends_with('\n') &&
                std::count(error.begin(), error.end(), '\n') == 1)
        << error;
}

INSTANTIATE_TEST_SUITE_P(Outputs, LostOutputTest,
                         testing::Values(LostOutput{"Closed", StandardOutput::Closed},
                                         LostOutput{"ReaderGone", StandardOutput::ReaderGone},
                                         LostOutput{"DeviceFull", StandardOutput::DeviceFull}),
                         CaseName{});

} // namespace
