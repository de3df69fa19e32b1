#include "tavrix/engine/debug_output.h"

#include <windows.h>

void writeDebugLine(const char* line) {
    OutputDebugStringA(line);
}
