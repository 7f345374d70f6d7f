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
// once, at its end: EXPECT_EQ(CoutRecorder::joined(lines), recorded.text()) for the text, whose
// diff GoogleTest prints, and EXPECT_TRUE(recorded.flushedEachLineAtItsEnd()) for the flushes.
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

    // Everything written so far.
    [[nodiscard]] const std::string& text() const { return text_; }

    // Whether each line written so far was flushed once, as soon as it ended, and nothing was
    // flushed elsewhere, as std::endl does; when not, which line, and what was done instead.
    [[nodiscard]] testing::AssertionResult flushedEachLineAtItsEnd() const;

    // The lines one after another, as a shape writes them.
    [[nodiscard]] static std::string joined(const std::vector<std::string>& lines);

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
