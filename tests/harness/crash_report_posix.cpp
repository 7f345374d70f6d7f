#include "crash_report.hpp"

#include <unistd.h>

#include <array>
#include <csignal> // with POSIX, also sigaction and sigaltstack
#include <cstddef>
#include <cstdlib>

namespace {

void onCrash(int /*signal*/) {
    // Only calls that are safe in a signal handler.
    [[maybe_unused]] const ssize_t written =
        ::write(STDERR_FILENO, crashReport.data(), crashReport.size());
    ::_exit(EXIT_FAILURE);
}

} // namespace

void reportCrashes() {
    // The handler runs on a stack of its own, since an overflow leaves none on the thread's.
    constexpr std::size_t stackSize = 65536;
    alignas(std::max_align_t) static std::array<char, stackSize> handlerStack{};
    stack_t stack{};
    stack.ss_sp = handlerStack.data();
    stack.ss_size = handlerStack.size();
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access): POSIX declares it in a union.
    action.sa_handler = onCrash;
    action.sa_flags = SA_ONSTACK;
    ::sigemptyset(&action.sa_mask);
    for (const int signal : {SIGSEGV, SIGBUS}) {
        ::sigaction(signal, &action, nullptr);
    }
}
