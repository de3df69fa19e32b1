// The steam_api face: starting and stopping Steam, the plugin's context refill and the client
// handed out by name, as Valve's steam_api does them over the world.
//
// Guarantees:
// - SteamAPI_Init succeeds while Steam is available with an app ID other than 0 and starts
//   Steam, and succeeds at once while
//   Steam is started, whatever the availability says now; SteamAPI_Shutdown stops
//   it, dropping the answers still queued. Registrations stay across a shutdown and a later
//   start. The context counter moves at every successful init, every shutdown and every reset,
//   so the plugin's next SteamInternal_ContextInit refills its pointers from the new state.
// - Pipe and user are non-zero only while Steam is started.
#include <inttypes.h>
#include <string.h>

#include "steam/steam_api.h"
#include "steamsim/answers.h"
#include "steamsim/export.h"
#include "steamsim/log.h"
#include "steamsim/registry.h"
#include "steamsim/world.h"

namespace {

// The plugin's init block as the library sees it: fill routine, counter, the 21 pointers.
struct ContextBlock {
    void(TAVRIX_CALL* fill)(void* context);
    uintptr_t counter;
    void* pointers[21];
};

static_assert(sizeof(ContextBlock) == 23 * sizeof(void*), "init block is 23 words");

uintptr_t g_contextCounter = 0;

const char* shown(const char* version) {
    return version != nullptr ? version : "(null)";
}

} // namespace

void simResetFace() {
    simResetRegistry();
    ++g_contextCounter;
}

extern "C" {

STEAMSIM_EXPORT bool TAVRIX_CALL SteamAPI_Init() {
    simCount(SIM_SteamAPI_Init);
    // As in Valve's library, a start while started succeeds at once, asking nothing.
    if (simStarted()) {
        simCallLine(SIM_SteamAPI_Init, true, "SteamAPI_Init() -> true (started already)");
        return true;
    }
    // Valve's library asks the client for the app ID and fails without one.
    const bool ok = g_simConfig.available && g_simConfig.appId != 0;
    if (ok) {
        simStart();
        ++g_contextCounter;
    }
    simCallLine(SIM_SteamAPI_Init, true, "SteamAPI_Init() -> %s", ok ? "true" : "false");
    return ok;
}

STEAMSIM_EXPORT void TAVRIX_CALL SteamAPI_Shutdown() {
    simCount(SIM_SteamAPI_Shutdown);
    if (simStarted()) // a shutdown while not started lets go of nothing, as in Valve's library
        simStop();
    ++g_contextCounter;
    simCallLine(SIM_SteamAPI_Shutdown, true, "SteamAPI_Shutdown()");
}

STEAMSIM_EXPORT HSteamUser TAVRIX_CALL SteamAPI_GetHSteamUser() {
    simCount(SIM_SteamAPI_GetHSteamUser);
    const HSteamUser user = simStarted() ? 1 : 0;
    simCallLine(SIM_SteamAPI_GetHSteamUser, true, "SteamAPI_GetHSteamUser() -> %d",
                static_cast<int>(user));
    return user;
}

STEAMSIM_EXPORT HSteamPipe TAVRIX_CALL SteamAPI_GetHSteamPipe() {
    simCount(SIM_SteamAPI_GetHSteamPipe);
    const HSteamPipe pipe = simStarted() ? 1 : 0;
    simCallLine(SIM_SteamAPI_GetHSteamPipe, true, "SteamAPI_GetHSteamPipe() -> %d",
                static_cast<int>(pipe));
    return pipe;
}

STEAMSIM_EXPORT void* TAVRIX_CALL SteamInternal_CreateInterface(const char* version) {
    simCount(SIM_SteamInternal_CreateInterface);
    void* client = simClient017(version);
    simCallLine(SIM_SteamInternal_CreateInterface, true,
                "SteamInternal_CreateInterface(\"%s\") -> %s", shown(version),
                client != nullptr ? "ok" : "null");
    return client;
}

// The refill is logged before it runs, so the fill routine's calls follow it in the log.
STEAMSIM_EXPORT void* TAVRIX_CALL SteamInternal_ContextInit(void* contextInitData) {
    simCount(SIM_SteamInternal_ContextInit);
    if (contextInitData == nullptr) {
        simCallLine(SIM_SteamInternal_ContextInit, true, "SteamInternal_ContextInit(null) -> null");
        return nullptr;
    }
    ContextBlock* block = static_cast<ContextBlock*>(contextInitData);
    const bool refill = block->counter != g_contextCounter;
    simCallLine(SIM_SteamInternal_ContextInit, refill,
                "SteamInternal_ContextInit() -> %s (counter %" PRIuPTR ")",
                refill ? "refill" : "current", g_contextCounter);
    if (refill) {
        block->counter = g_contextCounter;
        if (block->fill != nullptr)
            block->fill(block->pointers);
    }
    return block->pointers;
}

} // extern "C"
