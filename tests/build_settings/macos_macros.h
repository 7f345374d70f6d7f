// Put ahead of each POSIX source by the tests macos-macros.*. POSIX lets any of its functions also
// be a function-like macro, and macOS's <signal.h> makes these so: there a call written
// `::sigemptyset(&set)` becomes `::(sigemptyset)(&set)`, which does not compile.
#include <signal.h>

#define sigemptyset(set) (sigemptyset)(set)
#define sigfillset(set) (sigfillset)(set)
#define sigaddset(set, signal) (sigaddset)(set, signal)
#define sigdelset(set, signal) (sigdelset)(set, signal)
#define sigismember(set, signal) (sigismember)(set, signal)
