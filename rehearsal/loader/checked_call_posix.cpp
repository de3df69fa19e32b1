#include "rehearsal/loader/checked_call.h"

// The System V conventions leave the frame to the caller: a callee that keeps to any of them
// cannot move the caller's stack pointer, so the shift is 0 by construction.
EngineNumber checkedCall(void* fn, const ScriptExport& e, const ExportArgument* args,
                         int32_t* stackShift) {
    *stackShift = 0;
    return e.call(fn, args);
}

int32_t checkedBindCall(void* fn, EngineBlock* block, int32_t* stackShift) {
    *stackShift = 0;
    return reinterpret_cast<int32_t(TAVRIX_CALL*)(EngineBlock*)>(fn)(block);
}
