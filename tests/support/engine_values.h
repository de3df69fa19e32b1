// Building host values in tests: EngineNumbers from integers and decimals, and string records with
// a buffer of chosen capacity guarded by canary bytes, so a write past the end is seen in every
// build, not only under a sanitizer.
#pragma once

#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include "rehearsal/loader/guarded_record.h"
#include "tavrix/engine/engine_number.h"
#include "tavrix/engine/engine_string.h"

// The engine's number for an integer, through the plugin's own output conversion.
inline EngineNumber num(int32_t value) {
    return engineFromInt(value);
}
// The engine's number for a decimal: value times 1024 rounded toward minus infinity, as the
// engine makes it (2.5 is 2560, -0.3 is -308).
inline EngineNumber num(double value) {
    return static_cast<EngineNumber>(floor(value * 1024.0));
}
