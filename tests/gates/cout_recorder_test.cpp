// The recorder's own comparison, fed what it must refuse: each way that a shape can write its lines
// wrongly, and the refusal that it must give, so that a comparison weakened fails here.
#include "support/cout_recorder.hpp"

#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

struct WritingCase {
    const char* name;
    void (*write)();     // what a shape writes, to std::cout
    const char* refusal; // in what wrote({"one\n", "two\n"}) says; nullptr where it must accept
};

// Whether the recorder judged the writing as it must: accepted it, or refused it with its words.
testing::AssertionResult judgedAsItMust(const WritingCase& writing) {
    const CoutRecorder recorded;
    writing.write();
    const testing::AssertionResult result = recorded.wrote({"one\n", "two\n"});
    if (writing.refusal == nullptr) {
        return result;
    }
    if (result) {
        return testing::AssertionFailure()
               << "the recorder accepted what it must refuse, with: " << writing.refusal;
    }
    if (std::string{result.message()}.find(writing.refusal) == std::string::npos) {
        return testing::AssertionFailure() << "it refused, but said: " << result.message();
    }
    return testing::AssertionSuccess();
}

TEST(CoutRecorder, AcceptsTwoLinesEachFlushedOnceAtItsEndAndRefusesAnyOtherWriting) {
    // Two lines, rightly, then each way of writing them wrongly.
    const std::array writings{
        WritingCase{.name = "Right",
                    .write = [] { std::cout << "one" << std::endl
                                            << "two" << std::endl; },
                    .refusal = nullptr},
        WritingCase{.name = "ALineDiffers",
                    .write = [] { std::cout << "one" << std::endl
                                            << "tw0" << std::endl; },
                    .refusal = R"(line 2, expected: "two\n")"},
        WritingCase{.name = "ALineMissing",
                    .write = [] { std::cout << "one" << std::endl; },
                    .refusal = "line 2, written:  none"},
        WritingCase{.name = "NotFlushedAtItsEnd",
                    .write =
                        [] {
                            std::cout << "one\n"
                                      << "two" << std::endl;
                        },
                    .refusal = "line 1 is right, but it was not flushed when it ended"},
        WritingCase{
            .name = "FlushedBeforeItsEnd",
            .write =
                [] { std::cout << "on" << std::flush << "e" << std::endl
                               << "two" << std::endl; },
            .refusal = "line 1 is right, but it was flushed before its end"},
        WritingCase{
            .name = "FlushedTwice",
            .write = [] { std::cout << "one" << std::endl
                                    << std::flush << "two" << std::endl; },
            .refusal = "line 1 is right, but it was flushed 2 times at its end"},
        WritingCase{
            .name = "FlushedBeforeAnything",
            .write = [] { std::cout << std::flush << "one" << std::endl
                                    << "two" << std::endl; },
            .refusal = "the first time before anything was written"},
    };
    for (const WritingCase& writing : writings) {
        EXPECT_TRUE(judgedAsItMust(writing)) << "the case " << writing.name;
    }
}

// A shape that writes without end fails at the limit, rather than filling the memory.
TEST(CoutRecorder, StopsAWriterThatRunsOnAtItsLimit) {
    const CoutRecorder recorded;
    const std::string line(CoutRecorder::limit + 1, 'x');

    EXPECT_THROW(std::cout << line << std::flush, std::length_error);
}

// However many lines differ, the report shows the first few.
TEST(CoutRecorder, ShowsOnlyTheFirstLinesThatDiffer) {
    const CoutRecorder recorded;
    std::cout << "a" << std::endl << "b" << std::endl << "c" << std::endl << "d" << std::endl;

    const testing::AssertionResult result = recorded.wrote({"1\n", "2\n", "3\n", "4\n"});

    EXPECT_FALSE(result);
    EXPECT_NE(std::string{result.message()}.find("and 1 more lines that differ"), std::string::npos)
        << result.message();
}

// Lines that differ alike, as a line written twice does, are told once.
TEST(CoutRecorder, TellsLinesThatDifferAlikeOnce) {
    const CoutRecorder recorded;
    std::cout << "a" << std::endl << "b" << std::endl << "a" << std::endl;

    const testing::AssertionResult result = recorded.wrote({"1\n", "b\n", "1\n"});

    EXPECT_EQ(std::string{result.message()}, "lines 1 and 3, expected: \"1\\n\"\n"
                                             "lines 1 and 3, written:  \"a\\n\"");
}

} // namespace
