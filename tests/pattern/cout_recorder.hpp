#ifndef TESTS_PATTERN_COUT_RECORDER_HPP
#define TESTS_PATTERN_COUT_RECORDER_HPP

#include <cstddef>
#include <streambuf>
#include <string>
#include <vector>

// Takes the place of std::cout's buffer for its lifetime and records what is written to it and
// where each flush falls, so that a test can see not only the text but that every line was flushed.
class CoutRecorder final : public std::streambuf {
public:
    CoutRecorder();
    CoutRecorder(const CoutRecorder&) = delete;
    CoutRecorder(CoutRecorder&&) = delete;
    CoutRecorder& operator=(const CoutRecorder&) = delete;
    CoutRecorder& operator=(CoutRecorder&&) = delete;
    ~CoutRecorder() override;

    // The text written so far, cut after each flush. Text that no flush has followed is left
    // out, so a line written but not flushed is missing.
    [[nodiscard]] std::vector<std::string> flushedPieces() const;

protected:
    int_type overflow(int_type character) override;
    int sync() override;

private:
    std::streambuf* replaced_;
    std::string text_;
    std::vector<std::size_t> flushEnds_;
};

#endif
