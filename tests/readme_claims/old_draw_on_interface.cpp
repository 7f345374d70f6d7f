// A client sees only the interface: this does not compile.
#include "shapes/rectangle.hpp"

void drawTheOldWay(const shapes::Rectangle* rectangle) {
    rectangle->oldDraw();
}
