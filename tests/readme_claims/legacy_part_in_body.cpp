// The README's item "The legacy part in the body": an adapter whose constructor gives its legacy
// part the corners in its body. By then that part has been made, and there is no way to make one
// without corners.
#include "shapes/legacy_rectangle.hpp"
#include "shapes/rectangle.hpp"

namespace attempt {

class RectangleAdapter final : public shapes::Rectangle, private shapes::LegacyRectangle {
public:
    RectangleAdapter(int x, int y, int width, int height) {
        static_cast<shapes::LegacyRectangle&>(*this) =
            shapes::LegacyRectangle{x, y, x + width, y + height};
    }

    void draw() const override { oldDraw(); }
};

} // namespace attempt
