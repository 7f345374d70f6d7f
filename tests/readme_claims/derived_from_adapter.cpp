// A class derived from the adapter, which final refuses: this does not compile.
#include "shapes/rectangle_adapter.hpp"

class Square : public shapes::RectangleAdapter {
public:
    using shapes::RectangleAdapter::RectangleAdapter;
};
