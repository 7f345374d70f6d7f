// The second exercise of the README's Try it: an adapter, in legacy_rectangle_drawer.hpp beside
// this file, that draws through Rectangle the LegacyRectangles that other code has made, owns and
// changes. It is built only once that file exists; until then the test command says that the
// exercise is not attempted.
#include "legacy_rectangle_drawer.hpp"

#include "shapes/legacy_rectangle.hpp"
#include "shapes/rectangle.hpp"
#include "support/cout_recorder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

using shapes::LegacyRectangle;
using shapes::Rectangle;

static_assert(std::is_convertible_v<LegacyRectangleDrawer*, Rectangle*>,
              "a LegacyRectangleDrawer is a Rectangle to everyone: inherit shapes::Rectangle "
              "publicly");
static_assert(!std::is_base_of_v<LegacyRectangle, LegacyRectangleDrawer>,
              "the rectangles to draw exist already, and other code owns them: the class form, "
              "which inherits shapes::LegacyRectangle, makes one of its own. Hold a pointer to the "
              "rectangle that you are given instead: the object form");
static_assert(sizeof(LegacyRectangleDrawer) == sizeof(Rectangle) + sizeof(const LegacyRectangle*),
              "a LegacyRectangleDrawer holds a pointer to the rectangle it is given and nothing "
              "else: no copy of the rectangle, no data of its own");
static_assert(std::is_copy_assignable_v<LegacyRectangleDrawer>,
              "a LegacyRectangleDrawer holds a pointer to the rectangle, not a reference: a "
              "reference member cannot be made to refer to another rectangle, so a drawer that "
              "holds one cannot be assigned");
static_assert(std::is_constructible_v<LegacyRectangleDrawer, const LegacyRectangle&> &&
                  !std::is_convertible_v<const LegacyRectangle&, LegacyRectangleDrawer>,
              "a LegacyRectangleDrawer is made from the rectangle it draws: explicit "
              "LegacyRectangleDrawer(const shapes::LegacyRectangle& rectangle)");

// The rectangle that other code made and owns; what making it writes is not the drawer's. Its
// corners are those of the README's rectangle.
class LegacyRectangleDrawerTest : public testing::Test {
protected:
    static constexpr int startX = 120;
    static constexpr int startY = 200;
    static constexpr int endX = 180;
    static constexpr int endY = 240;

    CoutRecorder ownerWrote_;
    LegacyRectangle owned_{startX, startY, endX, endY};
};

// Where the drawer draws other corners than the owner's rectangle has, it draws another rectangle:
// a copy of its own, or, where the drawer is too small to hold one, a copy whose address it kept:
// the parameter of a constructor that takes the rectangle by value, gone once the constructor has
// returned.
std::string whatItDrewInstead() {
    if (sizeof(LegacyRectangleDrawer) < sizeof(Rectangle) + sizeof(LegacyRectangle)) {
        return "it keeps the address of its constructor's parameter, a copy taken by value, which "
               "is gone once the constructor returns (GCC warns of it, -Wdangling-pointer). Take "
               "const shapes::LegacyRectangle& and keep the address of the rectangle itself";
    }
    return "it holds a copy. Hold a pointer to the rectangle itself";
}

TEST_F(LegacyRectangleDrawerTest, WritesNothingWhenMadeAndDrawsTheRectangleItIsGiven) {
    const CoutRecorder recorded;
    const LegacyRectangleDrawer drawer{owned_};
    const Rectangle& rectangle = drawer;

    rectangle.draw();

    const std::vector<std::string> expected{"LegacyRectangleDrawer: draw.\n",
                                            "LegacyRectangle:  oldDraw.  (120,200) => (180,240)\n"};
    const std::string says =
        "made, a drawer writes nothing (the rectangle exists already); drawn, it "
        "writes its line, then has the rectangle's oldDraw write its own; if it "
        "drew other corners, " +
        whatItDrewInstead();
    EXPECT_EQ(CoutRecorder::joined(expected), recorded.text()) << says;
    EXPECT_TRUE(recorded.flushedEachLineAtItsEnd()) << says;
}

TEST_F(LegacyRectangleDrawerTest, DrawsTheRectangleAsItIsNowAfterItsOwnerChangesIt) {
    const LegacyRectangleDrawer drawer{owned_};
    const LegacyRectangle changed{-5, 0, 3, -2};
    owned_ = changed; // the owner changes its rectangle, in place
    const CoutRecorder recorded;

    static_cast<const Rectangle&>(drawer).draw();

    const std::vector<std::string> expected{"LegacyRectangleDrawer: draw.\n",
                                            "LegacyRectangle:  oldDraw.  (-5,0) => (3,-2)\n"};
    const std::string says =
        "the owner changed its rectangle after it gave it to the drawer, which "
        "must draw it as it is now; if it drew other corners, " +
        whatItDrewInstead();
    EXPECT_EQ(CoutRecorder::joined(expected), recorded.text()) << says;
    EXPECT_TRUE(recorded.flushedEachLineAtItsEnd()) << says;
}

} // namespace
