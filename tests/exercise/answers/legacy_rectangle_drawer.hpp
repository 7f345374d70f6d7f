/*
 * Draws through Rectangle a LegacyRectangle that lives elsewhere: only its address is kept, so
 * that rectangle must outlive the drawer, and each draw shows its current corners.
 */
#ifndef TESTS_EXERCISE_LEGACY_RECTANGLE_DRAWER_HPP
#define TESTS_EXERCISE_LEGACY_RECTANGLE_DRAWER_HPP

#include "shapes/legacy_rectangle.hpp"
#include "shapes/rectangle.hpp"

#include <iostream>

class LegacyRectangleDrawer final : public shapes::Rectangle {
public:
    explicit LegacyRectangleDrawer(const shapes::LegacyRectangle& rectangle)
        : rectangle_{&rectangle} {}

    void draw() const override {
        std::cout << "LegacyRectangleDrawer: draw." << std::endl;
        rectangle_->oldDraw();
    }

private:
    const shapes::LegacyRectangle* rectangle_;
};

#endif
