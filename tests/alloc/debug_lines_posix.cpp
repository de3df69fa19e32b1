/*
 * Passes each non-null line, measured with strlen, straight to keep; install has nothing to
 * register.
 */
#include <string.h>

#include "tests/alloc/debug_lines.h"

extern "C" __attribute__((visibility("default"))) void OutputDebugStringA(const char* line) {
    if (line != nullptr)
        debug_lines::keep(line, strlen(line));
}

namespace debug_lines {
void install() {}
} // namespace debug_lines
