// The floor for the plugin's state readers: empty functions of the readers' signatures, built
// into a library of their own and called through resolved pointers, exactly as the benchmark
// calls the plugin. What they cost is the cost of crossing a library boundary at all; for a
// reader that writes a text it keeps, that and the least copy of such a text into the record.
#include <string.h>

#include "host/engine_number.h"
#include "host/engine_string.h"

#define FLOOR_EXPORT __attribute__((visibility("default")))

extern "C" {
FLOOR_EXPORT EngineNumber tavrixFloorRead0() {
    return kEngineFalse;
}
FLOOR_EXPORT EngineNumber tavrixFloorRead1(EngineNumber) {
    return kEngineFalse;
}
FLOOR_EXPORT EngineNumber tavrixFloorRead2(EngineNumber, EngineNumber) {
    return kEngineFalse;
}
// What any writer of a kept text must do: refuse a missing record, write nothing for a capacity
// of 0 or below, and never write past the capacity (the cut at a whole UTF-8 character, when the
// text does not fit, is left out: it does not fit here).
FLOOR_EXPORT EngineNumber tavrixFloorWriteKept(EngineString* record) {
    static char kept[128] = "Weekly";
    if (record == nullptr || record->chars == nullptr)
        return kEngineError;
    if (record->capacity <= 0)
        return kEngineTrue;
    const size_t length = strlen(kept);
    const size_t n = length < static_cast<size_t>(record->capacity) ? length : record->capacity - 1;
    memcpy(record->chars, kept, n);
    record->chars[n] = '\0';
    return kEngineTrue;
}
}
