#include "shapes/legacy_rectangle.hpp"

#include <iostream>

namespace shapes {

LegacyRectangle::LegacyRectangle(int startX, int startY, int endX, int endY)
    : startX_{startX}, startY_{startY}, endX_{endX}, endY_{endY} {
    announce("LegacyRectangle:  create.  (");
}

void LegacyRectangle::oldDraw() const {
    announce("LegacyRectangle:  oldDraw.  (");
}

// Both lines show the stored corners and differ only in how they open.
void LegacyRectangle::announce(std::string_view opening) const {
    std::cout << opening << startX_ << "," << startY_ << ") => (" << endX_ << "," << endY_ << ")"
              << std::endl;
}

} // namespace shapes
