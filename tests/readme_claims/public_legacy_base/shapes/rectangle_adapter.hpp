#ifndef SHAPES_RECTANGLE_ADAPTER_HPP
#define SHAPES_RECTANGLE_ADAPTER_HPP

// The README's item "A public legacy base": the adapter as the item makes it, its legacy base
// public. It stands in for shapes/rectangle_adapter.hpp, first on the include path, where the
// checks of the hierarchy are compiled to show what they say of it.
#include "shapes/legacy_rectangle.hpp"
#include "shapes/rectangle.hpp"

namespace shapes {

class RectangleAdapter final : public Rectangle, public LegacyRectangle {
public:
    RectangleAdapter(int x, int y, int width, int height);

    void draw() const override;
};

} // namespace shapes

#endif
