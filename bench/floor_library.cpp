// The floor for the plugin's state readers: empty functions of the readers' signatures, built
// into a library of their own and called through resolved pointers, exactly as the benchmark
// calls the plugin. What they cost is the cost of crossing a library boundary at all.
#include "host/engine_number.h"

#define FLOOR_EXPORT __attribute__((visibility("default")))

extern "C" {
FLOOR_EXPORT EngineNumber tavrixFloorRead0() {
    return kEngineFalse;
}
FLOOR_EXPORT EngineNumber tavrixFloorRead1(EngineNumber) {
    return kEngineFalse;
}
}
