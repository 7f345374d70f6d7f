// The second exercise of the README's Try it: an adapter, in legacy_rectangle_drawer.hpp beside
// this file, that draws through Rectangle the LegacyRectangles that other code has made, owns and
// changes. It is built only once that file exists; until then the test command says that the
// exercise is not attempted.
#include "legacy_rectangle_drawer.hpp"

#include "shapes/legacy_rectangle.hpp"
#include "shapes/rectangle.hpp"
#include "support/cout_recorder.hpp"

#include <gtest/gtest.h>

#include <type_traits>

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

TEST_F(LegacyRectangleDrawerTest, WritesNothingWhenMadeAndDrawsTheRectangleItIsGiven) {
    const CoutRecorder recorded;
    const LegacyRectangleDrawer drawer{owned_};
    const Rectangle& rectangle = drawer;

    rectangle.draw();

    EXPECT_TRUE(recorded.wrote(
        {"LegacyRectangleDrawer: draw.\n", "LegacyRectangle:  oldDraw.  (120,200) => (180,240)\n"}))
        << "made, it writes nothing (the rectangle exists already); drawn, its line, then the "
           "rectangle's oldDraw";
}

TEST_F(LegacyRectangleDrawerTest, DrawsTheRectangleAsItIsNowAfterItsOwnerChangesIt) {
    const LegacyRectangleDrawer drawer{owned_};
    const LegacyRectangle changed{-5, 0, 3, -2};
    owned_ = changed; // the owner changes its rectangle, in place
    const CoutRecorder recorded;

    static_cast<const Rectangle&>(drawer).draw();

    EXPECT_TRUE(recorded.wrote(
        {"LegacyRectangleDrawer: draw.\n", "LegacyRectangle:  oldDraw.  (-5,0) => (3,-2)\n"}))
        << "the owner changed its rectangle after it was given to the drawer, which drew the old "
           "corners: it holds a copy. Hold a pointer to the rectangle itself";
}

} // namespace
