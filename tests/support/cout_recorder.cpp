/*
 * Keeps the text and the flushes of std::cout, then checks both against the expected lines. The
 * buffer sets up no put area, so each character goes through overflow into text_, and the size of
 * text_ when sync runs is where that flush fell. wrote splits the text into lines, compares them
 * through lineDiff, and looks at flushes_ only once the text matches.
 */
#include "support/cout_recorder.hpp"

#include "support/line_diff.hpp"
#include "support/test_limits.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

// rdbuf(this) returns the buffer it displaces, so a recorder made while another is alive holds
// that one: they must be destroyed in reverse order.
CoutRecorder::CoutRecorder()
    : replaced_{std::cout.rdbuf(this)}, exceptions_{std::cout.exceptions()} {
    // The stream passes on what its buffer throws only when told to.
    std::cout.exceptions(std::ios::badbit);
}

CoutRecorder::~CoutRecorder() {
    std::cout.rdbuf(replaced_);
    // A write past the limit leaves badbit set, and restoring a mask that includes a bit already
    // set would throw out of this destructor: the state is cleared first.
    std::cout.clear();
    std::cout.exceptions(exceptions_);
}

testing::AssertionResult CoutRecorder::wrote(const std::vector<std::string>& expected) const {
    std::vector<std::string> written;
    std::vector<std::size_t> lineEnds; // where each line ends in the text
    for (std::size_t start = 0; start < text_.size();) {
        const std::size_t newline = text_.find('\n', start);
        // A last line without a newline still counts: "ab\ncd" gives "ab\n" and "cd", ending at 3
        // and 5.
        const std::size_t end = newline == std::string::npos ? text_.size() : newline + 1;
        written.push_back(text_.substr(start, end - start));
        lineEnds.push_back(end);
        start = end;
    }
    if (const std::string diff = lineDiff(expected, written); !diff.empty()) {
        return testing::AssertionFailure() << diff;
    }
    const auto flushed = [this](std::size_t position) {
        return std::count(flushes_.begin(), flushes_.end(), position);
    };
    for (std::size_t i = 0; i < written.size(); ++i) {
        // In "ab\ncd\n" the second line runs from 3 to 6, so 4 and 5 are inside it; a flush at 3
        // belongs to the first line's end.
        const std::size_t start = lineEnds[i] - written[i].size();
        for (std::size_t position = start + 1; position < lineEnds[i]; ++position) {
            if (flushed(position) != 0) {
                return testing::AssertionFailure()
                       << "line " << i + 1 << " is right, but it was flushed before its end, after "
                       << testing::PrintToString(written[i].substr(0, position - start))
                       << ": a line is flushed once, at its end, by std::endl; a std::flush "
                          "before that sends the line's start on its own";
            }
        }
        if (flushed(lineEnds[i]) == 0) {
            return testing::AssertionFailure()
                   << "line " << i + 1 << " is right, but it was not flushed when it ended, "
                   << testing::PrintToString(written[i])
                   << ": a line ended by '\\n' waits in the stream's buffer; std::endl ends it "
                      "and flushes it";
        }
        if (flushed(lineEnds[i]) > 1) {
            return testing::AssertionFailure()
                   << "line " << i + 1 << " is right, but it was flushed " << flushed(lineEnds[i])
                   << " times at its end, " << testing::PrintToString(written[i])
                   << ": std::endl flushes already, so a std::flush after it is one too many";
        }
    }
    // By now each line has exactly one flush, at its end, so a surplus can only stand at position
    // 0, which the loop never visits.
    if (flushes_.size() != written.size()) { // the one place left: before any text
        return testing::AssertionFailure()
               << "std::cout was flushed " << flushes_.size() << " times for " << written.size()
               << " lines, the first time before anything was written: a line is flushed once, at "
                  "its end";
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult CoutRecorder::wrote(const char* /*ruleExpression*/,
                                             const char* /*expectedExpression*/,
                                             const std::string& rule,
                                             const std::vector<std::string>& expected) const {
    const testing::AssertionResult result = wrote(expected);
    if (result) {
        return result;
    }
    return testing::AssertionFailure() << rule << ":\n" << result.message();
}

CoutRecorder::int_type CoutRecorder::overflow(int_type character) {
    // Checked before storing, so 65536 characters fit and the next one throws; the stream sets
    // badbit and, with the constructor's mask, rethrows to the writer.
    if (text_.size() >= limit) {
        throw std::length_error{"more than " + std::to_string(limit) +
                                " characters were written: " + std::string{runawayHint}};
    }
    if (!traits_type::eq_int_type(character, traits_type::eof())) {
        text_.push_back(traits_type::to_char_type(character));
    }
    return traits_type::not_eof(character);
}

int CoutRecorder::sync() {
    // std::endl puts its newline before it flushes, so "ab" and std::endl record 3.
    flushes_.push_back(text_.size());
    return 0;
}
