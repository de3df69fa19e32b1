#include "host/engine_block.h"
#include "plugin/exports.h"

const char* const kEngineFunctionNames[kEngineFunctionCount] = {"error", "printf"};

EngineFunctionTable g_engineFunctions;

extern "C" int32_t TAVRIX_EXPORT A6_DLLAPI(EngineBlock* block) {
    for (int i = 0; i < kEngineFunctionCount; ++i)
        g_engineFunctions.entries[i] = block->lookup(kEngineFunctionNames[i]);
    return kEngineBindResult;
}
