#include "case_name.hpp"
#include "demo_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> transcript{
    "LegacyRectangle:  create.  (120,200) => (180,240)\n",
    "RectangleAdapter: create.  (120,200), width = 60, height = 40\n",
    "RectangleAdapter: draw.\n",
    "LegacyRectangle:  oldDraw.  (120,200) => (180,240)\n",
};

struct Invocation {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
};

class RectangleDemoTest : public testing::TestWithParam<Invocation> {};

TEST_P(RectangleDemoTest, WritesTheTranscriptOneLineAWriteAndSucceeds) {
    const DemoRun run =
        runDemo(StandardOutput::Recorded, GetParam().arguments, GetParam().environment);

    EXPECT_EQ(run.writes, transcript);
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.exitStatus, 0);
}

// Whatever it is given, the program does the same.
INSTANTIATE_TEST_SUITE_P(
    Invocations, RectangleDemoTest,
    testing::Values(Invocation{"Plain", {}, {}},
                    Invocation{"WithArguments", {"--help", "-v", "", "120 200 60 40"}, {}},
                    Invocation{"WithEnvironment",
                               {},
                               {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8", "POSIXLY_CORRECT=1"}}),
    CaseName{});

class LostOutputTest : public testing::TestWithParam<StandardOutput> {};

TEST_P(LostOutputTest, IsReportedOnOneLineAndFails) {
    const DemoRun run = runDemo(GetParam(), {}, {});

    const std::string& error = run.standardError;
    EXPECT_NE(run.exitStatus, 0);
    EXPECT_TRUE(error.starts_with("rectangle-demo: ") && error.ends_with('\n') &&
                std::count(error.begin(), error.end(), '\n') == 1)
        << error;
}

INSTANTIATE_TEST_SUITE_P(Outputs, LostOutputTest,
                         testing::Values(StandardOutput::Closed, StandardOutput::DeviceFull),
                         [](const testing::TestParamInfo<StandardOutput>& output) {
                             return output.param == StandardOutput::Closed ? "Closed"
                                                                           : "DeviceFull";
                         });

} // namespace
