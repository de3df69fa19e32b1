// The platform's debug output, and the one formatter of the plugin's debug lines.
//
// Windows: OutputDebugStringA. Linux: the process's own OutputDebugStringA if it defines one
// (tests and the host runner do), else standard error.
#pragma once

// One text line per call, passed on as it stands.
void writeDebugLine(const char* line);

// The line "<what><joint><detail>\n", at most 255 bytes and the NUL: a piece longer than the room
// left is cut after its last whole UTF-8 character (utf8Fit). Every debug line that carries a
// name or a number is written through here.
void writeDebugLine(const char* what, const char* joint, const char* detail);
