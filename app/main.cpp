#include "app/written_output.hpp"
#include "shapes/rectangle.hpp"
#include "shapes/rectangle_adapter.hpp"

int main() {
    constexpr int x = 120;
    constexpr int y = 200;
    constexpr int width = 60;
    constexpr int height = 40;

    app::startWriting();

    // Never deleted: the adapter lives as long as the process, and a pointer of static storage
    // duration keeps it reachable until then, so leak checkers see no lost block.
    static const shapes::Rectangle* const rectangle =
        new shapes::RectangleAdapter(x, y, width, height);
    rectangle->draw();

    // The transcript is all the program is for: if any of it was lost, say so and fail.
    return app::exitStatusOfWriting();
}
