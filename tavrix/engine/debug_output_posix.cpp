#include "tavrix/engine/debug_output.h"

#include <stdio.h>

// Resolved at load time against the process; null when the process defines none.
extern "C" void OutputDebugStringA(const char* line) __attribute__((weak));

void writeDebugLine(const char* line) {
    if (OutputDebugStringA != nullptr)
        OutputDebugStringA(line);
    else
        fputs(line, stderr);
}
