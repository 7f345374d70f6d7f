// A Rectangle never owns a shape: this does not compile.
#include "shapes/rectangle.hpp"

void release(const shapes::Rectangle* rectangle) {
    delete rectangle;
}
