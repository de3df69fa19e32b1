// The plugin's debug-output lines, collected without allocating, so that a counted region can
// show which failure paths ran without the collecting itself being counted.
//
// Natively the program defines OutputDebugStringA, which the plugin calls when the process has
// one; on Windows a vectored handler reads the debug-print exception OutputDebugStringA raises.
// The newest kLines lines are kept, each cut to kLength - 1 bytes.
#pragma once

#include <stddef.h>

namespace debug_lines {

// Enough lines for a whole round of every export with bad names, each of which may write one.
enum { kLines = 1024, kLength = 160 };

void install();
// Lines written since the last clear (all of them, kept or not).
int count();
// Whether one of the kept lines is exactly this text.
bool contains(const char* line);
void clear();

// Called by the platform's hook.
void keep(const char* text, size_t length);

} // namespace debug_lines
