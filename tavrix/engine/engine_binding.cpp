#include "tavrix/engine/engine_binding.h"

const char* const kEngineFunctionNames[kEngineFunctionCount] = {"error", "printf"};

EngineFunctionTable g_engineFunctions;

int32_t A6_DLLAPI(EngineBlock* block) {
    for (int i = 0; i < kEngineFunctionCount; ++i)
        g_engineFunctions.entries[i] = block->lookup(kEngineFunctionNames[i]);
    return kEngineBindResult;
}
