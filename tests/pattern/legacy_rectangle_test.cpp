#include "shapes/legacy_rectangle.hpp"
#include "support/cout_recorder.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using shapes::LegacyRectangle;

struct CornersCase {
    const char* name;
    int startX;
    int startY;
    int endX;
    int endY;
    std::string corners; // as both lines show them

    // A failure names the case rather than showing its bytes, and so does the test's name
    // (testing::PrintToStringParamName).
    friend void PrintTo(const CornersCase& rectangleCase, std::ostream* out) {
        *out << rectangleCase.name;
    }
};

// Each test starts with the rectangle just made, its creation line recorded.
class LegacyRectangleTest : public testing::TestWithParam<CornersCase> {
protected:
    [[nodiscard]] static std::string createLine() {
        return "LegacyRectangle:  create.  " + GetParam().corners + "\n";
    }
    [[nodiscard]] static std::string oldDrawLine() {
        return "LegacyRectangle:  oldDraw.  " + GetParam().corners + "\n";
    }
    // The rule that a test checks, in words, and the case it checks it on: what its failure says
    // first.
    [[nodiscard]] static std::string rule(const std::string& words) {
        const CornersCase& corners = GetParam();
        return words + "; case " + corners.name + ", LegacyRectangle{" +
               std::to_string(corners.startX) + ", " + std::to_string(corners.startY) + ", " +
               std::to_string(corners.endX) + ", " + std::to_string(corners.endY) + "}";
    }

    CoutRecorder cout_;
    LegacyRectangle rectangle_{GetParam().startX, GetParam().startY, GetParam().endX,
                               GetParam().endY};
};

TEST_P(LegacyRectangleTest, ConstructionWritesTheCreationLineFlushed) {
    const std::string says = rule("the constructor writes \"LegacyRectangle:  create.  (x1,y1) => "
                                  "(x2,y2)\", the corners as given, and flushes it");
    EXPECT_EQ(createLine(), cout_.text()) << says;
    EXPECT_TRUE(cout_.flushedEachLineAtItsEnd()) << says;
}

// Only what the draws write: a fault in what construction writes fails the construction's test.
TEST_P(LegacyRectangleTest, EachOldDrawWritesTheSameLineFlushed) {
    const CoutRecorder drawing;
    rectangle_.oldDraw();
    rectangle_.oldDraw();

    const std::vector<std::string> expected{oldDrawLine(), oldDrawLine()};
    const std::string says = rule("each oldDraw writes \"LegacyRectangle:  oldDraw.  (x1,y1) => "
                                  "(x2,y2)\", the corners it was made with, and flushes it");
    EXPECT_EQ(CoutRecorder::joined(expected), drawing.text()) << says;
    EXPECT_TRUE(drawing.flushedEachLineAtItsEnd()) << says;
}

// Destroyed while std::cout is still recorded, unlike the fixture's own rectangle.
TEST_P(LegacyRectangleTest, DestructionWritesNothing) {
    std::optional<LegacyRectangle> destroyed{std::in_place, GetParam().startX, GetParam().startY,
                                             GetParam().endX, GetParam().endY};
    const CoutRecorder destruction; // from here on, only what destruction writes
    destroyed.reset();

    const std::string says =
        rule("only the constructor writes: a LegacyRectangle is destroyed without "
             "a line");
    EXPECT_EQ(std::string{}, destruction.text()) << says;
    EXPECT_TRUE(destruction.flushedEachLineAtItsEnd()) << says;
}

INSTANTIATE_TEST_SUITE_P(
    Corners, LegacyRectangleTest,
    testing::Values(CornersCase{"Ordinary", 120, 200, 180, 240, "(120,200) => (180,240)"},
                    CornersCase{"Negative", -5, 0, 3, -2, "(-5,0) => (3,-2)"},
                    CornersCase{"EqualCorners", 0, 0, 0, 0, "(0,0) => (0,0)"},
                    CornersCase{"SecondCornerLeftAndAbove", 30, 40, 10, 20, "(30,40) => (10,20)"},
                    CornersCase{"Extremes", INT_MIN, INT_MAX, INT_MAX, INT_MIN,
                                "(-2147483648,2147483647) => (2147483647,-2147483648)"}),
    testing::PrintToStringParamName());

} // namespace
