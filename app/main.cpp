#include "shapes/rectangle.hpp"
#include "shapes/rectangle_adapter.hpp"

#include <cerrno>
#include <cstdlib>
#include <iostream>
// The inserter for the std::string of the message, which include-cleaner does not see used.
#include <string> // IWYU pragma: keep
#include <system_error>

int main() {
    constexpr int x = 120;
    constexpr int y = 200;
    constexpr int width = 60;
    constexpr int height = 40;

    // A failing stream does not promise to leave errno set. Cleared first, a value found afterwards
    // comes from this run's writes, and tells why they failed.
    errno = 0;

    // Never deleted: the adapter lives as long as the process, and a pointer of static storage
    // duration keeps it reachable until then, so leak checkers see no lost block.
    static const shapes::Rectangle* const rectangle =
        new shapes::RectangleAdapter(x, y, width, height);
    rectangle->draw();

    // The transcript is all the program is for: if any of it was lost, say so and fail.
    if (!std::cout) {
        const int error = errno;
        std::cerr << "rectangle-demo: write error";
        if (error != 0) {
            std::cerr << ": " << std::generic_category().message(error);
        }
        std::cerr << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
