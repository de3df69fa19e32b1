// The platform's debug output: one text line per call, passed on as it stands.
//
// Windows: OutputDebugStringA. Linux: the process's own OutputDebugStringA if it defines one
// (tests and the host runner do), else standard error.
#pragma once

void writeDebugLine(const char* line);
