#ifndef APP_WRITTEN_OUTPUT_HPP
#define APP_WRITTEN_OUTPUT_HPP

namespace app {

// Clears errno before the program's first write. A failing stream does not promise to leave it
// set; cleared first, a value found afterwards comes from this run's writes, and tells why they
// failed.
void startWriting() noexcept;

// EXIT_SUCCESS where all that the program wrote to std::cout was written; otherwise one line on
// std::cerr, "rectangle-demo: write error", with the system's reason where it gave one, and
// EXIT_FAILURE.
[[nodiscard]] int exitStatusOfWriting();

} // namespace app

#endif
