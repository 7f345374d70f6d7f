#include "shapes/rectangle.hpp"
#include "shapes/rectangle_adapter.hpp"
#include "support/cout_recorder.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using shapes::Rectangle;
using shapes::RectangleAdapter;

struct SizeCase {
    const char* name;
    int x;
    int y;
    int width;
    int height;
    std::string corners; // as the legacy lines show them
    std::string size;    // as the adapter's creation line shows it

    // A failure names the case rather than showing its bytes, and so does the test's name
    // (testing::PrintToStringParamName).
    friend void PrintTo(const SizeCase& sizeCase, std::ostream* out) { *out << sizeCase.name; }
};

// Each test starts with the adapter just made, its two creation lines recorded.
class RectangleAdapterTest : public testing::TestWithParam<SizeCase> {
protected:
    [[nodiscard]] static std::string legacyCreateLine() {
        return "LegacyRectangle:  create.  " + GetParam().corners + "\n";
    }
    [[nodiscard]] static std::string adapterCreateLine() {
        return "RectangleAdapter: create.  " + GetParam().size + "\n";
    }
    [[nodiscard]] static std::string legacyDrawLine() {
        return "LegacyRectangle:  oldDraw.  " + GetParam().corners + "\n";
    }
    static constexpr const char* adapterDrawLine = "RectangleAdapter: draw.\n";
    // The rule that a test checks, in words, and the case it checks it on: what its failure says
    // first.
    [[nodiscard]] static std::string rule(const std::string& words) {
        const SizeCase& size = GetParam();
        return words + "; case " + size.name + ", RectangleAdapter{" + std::to_string(size.x) +
               ", " + std::to_string(size.y) + ", " + std::to_string(size.width) + ", " +
               std::to_string(size.height) + "}";
    }

    CoutRecorder cout_;
    RectangleAdapter adapter_{GetParam().x, GetParam().y, GetParam().width, GetParam().height};
};

// Only what the draws write: a fault in what construction writes fails the construction's test.
TEST_P(RectangleAdapterTest, EachDrawThroughTheInterfaceWritesItsLineThenTheLegacyOne) {
    const Rectangle& rectangle = adapter_;
    const CoutRecorder drawing;
    rectangle.draw();
    rectangle.draw();

    const std::vector<std::string> expected{adapterDrawLine, legacyDrawLine(), adapterDrawLine,
                                            legacyDrawLine()};
    const std::string says =
        rule("each draw through Rectangle writes \"RectangleAdapter: draw.\", then "
             "has its legacy part, made with the corners (x,y) and "
             "(x + width,y + height), write its oldDraw line; each line flushed");
    EXPECT_EQ(CoutRecorder::joined(expected), drawing.text()) << says;
    EXPECT_TRUE(drawing.flushedEachLineAtItsEnd()) << says;
}

TEST_P(RectangleAdapterTest, ConstructionWritesTheLegacyLineThenItsOwnEachFlushed) {
    const std::vector<std::string> expected{legacyCreateLine(), adapterCreateLine()};
    const std::string says =
        rule("the legacy part is made first, its corners (x,y) and "
             "(x + width,y + height), and writes its line; then the adapter "
             "writes \"RectangleAdapter: create.  (x,y), width = W, height = H\"; "
             "each line flushed");
    EXPECT_EQ(CoutRecorder::joined(expected), cout_.text()) << says;
    EXPECT_TRUE(cout_.flushedEachLineAtItsEnd()) << says;
}

// Destroyed while std::cout is still recorded, unlike the fixture's own adapter.
TEST_P(RectangleAdapterTest, DestructionWritesNothing) {
    std::optional<RectangleAdapter> destroyed{std::in_place, GetParam().x, GetParam().y,
                                              GetParam().width, GetParam().height};
    const CoutRecorder destruction; // from here on, only what destruction writes
    destroyed.reset();

    const std::string says =
        rule("only the constructors write: an adapter, and its legacy part, are "
             "destroyed without a line");
    EXPECT_EQ(std::string{}, destruction.text()) << says;
    EXPECT_TRUE(destruction.flushedEachLineAtItsEnd()) << says;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RectangleAdapterTest,
    testing::Values(SizeCase{"Ordinary", 120, 200, 60, 40, "(120,200) => (180,240)",
                             "(120,200), width = 60, height = 40"},
                    SizeCase{"ZeroSize", 7, -3, 0, 0, "(7,-3) => (7,-3)",
                             "(7,-3), width = 0, height = 0"},
                    SizeCase{"NegativeSize", 10, 10, -20, -5, "(10,10) => (-10,5)",
                             "(10,10), width = -20, height = -5"},
                    SizeCase{"Extremes", INT_MIN, INT_MAX, INT_MAX, INT_MIN,
                             "(-2147483648,2147483647) => (-1,-1)",
                             "(-2147483648,2147483647), width = 2147483647, height = -2147483648"}),
    testing::PrintToStringParamName());

} // namespace
