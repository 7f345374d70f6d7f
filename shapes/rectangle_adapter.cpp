/*
 * Turns a corner and a size into the legacy class's two corners, and forwards draw to oldDraw.
 */
#include "shapes/rectangle_adapter.hpp"

#include "shapes/legacy_rectangle.hpp"

#include <iostream>

namespace shapes {

RectangleAdapter::RectangleAdapter(int x, int y, int width, int height)
    : LegacyRectangle{x, y, x + width, y + height} {
    // The base is built first, so its create line precedes this one.
    std::cout << "RectangleAdapter: create.  (" << x << "," << y << "), width = " << width
              << ", height = " << height << std::endl;
}

void RectangleAdapter::draw() const {
    std::cout << "RectangleAdapter: draw." << std::endl;
    oldDraw();
}

} // namespace shapes
