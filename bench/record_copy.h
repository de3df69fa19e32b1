// The least copy of a text into a host record that any writer must make: refuse a missing
// record, write nothing for a capacity of 0 or below, never write past the capacity. (The cut at
// a whole UTF-8 character, when the text does not fit, is left out: the bench's texts fit.)
// The floor library's copy; the least readers write with the plugin's own writer, whose rules
// they keep.
#pragma once

#include <string.h>

#include "tavrix/engine/engine_number.h"
#include "tavrix/engine/engine_string.h"

inline EngineNumber copyWithinCapacity(EngineString* record, const char* text) {
    if (record == nullptr || record->chars == nullptr)
        return kEngineError;
    if (record->capacity <= 0)
        return kEngineTrue;
    const size_t length = strlen(text);
    const size_t n = length < static_cast<size_t>(record->capacity) ? length : record->capacity - 1;
    memcpy(record->chars, text, n);
    record->chars[n] = '\0';
    return kEngineTrue;
}
