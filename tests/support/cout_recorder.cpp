/*
 * Puts a recording buffer in std::cout's place for as long as a recorder lives, then gives the
 * stream its old buffer back. Characters reach the recorder through overflow and flushes through
 * sync, which notes how much text had arrived by then. The check for one flush per line works
 * afterwards from those two records alone, by comparing flush positions with line ends.
 */
#include "support/cout_recorder.hpp"

#include "support/test_limits.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

CoutRecorder::CoutRecorder()
    : replaced_{std::cout.rdbuf(this)}, exceptions_{std::cout.exceptions()} {
    // The stream passes on what its buffer throws only when told to.
    std::cout.exceptions(std::ios::badbit);
}

CoutRecorder::~CoutRecorder() {
    std::cout.rdbuf(replaced_);
    std::cout.clear();
    // Last, because setting the mask throws if the stream's state holds a bit it names, and a
    // throw from a destructor ends the program.
    std::cout.exceptions(exceptions_);
}

testing::AssertionResult CoutRecorder::flushedEachLineAtItsEnd() const {
    const auto flushed = [this](std::size_t position) {
        return std::count(flushes_.begin(), flushes_.end(), position);
    };
    std::size_t lines = 0;
    for (std::size_t start = 0; start < text_.size(); ++lines) {
        const std::size_t newline = text_.find('\n', start);
        // A last line without a newline ends with the text, and needs its flush there too. For
        // "ab\n" end is 3: a flush at 1 or 2 is early, and exactly one is due at 3.
        const std::size_t end = newline == std::string::npos ? text_.size() : newline + 1;
        const std::string line = text_.substr(start, end - start);
        // Begins past start, which is the previous line's end and already counted there.
        for (std::size_t position = start + 1; position < end; ++position) {
            if (flushed(position) != 0) {
                return testing::AssertionFailure()
                       << "line " << lines + 1 << " was flushed before its end, after "
                       << testing::PrintToString(line.substr(0, position - start))
                       << ": a line is flushed once, at its end, by std::endl; a std::flush "
                          "before that sends the line's start on its own";
            }
        }
        if (flushed(end) == 0) {
            return testing::AssertionFailure()
                   << "line " << lines + 1 << " was not flushed when it ended, "
                   << testing::PrintToString(line)
                   << ": a line ended by '\\n' waits in the stream's buffer; std::endl ends it "
                      "and flushes it";
        }
        if (flushed(end) > 1) {
            return testing::AssertionFailure()
                   << "line " << lines + 1 << " was flushed " << flushed(end)
                   << " times at its end, " << testing::PrintToString(line)
                   << ": std::endl flushes already, so a std::flush after it is one too many";
        }
        start = end;
    }
    if (flushes_.size() != lines) { // the one place left: before any text
        return testing::AssertionFailure()
               << "std::cout was flushed " << flushes_.size() << " times for " << lines
               << " lines, the first time before anything was written: a line is flushed once, at "
                  "its end";
    }
    return testing::AssertionSuccess();
}

// Adds no separators: each line brings its own newline.
std::string CoutRecorder::joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
    }
    return text;
}

CoutRecorder::int_type CoutRecorder::overflow(int_type character) {
    // Checked before appending, so the text never grows past the limit here.
    if (text_.size() >= limit) {
        throw std::length_error{"more than " + std::to_string(limit) +
                                " characters were written: " + std::string{runawayHint}};
    }
    if (!traits_type::eq_int_type(character, traits_type::eof())) {
        text_.push_back(traits_type::to_char_type(character));
    }
    // Never eof, which would tell the stream that the write failed.
    return traits_type::not_eof(character);
}

int CoutRecorder::sync() {
    flushes_.push_back(text_.size());
    return 0;
}
