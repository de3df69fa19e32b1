// A6_DLLAPI: the binding entry the host calls once, with its variable block, after loading the
// plugin. It looks up the host functions of kEngineFunctionNames and answers kEngineBindResult.
#pragma once

#include <stdint.h>

#include "tavrix/engine/engine_block.h"
#include "tavrix/platform/abi.h"

extern "C" TAVRIX_EXPORTED int32_t TAVRIX_CALL A6_DLLAPI(EngineBlock* block);
