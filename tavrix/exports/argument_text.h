// What the exports whose argument is an ID or a name share: an ID taken from the decimal text a
// script hands over, and the debug line "<export> failed: <argument>" of a request that failed.
#pragma once

#include <stdint.h>

#include "tavrix/engine/debug_output.h"
#include "tavrix/engine/decimal_text.h"
#include "tavrix/engine/engine_number.h"

// False (and the failure line of `what`) unless `text` is a plain decimal number up to `max`.
inline bool idFromText(const char* text, uint64_t max, uint64_t& id, const char* what) {
    if (decimalValue(text, max, id))
        return true;
    writeDebugLine(what, " failed: ", text);
    return false;
}

// 1, or 0 and the failure line of `what` naming `argument`.
inline EngineNumber reported(bool done, const char* what, const char* argument) {
    if (!done)
        writeDebugLine(what, " failed: ", argument);
    return engineFromBool(done);
}
