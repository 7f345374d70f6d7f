#include "support/crash_report.hpp"

// NOLINTNEXTLINE(modernize-deprecated-headers): POSIX declares sigaction there, not in <csignal>.
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>

namespace {

[[noreturn]] void onCrash(int /*signal*/) {
    // Only calls that are safe in a signal handler.
    [[maybe_unused]] const ssize_t written =
        write(STDERR_FILENO, crashReport.data(), crashReport.size());
    _exit(EXIT_FAILURE);
}

// A sanitizer built in has put its own handler in place before main: its report names the line
// that crashed, which says more than this one can.
bool handledAlready() {
    struct sigaction current = {};
    sigaction(SIGSEGV, nullptr, &current);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access): POSIX declares it in a union.
    return (current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_DFL;
}

} // namespace

void reportCrashes() {
    if (handledAlready()) {
        return;
    }
    // The handler runs on a stack of its own, since an overflow leaves none on the thread's.
    constexpr std::size_t stackSize = 65536;
    alignas(std::max_align_t) static std::array<char, stackSize> handlerStack{};
    stack_t stack{};
    stack.ss_sp = handlerStack.data();
    stack.ss_size = handlerStack.size();
    sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access): POSIX declares it in a union.
    action.sa_handler = onCrash;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGSEGV, SIGBUS}) {
        sigaction(signal, &action, nullptr);
    }
}
