// MEMORY.md's reinterpret_cast of an adapter to its legacy part: it compiles, and Clang warns that
// it does not do what a static_cast would.
#include "shapes/legacy_rectangle.hpp"
#include "shapes/rectangle_adapter.hpp"

const shapes::LegacyRectangle* legacyPartOf(const shapes::RectangleAdapter& adapter) {
    return reinterpret_cast<const shapes::LegacyRectangle*>(&adapter);
}
