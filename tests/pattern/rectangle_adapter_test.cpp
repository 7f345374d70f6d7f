#include "shapes/rectangle.hpp"
#include "shapes/rectangle_adapter.hpp"
#include "support/cout_recorder.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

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

    CoutRecorder cout_;
    RectangleAdapter adapter_{GetParam().x, GetParam().y, GetParam().width, GetParam().height};
};

TEST_P(RectangleAdapterTest, EachDrawThroughTheInterfaceWritesItsLineThenTheLegacyOne) {
    const Rectangle& rectangle = adapter_;
    rectangle.draw();
    rectangle.draw();

    EXPECT_TRUE(cout_.wrote({legacyCreateLine(), adapterCreateLine(), adapterDrawLine,
                             legacyDrawLine(), adapterDrawLine, legacyDrawLine()}));
}

TEST_P(RectangleAdapterTest, ConstructionWritesTheLegacyLineThenItsOwnEachFlushed) {
    EXPECT_TRUE(cout_.wrote({legacyCreateLine(), adapterCreateLine()}));
}

// Destroyed while std::cout is still recorded, unlike the fixture's own adapter.
TEST_P(RectangleAdapterTest, DestructionWritesNothing) {
    std::optional<RectangleAdapter> destroyed{std::in_place, GetParam().x, GetParam().y,
                                              GetParam().width, GetParam().height};
    const CoutRecorder destruction; // from here on, only what destruction writes
    destroyed.reset();

    EXPECT_TRUE(destruction.wrote({}))
        << "only the constructors write: an adapter, and its legacy part, are destroyed without a "
           "line";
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
