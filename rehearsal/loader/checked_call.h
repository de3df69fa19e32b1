// Calls an export with the host's convention (cdecl: arguments on the stack, removed by the
// caller) and reports how far the stack pointer moved across the call. A balanced call moves it
// by 0; a callee (or anything it called) that popped words it did not own, or left words
// behind, moves it, and the caller's frame is no longer where its code expects it. The stack
// pointer is put back before returning, so the host can report the fault and go on.
#pragma once

#include <stdint.h>

#include "tavrix/engine/engine_block.h"
#include "tavrix/exports/export_table.h"

// fn must be the export of row e; args holds one entry per argument of the row.
EngineNumber checkedCall(void* fn, const ScriptExport& e, const ExportArgument* args,
                         int32_t* stackShift);
// A6_DLLAPI(block), checked the same way.
int32_t checkedBindCall(void* fn, EngineBlock* block, int32_t* stackShift);
