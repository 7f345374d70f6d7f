// rectangle-demo with one fault, chosen when it is compiled, for an end-to-end check to refuse:
// each check is run on the fault that it exists for, and must fail, so that a check weakened
// (a comparison, a condition) fails too. Built as faulty-demo-NAME, one program a fault; it writes
// with the C library, which compiles in a fraction of the time that <iostream> takes.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main() {
#if defined(FAULT_WRONG_LINE)
    // A blank lost in a line of the transcript.
    std::fputs("LegacyRectangle: create.  (120,200) => (180,240)\n", stdout);
#elif defined(FAULT_UNREPORTED_LOSS)
    // Output errors not inspected: the loss goes unreported, with status 0.
    std::fputs("LegacyRectangle:  create.  (120,200) => (180,240)\n", stdout);
#elif defined(FAULT_UNFLUSHED_LINES)
    // Two lines in the stream's buffer, written together when it ends.
    std::fputs("LegacyRectangle:  create.  (120,200) => (180,240)\n", stdout);
    std::fputs("RectangleAdapter: create.  (120,200), width = 60, height = 40\n", stdout);
#elif defined(FAULT_HANGS)
    // It never ends: the test support must stop it at its limit, and say so.
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds{1});
    }
#elif defined(FAULT_DANGLING_POINTER)
    // A read through a pointer to a local whose block has ended, which AddressSanitizer stops.
    const int* volatile left = nullptr; // read at run time: no compiler sees the fault
    {
        const int gone = std::rand();
        left = &gone;
    }
    std::printf("LegacyRectangle:  create.  (120,200) => (180,%d)\n", *left);
#elif defined(FAULT_READS_ENVIRONMENT)
    // What it writes depends on a variable of the environment.
    if (std::getenv("COLUMNS") != nullptr) {
        std::fputs("COLUMNS is set\n", stdout);
    }
#endif
    return EXIT_SUCCESS;
}
