// The recorder's own judge of flushes, fed what it must refuse: each way that a shape can flush its
// lines wrongly, and the refusal that it must give, so that a judge weakened fails here.
#include "support/cout_recorder.hpp"

#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

struct WritingCase {
    const char* name;
    void (*write)();     // what a shape writes, to std::cout: "one\n", then "two\n"
    const char* refusal; // in what flushedEachLineAtItsEnd() says; nullptr where it must accept
};

// Whether the recorder judged the writing as it must: accepted it, or refused it with its words.
testing::AssertionResult judgedAsItMust(const WritingCase& writing) {
    const CoutRecorder recorded;
    writing.write();
    if (recorded.text() != "one\ntwo\n") {
        return testing::AssertionFailure()
               << "the recorder kept " << testing::PrintToString(recorded.text());
    }
    const testing::AssertionResult result = recorded.flushedEachLineAtItsEnd();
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

TEST(CoutRecorder, AcceptsTwoLinesEachFlushedOnceAtItsEndAndRefusesAnyOtherFlushing) {
    // Two lines, rightly, then each way of flushing them wrongly.
    const std::array writings{
        WritingCase{.name = "Right",
                    .write = [] { std::cout << "one" << std::endl
                                            << "two" << std::endl; },
                    .refusal = nullptr},
        WritingCase{.name = "NotFlushedAtItsEnd",
                    .write =
                        [] {
                            std::cout << "one\n"
                                      << "two" << std::endl;
                        },
                    .refusal = "line 1 was not flushed when it ended"},
        WritingCase{
            .name = "FlushedBeforeItsEnd",
            .write =
                [] { std::cout << "on" << std::flush << "e" << std::endl
                               << "two" << std::endl; },
            .refusal = "line 1 was flushed before its end"},
        WritingCase{
            .name = "FlushedTwice",
            .write = [] { std::cout << "one" << std::endl
                                    << std::flush << "two" << std::endl; },
            .refusal = "line 1 was flushed 2 times at its end"},
        WritingCase{
            .name = "FlushedBeforeAnything",
            .write = [] { std::cout << std::flush << "one" << std::endl
                                    << "two" << std::endl; },
            .refusal = "the first time before anything was written"},
        WritingCase{.name = "LastLineNotFlushed",
                    .write = [] { std::cout << "one" << std::endl
                                            << "two\n"; },
                    .refusal = "line 2 was not flushed when it ended"},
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

} // namespace
