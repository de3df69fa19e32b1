// The steam_api face: starting and stopping Steam, the plugin's context refill and the client
// handed out by name, as Valve's steam_api does them over the world.
//
// Guarantees:
// - The start routine of the library's form (SteamAPI_Init; from SDK 1.58 on
//   SteamInternal_SteamAPI_Init and SteamAPI_InitFlat, with a result code and a reason)
//   succeeds at once while Steam is started, whatever is configured now; otherwise it fails
//   with the configured start failure, or without an app ID, and else starts Steam.
//   SteamAPI_Shutdown stops it, dropping the answers still queued. Registrations stay across a
//   shutdown and a later
//   start. The context counter moves at every successful init, every shutdown and every reset,
//   so the plugin's next SteamInternal_ContextInit refills its pointers from the new state.
// - Pipe and user are non-zero only while Steam is started.
#include <inttypes.h>
#include <stdio.h>
#include <string.h>

#include "rehearsal/standin/export.h"
#include "rehearsal/standin/face.h"
#include "rehearsal/standin/slots/interfaces.h"
#include "rehearsal/standin/steam_api_face/registry.h"
#include "rehearsal/standin/steam_api_face/steam_api_face.h"
#include "rehearsal/standin/world/answers.h"
#include "rehearsal/standin/world/log.h"
#include "rehearsal/standin/world/world.h"
#include "tavrix/steam/steam_api.h"

namespace {

// The plugin's init block as the library sees it: fill routine, counter, the 21 pointers.
struct ContextBlock {
    void(TAVRIX_CALL* fill)(void* context);
    uintptr_t counter;
    void* pointers[21];
};

static_assert(sizeof(ContextBlock) == 23 * sizeof(void*), "init block is 23 words");

uintptr_t g_contextCounter = 0;
char g_unknownVersion[kSimInitMessageBytes];

// The start both forms share: 0 while started; else the configured failure and its reason, or
// a failure without an app ID; else 0 and Steam started. A version list names
// versions the client must know, each NUL-terminated, closed by an empty string.
int32_t start(const char* versions, const char*& reason) {
    reason = "";
    if (simStarted())
        return STEAMSIM_INIT_OK; // as in Valve's library: at once, asking nothing
    if (g_simConfig.initResult != STEAMSIM_INIT_OK) {
        reason = g_simConfig.initMessage;
        return g_simConfig.initResult;
    }
    if (g_simConfig.appId == 0) { // Valve's library asks the client for the app ID
        reason = simUsualStartFailure(STEAMSIM_INIT_FAILED);
        return STEAMSIM_INIT_FAILED;
    }
    for (const char* v = versions; v != nullptr && v[0] != '\0'; v += strlen(v) + 1) {
        if (!simKnowsVersion(v)) {
            snprintf(g_unknownVersion, sizeof(g_unknownVersion), "No %s", v);
            reason = g_unknownVersion;
            return STEAMSIM_INIT_NO_INTERFACE;
        }
    }
    simStart();
    ++g_contextCounter;
    return STEAMSIM_INIT_OK;
}

const char* shown(const char* version) {
    return version != nullptr ? version : "(null)";
}

} // namespace

void simResetFace() {
    simResetRegistry();
    ++g_contextCounter;
}

bool simCallArmed(uint64_t call) {
    return simArmedObject(call) != nullptr;
}

// Valve's library runs the client's frame itself: behind this face nobody may.
void SIM_SLOT sim_utils010::RunFrame(SimSelf) {
    simViolation("SteamUtils010 RunFrame called, which only Valve's steam_api calls");
}

extern "C" {

#if STEAMSIM_NEWER_INIT

STEAMSIM_EXPORT int32_t TAVRIX_CALL SteamInternal_SteamAPI_Init(const char* versions,
                                                                char* message) {
    simCount(SIM_SteamInternal_SteamAPI_Init);
    const char* reason = "";
    const int32_t result = start(versions, reason);
    if (message != nullptr)
        snprintf(message, kSimInitMessageBytes, "%s", reason);
    simCallLine(SIM_SteamInternal_SteamAPI_Init, true,
                "SteamInternal_SteamAPI_Init(%s, message) -> %d \"%s\"",
                versions != nullptr ? "versions" : "null", static_cast<int>(result), reason);
    return result;
}

STEAMSIM_EXPORT int32_t TAVRIX_CALL SteamAPI_InitFlat(char* message) {
    simCount(SIM_SteamAPI_InitFlat);
    const char* reason = "";
    const int32_t result = start(nullptr, reason);
    if (message != nullptr)
        snprintf(message, kSimInitMessageBytes, "%s", reason);
    simCallLine(SIM_SteamAPI_InitFlat, true, "SteamAPI_InitFlat(message) -> %d \"%s\"",
                static_cast<int>(result), reason);
    return result;
}

#else

STEAMSIM_EXPORT bool TAVRIX_CALL SteamAPI_Init() {
    simCount(SIM_SteamAPI_Init);
    const char* reason = "";
    const bool ok = start(nullptr, reason) == STEAMSIM_INIT_OK;
    simCallLine(SIM_SteamAPI_Init, true, "SteamAPI_Init() -> %s", ok ? "true" : "false");
    return ok;
}

#endif

int STEAMSIM_API steamsim_newer_init(void) {
    return STEAMSIM_NEWER_INIT;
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
