// The exercise of the README's Try it: a class-form adapter that you write, in square_adapter.hpp,
// beside this file. It is built only once that file exists; until then the test command says that
// the exercise is not attempted.
#include "square_adapter.hpp"

#include "shapes/legacy_rectangle.hpp"
#include "shapes/rectangle.hpp"
#include "shapes/rectangle_adapter.hpp"
#include "support/can_old_draw.hpp"
#include "support/cout_recorder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

using shapes::LegacyRectangle;
using shapes::Rectangle;

static_assert(!std::is_base_of_v<shapes::RectangleAdapter, SquareAdapter>,
              "the class form inherits the class it adapts itself: derive SquareAdapter from "
              "shapes::Rectangle publicly and shapes::LegacyRectangle privately, not from "
              "shapes::RectangleAdapter, which is an adapter already, and final");
static_assert(std::is_convertible_v<SquareAdapter*, Rectangle*>,
              "a SquareAdapter is a Rectangle to everyone: inherit shapes::Rectangle publicly");
// is_base_of_v counts a private base too, so this agrees with the next assertion, which refuses a
// public one.
static_assert(std::is_base_of_v<LegacyRectangle, SquareAdapter>,
              "the class form adapts by inheritance: derive SquareAdapter from "
              "shapes::LegacyRectangle rather than holding one");
// Convertibility is judged from outside the class, where a private base cannot be reached; public
// inheritance would make the first half fail.
static_assert(!std::is_convertible_v<SquareAdapter*, LegacyRectangle*> &&
                  !CanOldDraw<SquareAdapter>,
              "LegacyRectangle is how a SquareAdapter works, not what it is: inherit it "
              "privately, so that no client converts a square to it or calls oldDraw");
static_assert(std::is_final_v<SquareAdapter>,
              "nothing derives from SquareAdapter, and Rectangle's destructor is not virtual: "
              "make it final");
static_assert(std::is_constructible_v<SquareAdapter, int, int, int>,
              "a SquareAdapter is made from a corner and a side: SquareAdapter(int x, int y, "
              "int side)");
// A stored side would add to the size and fail here; the side is needed only while the corners are
// worked out.
static_assert(sizeof(SquareAdapter) == sizeof(Rectangle) + sizeof(LegacyRectangle),
              "a SquareAdapter adds no data: its corners are those of its LegacyRectangle part");

TEST(SquareAdapter, WritesTheLegacyLineThenItsOwnAndDrawsThroughTheInterface) {
    // In order: base constructor, own constructor's body, draw, then oldDraw. The far corner is
    // (10 + 5, 20 + 5) = (15,25).
    const std::vector<std::string> expected{
        "LegacyRectangle:  create.  (10,20) => (15,25)\n",
        "SquareAdapter: create.  (10,20), side = 5\n",
        "SquareAdapter: draw.\n",
        "LegacyRectangle:  oldDraw.  (10,20) => (15,25)\n",
    };
    // Declared before the square, because the first two expected lines are written while the
    // square is being made.
    const CoutRecorder recorded;
    const SquareAdapter square{10, 20, 5};
    // Calling through the interface shows that draw is reached by virtual dispatch, as a client
    // that knows only Rectangle would reach it.
    const Rectangle& rectangle = square;

    rectangle.draw();

    const std::string says =
        "SquareAdapter{10, 20, 5}: its legacy part is made first, with the corners "
        "(x,y) and (x + side,y + side), and writes its line, then the square writes "
        "its own; drawn through Rectangle, it writes its line and has its legacy "
        "part's oldDraw write its own";
    // The lines are compared as one text, so a missing, extra or reordered line fails as well as a
    // wrong corner.
    EXPECT_EQ(CoutRecorder::joined(expected), recorded.text()) << says;
    // Equal text does not show this: a line ended by '\n' instead of std::endl reads the same, but
    // is not flushed there.
    EXPECT_TRUE(recorded.flushedEachLineAtItsEnd()) << says;
}

} // namespace
