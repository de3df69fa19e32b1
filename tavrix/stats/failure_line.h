// The debug line of a read or write of a named stat or achievement that failed:
// "<what> failed: <name>\n", at most 255 bytes and the NUL, the name cut after its last whole
// UTF-8 character when it is longer.
#pragma once

void writeNamedFailure(const char* what, const char* name);
