#ifndef SHAPES_RECTANGLE_ADAPTER_HPP
#define SHAPES_RECTANGLE_ADAPTER_HPP

#include "shapes/legacy_rectangle.hpp"
#include "shapes/rectangle.hpp"

namespace shapes {

// Makes a LegacyRectangle drawable as a Rectangle. The legacy class is inherited privately: it is
// how the adapter works, not what it is, so outside code can neither convert an adapter to it nor
// call oldDraw. The adapter adds no data; its corners are those of its LegacyRectangle part.
class RectangleAdapter final : public Rectangle, private LegacyRectangle {
public:
    // The second corner is (x + width, y + height). The sums are not checked: both must fit in an
    // int, since an overflow is undefined behaviour.
    RectangleAdapter(int x, int y, int width, int height);

    void draw() const override;
};

} // namespace shapes

#endif
