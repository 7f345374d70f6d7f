#include <iostream>

// The least a C++ program can do to write the transcript with the inserters that rectangle-demo
// uses, for text and for int, and no classes: built and linked as rectangle-demo is, it costs what
// the C++ runtime and the toolchain cost, so that what rectangle-demo costs beyond it is the
// pattern's.
int main() {
    constexpr int x = 120;
    constexpr int y = 200;
    constexpr int width = 60;
    constexpr int height = 40;
    std::cout << "LegacyRectangle:  create.  (" << x << "," << y << ") => (" << x + width << ","
              << y + height << ")" << std::endl;
    std::cout << "RectangleAdapter: create.  (" << x << "," << y << "), width = " << width
              << ", height = " << height << std::endl;
    std::cout << "RectangleAdapter: draw." << std::endl;
    std::cout << "LegacyRectangle:  oldDraw.  (" << x << "," << y << ") => (" << x + width << ","
              << y + height << ")" << std::endl;
}
