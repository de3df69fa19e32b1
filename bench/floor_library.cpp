// The floor for the plugin's state readers: empty functions of the readers' signatures, built
// into a library of their own and called through resolved pointers, exactly as the benchmark
// calls the plugin. What they cost is the cost of crossing a library boundary at all; for a
// reader that writes a text it keeps, that and the least copy of such a text into the record.
#include "bench/record_copy.h"
#include "tavrix/engine/engine_number.h"
#include "tavrix/engine/engine_string.h"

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
// A reader of a text that, as takeInstalledDLC with nothing waiting, writes nothing.
FLOOR_EXPORT EngineNumber tavrixFloorReadText(EngineString*) {
    return kEngineFalse;
}
// What any writer of a kept text must do, and no more.
FLOOR_EXPORT EngineNumber tavrixFloorWriteKept(EngineString* record) {
    static char kept[128] = "Weekly";
    return copyWithinCapacity(record, kept);
}
}
