#include <string.h>

#include "tavrix/engine/debug_output.h"
#include "tavrix/engine/utf8_fit.h"

namespace {

enum { kLineBytes = 256 };

// Appends what of `piece` fits before the line feed and the NUL; returns the new length.
size_t append(char* line, size_t used, const char* piece) {
    const size_t room = kLineBytes - used - 1;
    const size_t n = utf8Fit(piece, strnlen(piece, room), room);
    memcpy(line + used, piece, n);
    return used + n;
}

} // namespace

void writeDebugLine(const char* what, const char* joint, const char* detail) {
    char line[kLineBytes];
    size_t used = append(line, 0, what);
    used = append(line, used, joint);
    used = append(line, used, detail);
    line[used] = '\n';
    line[used + 1] = '\0';
    writeDebugLine(line);
}
