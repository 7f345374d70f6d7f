// rectangle-demo with one fault, chosen when it is compiled, for an end-to-end check to refuse:
// each check is run on the fault that it exists for, and must fail, so that a check weakened
// (a comparison, a condition) fails too. Built as faulty-demo-NAME, one program a fault.
#include <cstdlib>
#include <iostream>

int main() {
#if defined(FAULT_WRONG_LINE)
    // A blank lost in a line of the transcript.
    std::cout << "LegacyRectangle: create.  (120,200) => (180,240)" << std::endl;
#elif defined(FAULT_UNREPORTED_LOSS)
    // Output errors not inspected: the loss goes unreported, with status 0.
    std::cout << "LegacyRectangle:  create.  (120,200) => (180,240)" << std::endl;
#elif defined(FAULT_UNFLUSHED_LINES)
    // Lines ended by '\n' alone, flushed together at the end.
    std::cout << "LegacyRectangle:  create.  (120,200) => (180,240)\n"
              << "RectangleAdapter: create.  (120,200), width = 60, height = 40\n";
    std::cout.flush();
#elif defined(FAULT_READS_ENVIRONMENT)
    // What it writes depends on a variable of the environment.
    if (std::getenv("COLUMNS") != nullptr) {
        std::cout << "COLUMNS is set" << std::endl;
    }
#endif
    return EXIT_SUCCESS;
}
