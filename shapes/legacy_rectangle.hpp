#ifndef SHAPES_LEGACY_RECTANGLE_HPP
#define SHAPES_LEGACY_RECTANGLE_HPP

#include <string_view>

namespace shapes {

// A rectangle as existing code knows it: two corners, drawn by oldDraw. It knows nothing of
// Rectangle; RectangleAdapter makes it usable as one without changing it.
class LegacyRectangle {
public:
    // The corners are kept as given: either may be the left or the upper one.
    LegacyRectangle(int startX, int startY, int endX, int endY);

    void oldDraw() const;

private:
    void announce(std::string_view opening) const;

    int startX_;
    int startY_;
    int endX_;
    int endY_;
};

} // namespace shapes

#endif
