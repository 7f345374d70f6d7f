/*
 * Stands in for std::cout's buffer, gathering characters into one string and noting its length at
 * each flush; those lengths later cut the string into pieces.
 */
#include "cout_recorder.hpp"

#include <iostream>

CoutRecorder::CoutRecorder() : replaced_{std::cout.rdbuf(this)} {}

CoutRecorder::~CoutRecorder() {
    std::cout.rdbuf(replaced_);
}

std::vector<std::string> CoutRecorder::flushedPieces() const {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Two flushes with nothing written between them note equal lengths and give an empty piece.
    for (const std::size_t end : flushEnds_) {
        pieces.push_back(text_.substr(start, end - start));
        start = end;
    }
    return pieces;
}

CoutRecorder::int_type CoutRecorder::overflow(int_type character) {
    if (!traits_type::eq_int_type(character, traits_type::eof())) {
        text_.push_back(traits_type::to_char_type(character));
    }
    return traits_type::not_eof(character);
}

int CoutRecorder::sync() {
    flushEnds_.push_back(text_.size());
    return 0;
}
