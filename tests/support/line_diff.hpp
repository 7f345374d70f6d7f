#ifndef TESTS_SUPPORT_LINE_DIFF_HPP
#define TESTS_SUPPORT_LINE_DIFF_HPP

#include <string>
#include <vector>

// The lines that differ between what was expected and what was written, each labelled with its
// number, as expected and as written, one to a line of the text; empty when there are none. Lines
// that differ alike are told once ("lines 4 and 6"). Only the first few are shown, each cut short,
// so that output that runs on without end still gives a short report.
[[nodiscard]] std::string lineDiff(const std::vector<std::string>& expected,
                                   const std::vector<std::string>& written);

#endif
