#include <windows.h>

#include "rehearsal/runner/crash_guard.h"

namespace {

struct KnownException {
    DWORD code;
    const char* name;
};
const KnownException kKnown[] = {{EXCEPTION_ACCESS_VIOLATION, "access violation"},
                                 {EXCEPTION_STACK_OVERFLOW, "stack overflow"},
                                 {EXCEPTION_ILLEGAL_INSTRUCTION, "illegal instruction"},
                                 {EXCEPTION_PRIV_INSTRUCTION, "privileged instruction"},
                                 {EXCEPTION_INT_DIVIDE_BY_ZERO, "integer division by zero"},
                                 {EXCEPTION_BREAKPOINT, "breakpoint"},
                                 {EXCEPTION_IN_PAGE_ERROR, "in-page error"}};

LPTOP_LEVEL_EXCEPTION_FILTER g_previous = nullptr;

// "exception 0xC0000005, access violation"
void describe(DWORD code, char* out) {
    const char* prefix = "exception 0x";
    char* at = out;
    while (*prefix != '\0')
        *at++ = *prefix++;
    for (int shift = 28; shift >= 0; shift -= 4)
        *at++ = "0123456789ABCDEF"[(code >> shift) & 0xF];
    for (const KnownException& k : kKnown)
        if (k.code == code) {
            *at++ = ',';
            *at++ = ' ';
            for (const char* name = k.name; *name != '\0';)
                *at++ = *name++;
        }
    *at = '\0';
}

LONG WINAPI onUnhandled(EXCEPTION_POINTERS* info) {
    if (crashingExport() == nullptr)
        return g_previous != nullptr ? g_previous(info) : EXCEPTION_CONTINUE_SEARCH;
    char cause[64];
    describe(info->ExceptionRecord->ExceptionCode, cause);
    char line[2048];
    const size_t n = crashLine(cause, line, sizeof(line) - 2);
    line[n] = '\r';
    line[n + 1] = '\n';
    DWORD wrote = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line, static_cast<DWORD>(n + 2), &wrote, nullptr);
    // Ends at once: no DLL of the plugin's is told of a detach, no exit handler runs.
    TerminateProcess(GetCurrentProcess(), kPluginCrashedStatus);
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace

void installCrashGuard() {
    g_previous = SetUnhandledExceptionFilter(&onUnhandled);
}
