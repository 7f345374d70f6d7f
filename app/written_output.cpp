#include "app/written_output.hpp"

#include <cerrno>
#include <cstdlib>
#include <iostream>
// The inserter for the std::string of the message, which include-cleaner does not see used.
#include <string> // IWYU pragma: keep
#include <system_error>

namespace app {

void startWriting() noexcept {
    errno = 0;
}

int exitStatusOfWriting() {
    if (std::cout) {
        return EXIT_SUCCESS;
    }
    const int error = errno;
    std::cerr << "rectangle-demo: write error";
    if (error != 0) {
        std::cerr << ": " << std::generic_category().message(error);
    }
    std::cerr << '\n';
    return EXIT_FAILURE;
}

} // namespace app
