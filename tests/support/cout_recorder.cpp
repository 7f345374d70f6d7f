#include "support/cout_recorder.hpp"

#include "support/line_diff.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <iostream>
#include <set>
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
    std::cout.exceptions(exceptions_);
}

testing::AssertionResult CoutRecorder::wrote(const std::vector<std::string>& expected) const {
    std::vector<std::string> written;
    std::vector<bool> flushed;
    for (std::size_t start = 0; start < text_.size();) {
        const std::size_t newline = text_.find('\n', start);
        const std::size_t end = newline == std::string::npos ? text_.size() : newline + 1;
        written.push_back(text_.substr(start, end - start));
        flushed.push_back(flushEnds_.contains(end));
        start = end;
    }
    if (const std::string diff = lineDiff(expected, written); !diff.empty()) {
        return testing::AssertionFailure() << diff;
    }
    for (std::size_t i = 0; i < flushed.size(); ++i) {
        if (!flushed[i]) {
            return testing::AssertionFailure()
                   << "line " << i + 1 << " is right, but it was not flushed when it ended, "
                   << testing::PrintToString(written[i])
                   << ": a line ended by '\\n' waits in the stream's buffer; std::endl ends it "
                      "and flushes it";
        }
    }
    return testing::AssertionSuccess();
}

CoutRecorder::int_type CoutRecorder::overflow(int_type character) {
    if (text_.size() >= limit) {
        throw std::length_error{"more than " + std::to_string(limit) +
                                " characters were written: does something loop or recurse "
                                "without end (draw calling itself, say)?"};
    }
    if (!traits_type::eq_int_type(character, traits_type::eof())) {
        text_.push_back(traits_type::to_char_type(character));
    }
    return traits_type::not_eof(character);
}

int CoutRecorder::sync() {
    flushEnds_.insert(text_.size());
    return 0;
}
