// The debug lines of the stats services' failures, in their wording; the debug output formats
// and cuts them.
#pragma once

#include <stdint.h>

// A read or write of a named stat or achievement that failed: "<what> failed: <name>\n", the
// name cut after its last whole UTF-8 character when the line would pass 255 bytes.
void writeNamedFailure(const char* what, const char* name);

// A stats answer that came with a failed result: "<what> - failed, <result>\n".
void writeResultFailure(const char* what, int32_t result);
