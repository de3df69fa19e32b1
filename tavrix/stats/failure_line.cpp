/*
 * Formats the stats failures' two debug lines and hands their pieces to writeDebugLine.
 */
#include "tavrix/stats/failure_line.h"

#include "tavrix/engine/debug_output.h"
#include "tavrix/engine/decimal_text.h"

void writeNamedFailure(const char* what, const char* name) {
    writeDebugLine(what, " failed: ", name);
}

void writeResultFailure(const char* what, int32_t result) {
    // Fits 64-bit decimals: at most 20 characters with the sign.
    char digits[24];
    writeDebugLine(what, " - failed, ",
                   decimalText(static_cast<int64_t>(result), digits + sizeof(digits) - 1));
}
