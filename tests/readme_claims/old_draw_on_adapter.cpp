// Not even on an adapter is the legacy operation reachable: this does not compile.
#include "shapes/rectangle_adapter.hpp"

void drawTheOldWay(const shapes::RectangleAdapter& adapter) {
    adapter.oldDraw();
}
