// EngineBlock: the host's variable block handed to A6_DLLAPI, and the table of host functions.
//
// The plugin uses one word of the block, the name-lookup function at byte offset 2608. It looks
// up each name of kEngineFunctionNames once and keeps the results, unchecked and unused, in
// g_engineFunctions; no export depends on the binding having run.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "tavrix/platform/abi.h"

typedef intptr_t EngineFunction;
typedef EngineFunction(TAVRIX_CALL* EngineLookup)(const char* name);

struct EngineBlock {
    uint8_t hostVariables[2608]; // the host's own; never read here
    EngineLookup lookup;
};

static_assert(offsetof(EngineBlock, lookup) == 2608, "lookup function at byte offset 2608");

enum { kEngineBindResult = 630 };

// The host functions the plugin binds, in table order.
extern const char* const kEngineFunctionNames[];
enum { kEngineFunctionCount = 2 };

struct EngineFunctionTable {
    EngineFunction entries[kEngineFunctionCount];
};

extern EngineFunctionTable g_engineFunctions;
