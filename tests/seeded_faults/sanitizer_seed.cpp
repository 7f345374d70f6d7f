// The seed of the sanitizer gates: given "overflow", a signed overflow, which UndefinedBehavior-
// Sanitizer reports; given "use-after-free", a read of freed memory, which AddressSanitizer
// reports. A sanitizer that reports and lets the program go on is told too: the project builds
// them to stop at the first report.
#include <climits>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <span>
#include <string_view>

int main(int argc, char** argv) {
    const std::span arguments{argv, static_cast<std::size_t>(argc)};
    const std::string_view fault = arguments.size() > 1 ? arguments[1] : "";
    int result = 0;
    if (fault == "overflow") {
        const volatile int largest = INT_MAX; // read at run time: no compiler sees the fault
        result = largest + argc;
    } else if (fault == "use-after-free") {
        auto owned = std::make_unique<int>(argc);
        const int* volatile left = owned.get(); // read at run time: no compiler sees the fault
        owned.reset();
        result = *left;
    }
    std::printf("went on after the fault, with %d\n", result);
    return 0;
}
