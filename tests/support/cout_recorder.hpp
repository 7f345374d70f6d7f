#ifndef TESTS_SUPPORT_COUT_RECORDER_HPP
#define TESTS_SUPPORT_COUT_RECORDER_HPP

#include <gtest/gtest.h>

#include <cstddef>
#include <ios>
#include <streambuf>
#include <string>
#include <vector>

// Takes the place of std::cout's buffer for its lifetime and records what is written to it and
// where each flush falls, so that a test can see not only the text but that every line was flushed
// once, at its end.
// It records a bounded amount: beyond that, the write that goes on throws, so that a shape that
// writes without end fails its test at once rather than filling the memory.
class CoutRecorder final : public std::streambuf {
public:
    static constexpr std::size_t limit = 65536;

    CoutRecorder();
    CoutRecorder(const CoutRecorder&) = delete;
    CoutRecorder(CoutRecorder&&) = delete;
    CoutRecorder& operator=(const CoutRecorder&) = delete;
    CoutRecorder& operator=(CoutRecorder&&) = delete;
    ~CoutRecorder() override;

    // Whether exactly these lines were written, each flushed once, as soon as it ended, and nothing
    // flushed elsewhere; when not, what differs, line by line, or which flush is wrong.
    [[nodiscard]] testing::AssertionResult wrote(const std::vector<std::string>& expected) const;
    // The same, for EXPECT_PRED_FORMAT2(recorder.wrote, rule, expected): a failure says first the
    // rule that the lines follow, in words, where EXPECT_TRUE would say the expression.
    [[nodiscard]] testing::AssertionResult wrote(const char* /*ruleExpression*/,
                                                 const char* /*expectedExpression*/,
                                                 const std::string& rule,
                                                 const std::vector<std::string>& expected) const;

protected:
    int_type overflow(int_type character) override;
    int sync() override;

private:
    std::streambuf* replaced_;
    std::ios::iostate exceptions_;
    std::string text_;
    std::vector<std::size_t> flushes_; // where the text stood at each flush, in order
};

#endif
