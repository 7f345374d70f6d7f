/*
 * Compares two lists of lines by position and reports the mismatches in a bounded text.
 * differences pairs the lines index by index and groups the pairs that would read the same, quoted
 * renders each side, and lineDiff prints the first groups under the line numbers that label joins.
 * Nothing is realigned: a line missing at the start can make those after it differ too.
 */
#include "support/line_diff.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t shownLines = 3;
constexpr std::size_t shownCharacters = 100;

// A line as C++ would write it, blanks and line end visible, or "none" where there is no line.
std::string quoted(const std::vector<std::string>& lines, std::size_t index) {
    // The lists may differ in length. The bare word cannot be mistaken for a line whose text is
    // none, since PrintToString puts quotes around that.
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

// Lines that differ alike, a line written twice say, are told once: "lines 4 and 6".
struct Difference {
    std::vector<std::size_t> lines; // numbered from 1
    std::string expected;
    std::string written;
};

std::vector<Difference> differences(const std::vector<std::string>& expected,
                                    const std::vector<std::string>& written) {
    std::vector<Difference> found;
    for (std::size_t i = 0; i < std::max(expected.size(), written.size()); ++i) {
        if (i < expected.size() && i < written.size() && expected[i] == written[i]) {
            continue;
        }
        Difference difference{
            .lines = {i + 1}, .expected = quoted(expected, i), .written = quoted(written, i)};
        // A loop, not std::ranges::find_if, which libc++ 14 does not have.
        Difference* alike = nullptr;
        for (Difference& earlier : found) {
            // Compares the quoted forms, not the lines: long lines with the same first 100
            // characters and the same length count as alike, since the report would show them the
            // same.
            if (earlier.expected == difference.expected && earlier.written == difference.written) {
                alike = &earlier;
                break;
            }
        }
        if (alike == nullptr) {
            found.push_back(std::move(difference));
        } else {
            alike->lines.push_back(i + 1);
        }
    }
    return found;
}

// "line 4", "lines 4 and 6", "lines 2, 4 and 6".
std::string label(const std::vector<std::size_t>& lines) {
    std::ostringstream label;
    label << (lines.size() == 1 ? "line " : "lines ");
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // For 2, 4 and 6, index 1 gets the comma and index 2 the "and"; index > 0 keeps a lone
        // number from getting one.
        if (index + 1 == lines.size() && index > 0) {
            label << " and ";
        } else if (index > 0) {
            label << ", ";
        }
        label << lines[index];
    }
    return label.str();
}

} // namespace

std::string lineDiff(const std::vector<std::string>& expected,
                     const std::vector<std::string>& written) {
    const std::vector<Difference> found = differences(expected, written);
    std::ostringstream diff;
    std::size_t unshown = 0;
    for (std::size_t shown = 0; shown < found.size(); ++shown) {
        if (shown >= shownLines) {
            // The cap counts groups, but this tally counts lines: with five groups, the last two
            // holding two lines and one, the report ends with 3 more.
            unshown += found[shown].lines.size();
            continue;
        }
        const std::string lines = label(found[shown].lines);
        diff << (shown == 0 ? "" : "\n") << lines << ", expected: " << found[shown].expected << "\n"
             << lines << ", written:  " << found[shown].written;
    }
    if (unshown > 0) {
        diff << "\nand " << unshown << " more lines that differ";
    }
    return diff.str();
}
