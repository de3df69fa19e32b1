#include "tavrix/stats/failure_line.h"

#include <string.h>

#include "tavrix/engine/debug_output.h"
#include "tavrix/engine/engine_string.h"

void writeNamedFailure(const char* what, const char* name) {
    char line[256];
    const size_t whatLength = strnlen(what, 64);
    char* p = line;
    memcpy(p, what, whatLength);
    p += whatLength;
    memcpy(p, " failed: ", 9);
    p += 9;
    // Room for the name, the line feed and the NUL.
    const size_t room = sizeof(line) - static_cast<size_t>(p - line) - 1;
    const size_t nameLength =
        engineStringFit(name, strnlen(name, room), static_cast<uint32_t>(room));
    memcpy(p, name, nameLength);
    p += nameLength;
    p[0] = '\n';
    p[1] = '\0';
    writeDebugLine(line);
}
