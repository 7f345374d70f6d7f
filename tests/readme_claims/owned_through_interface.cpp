// The README's item "Owned through the interface": a std::unique_ptr<const shapes::Rectangle> that
// owns an adapter, and so deletes it through the interface when it goes.
#include "shapes/rectangle.hpp"
#include "shapes/rectangle_adapter.hpp"

#include <memory>

int main() {
    const std::unique_ptr<const shapes::Rectangle> rectangle =
        std::make_unique<shapes::RectangleAdapter>(120, 200, 60, 40);
    rectangle->draw();
}
