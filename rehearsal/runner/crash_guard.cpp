#include "rehearsal/runner/crash_guard.h"

namespace {

// Read by a signal handler: plain stores of pointers and an int, never half written on the
// platforms the runner is built for.
const char* volatile g_file = "";
volatile int g_line = 0;
const char* volatile g_export = nullptr;

// Appends `text` to out[at..size - 1), keeping room for the NUL.
void append(char* out, size_t size, size_t& at, const char* text) {
    for (; *text != '\0' && at + 1 < size; ++text)
        out[at++] = *text;
}

void appendNumber(char* out, size_t size, size_t& at, int value) {
    char digits[16];
    int n = 0;
    unsigned v = value < 0 ? 0u : static_cast<unsigned>(value);
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0 && n < static_cast<int>(sizeof(digits)));
    while (n > 0 && at + 1 < size)
        out[at++] = digits[--n];
}

} // namespace

void crashGuardAt(const char* file, int line) {
    g_file = file;
    g_line = line;
}

PluginCall::PluginCall(const char* name) : outer_(g_export) {
    g_export = name;
}

PluginCall::~PluginCall() {
    g_export = outer_;
}

const char* crashingExport() {
    return g_export;
}

size_t crashLine(const char* cause, char* out, size_t size) {
    if (size == 0)
        return 0;
    size_t at = 0;
    append(out, size, at, g_file);
    if (g_line > 0) {
        append(out, size, at, ":");
        appendNumber(out, size, at, g_line);
    }
    append(out, size, at, ": the plugin crashed in ");
    append(out, size, at, g_export != nullptr ? g_export : "?");
    append(out, size, at, " (");
    append(out, size, at, cause);
    append(out, size, at, ")");
    out[at] = '\0';
    return at;
}
