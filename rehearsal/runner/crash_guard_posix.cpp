#include <signal.h>
#include <string.h>
#include <unistd.h>

#include "rehearsal/runner/crash_guard.h"

namespace {

struct CaughtSignal {
    int number;
    const char* name;
};
const CaughtSignal kCaught[] = {{SIGSEGV, "SIGSEGV"},
                                {SIGBUS, "SIGBUS"},
                                {SIGILL, "SIGILL"},
                                {SIGFPE, "SIGFPE"},
                                {SIGABRT, "SIGABRT"}};

// The handler runs here, so that a plugin that overflowed its stack is reported too.
alignas(16) char g_handlerStack[64 * 1024];

void onCrash(int number) {
    if (crashingExport() == nullptr) {
        // Not the plugin's: the system's own action, once this handler returns.
        signal(number, SIG_DFL);
        raise(number);
        return;
    }
    const char* name = "a signal";
    for (const CaughtSignal& s : kCaught)
        if (s.number == number)
            name = s.name;
    char line[2048];
    const size_t n = crashLine(name, line, sizeof(line) - 1);
    line[n] = '\n';
    for (size_t at = 0; at <= n;) {
        const ssize_t wrote = write(STDOUT_FILENO, line + at, n + 1 - at);
        if (wrote <= 0)
            break;
        at += static_cast<size_t>(wrote);
    }
    _exit(kPluginCrashedStatus);
}

} // namespace

void installCrashGuard() {
    stack_t stack;
    memset(&stack, 0, sizeof(stack));
    stack.ss_sp = g_handlerStack;
    stack.ss_size = sizeof(g_handlerStack);
    sigaltstack(&stack, nullptr);
    struct sigaction action;
    memset(&action, 0, sizeof(action));
    action.sa_handler = &onCrash;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const CaughtSignal& s : kCaught)
        sigaction(s.number, &action, nullptr);
}
