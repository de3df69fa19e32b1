#include "tests/alloc/debug_lines.h"

#include <string.h>

namespace {

char g_lines[debug_lines::kLines][debug_lines::kLength];
int g_count = 0;

} // namespace

namespace debug_lines {

void keep(const char* text, size_t length) {
    char* line = g_lines[g_count % kLines];
    // One byte stays free for the terminator: 200 bytes are cut to 159.
    const size_t n = length < kLength - 1 ? length : kLength - 1;
    memcpy(line, text, n);
    line[n] = '\0';
    ++g_count;
}

int count() {
    return g_count;
}

bool contains(const char* line) {
    const int kept = g_count < kLines ? g_count : kLines;
    for (int i = 0; i < kept; ++i)
        if (strcmp(g_lines[i], line) == 0)
            return true;
    return false;
}

void clear() {
    g_count = 0;
}

} // namespace debug_lines
