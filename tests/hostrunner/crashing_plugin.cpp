// A plugin for the runner's tests that crashes inside an export: it binds as the real one does
// and every script export answers 0 and does nothing, except uploadScore, which writes through
// a null pointer.
#include <string.h>

#include "tavrix/engine/engine_block.h"
#include "tavrix/exports/export_list.h"

namespace {

EngineNumber answer(const char* name) {
    if (strcmp(name, "uploadScore") == 0) {
        volatile int* volatile nowhere = nullptr;
        *nowhere = 1;
    }
    return 0;
}

} // namespace

// cdecl leaves the arguments to the caller, so an export may ignore those its row gives it.
#define CRASHING_PLUGIN_EXPORT(name, ...)                                                          \
    extern "C" TAVRIX_EXPORTED EngineNumber TAVRIX_CALL name() {                                   \
        return answer(#name);                                                                      \
    }
TAVRIX_SCRIPT_EXPORTS(CRASHING_PLUGIN_EXPORT)
#undef CRASHING_PLUGIN_EXPORT

extern "C" TAVRIX_EXPORTED int32_t TAVRIX_CALL A6_DLLAPI(EngineBlock*) {
    return kEngineBindResult;
}
