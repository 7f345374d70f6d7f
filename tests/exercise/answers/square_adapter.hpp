/*
 * Makes a square that draws as a Rectangle by inheriting LegacyRectangle privately: that base is
 * built from the corner and side before the constructor's body runs, so its line comes first.
 */
#ifndef TESTS_EXERCISE_SQUARE_ADAPTER_HPP
#define TESTS_EXERCISE_SQUARE_ADAPTER_HPP

#include "shapes/legacy_rectangle.hpp"
#include "shapes/rectangle.hpp"

#include <iostream>

class SquareAdapter final : public shapes::Rectangle, private shapes::LegacyRectangle {
public:
    SquareAdapter(int x, int y, int side) : LegacyRectangle{x, y, x + side, y + side} {
        std::cout << "SquareAdapter: create.  (" << x << "," << y << "), side = " << side
                  << std::endl;
    }

    void draw() const override {
        std::cout << "SquareAdapter: draw." << std::endl;
        oldDraw();
    }
};

#endif
