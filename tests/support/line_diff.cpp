#include "support/line_diff.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t shownLines = 3;
constexpr std::size_t shownCharacters = 100;

// A line as C++ would write it, blanks and line end visible, or "none" where there is no line.
std::string quoted(const std::vector<std::string>& lines, std::size_t index) {
    if (index >= lines.size()) {
        return "none";
    }
    const std::string& line = lines[index];
    if (line.size() <= shownCharacters) {
        return testing::PrintToString(line);
    }
    return testing::PrintToString(line.substr(0, shownCharacters)) + " and " +
           std::to_string(line.size() - shownCharacters) + " more characters";
}

} // namespace

std::string lineDiff(const std::vector<std::string>& expected,
                     const std::vector<std::string>& written) {
    std::ostringstream diff;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < std::max(expected.size(), written.size()); ++i) {
        const bool same = i < expected.size() && i < written.size() && expected[i] == written[i];
        if (same) {
            continue;
        }
        if (++differing <= shownLines) {
            diff << (differing == 1 ? "" : "\n") << "line " << i + 1
                 << ", expected: " << quoted(expected, i) << "\n"
                 << "line " << i + 1 << ", written:  " << quoted(written, i);
        }
    }
    if (differing > shownLines) {
        diff << "\nand " << differing - shownLines << " more lines that differ";
    }
    return diff.str();
}
