// Starting and stopping Steam, the plugin's context refill, and the client with its getters.
//
// Guarantees:
// - SteamAPI_Init succeeds while Steam is available and starts Steam; SteamAPI_Shutdown stops
//   it. The context counter moves at every successful init, every shutdown and every reset, so
//   the plugin's next SteamInternal_ContextInit refills its pointers from the new state.
// - Pipe and user are non-zero only while Steam is started.
// - Each getter answers its interface only for the exact version string the plugin asks for
//   and only while that version is not withheld; otherwise null. The client and the four
//   interfaces the plugin calls are the slot-table objects of slot_table.h; the 16 interfaces
//   the plugin never calls are distinct zero-filled objects: calling one fails at once.
#include <inttypes.h>
#include <string.h>

#include "steam/steam_api.h"
#include "steamsim/export.h"
#include "steamsim/interfaces.h"
#include "steamsim/log.h"
#include "steamsim/world.h"

namespace {

// The served interfaces, in the order of the plugin's context.
enum Served {
    SERVED_CLIENT,
    SERVED_USER,
    SERVED_FRIENDS,
    SERVED_UTILS,
    SERVED_MATCHMAKING,
    SERVED_MATCHMAKING_SERVERS,
    SERVED_USER_STATS,
    SERVED_APPS,
    SERVED_NETWORKING,
    SERVED_REMOTE_STORAGE,
    SERVED_SCREENSHOTS,
    SERVED_HTTP,
    SERVED_UNIFIED_MESSAGES,
    SERVED_CONTROLLER,
    SERVED_UGC,
    SERVED_APP_LIST,
    SERVED_MUSIC,
    SERVED_MUSIC_REMOTE,
    SERVED_HTML_SURFACE,
    SERVED_INVENTORY,
    SERVED_VIDEO,
    SERVED_COUNT
};

const char* const kVersions[SERVED_COUNT] = {
    "SteamClient017",
    "SteamUser019",
    "SteamFriends015",
    "SteamUtils009",
    "SteamMatchMaking009",
    "SteamMatchMakingServers002",
    "STEAMUSERSTATS_INTERFACE_VERSION011",
    "STEAMAPPS_INTERFACE_VERSION008",
    "SteamNetworking005",
    "STEAMREMOTESTORAGE_INTERFACE_VERSION014",
    "STEAMSCREENSHOTS_INTERFACE_VERSION003",
    "STEAMHTTP_INTERFACE_VERSION002",
    "STEAMUNIFIEDMESSAGES_INTERFACE_VERSION001",
    "SteamController005",
    "STEAMUGC_INTERFACE_VERSION010",
    "STEAMAPPLIST_INTERFACE_VERSION001",
    "STEAMMUSIC_INTERFACE_VERSION001",
    "STEAMMUSICREMOTE_INTERFACE_VERSION001",
    "STEAMHTMLSURFACE_INTERFACE_VERSION_003",
    "STEAMINVENTORY_INTERFACE_V002",
    "STEAMVIDEO_INTERFACE_V002",
};

// The plugin's init block as the library sees it: fill routine, counter, the 21 pointers.
struct ContextBlock {
    void(TAVRIX_CALL* fill)(void* context);
    uintptr_t counter;
    void* pointers[SERVED_COUNT];
};

static_assert(SERVED_COUNT == 21, "the context holds 21 interface pointers");
static_assert(sizeof(ContextBlock) == 23 * sizeof(void*), "init block is 23 words");

bool g_withheld[SERVED_COUNT];
bool g_started = false;
uintptr_t g_contextCounter = 0;

// Never-called interfaces: zero-filled, so their table pointer is null.
void* g_dummies[SERVED_COUNT][2];

const char* shown(const char* version) {
    return version != nullptr ? version : "(null)";
}

bool serves(Served which, const char* version) {
    return version != nullptr && strcmp(version, kVersions[which]) == 0 && !g_withheld[which];
}

void* serveUserBound(Served which, SimFunction function, HSteamUser user, HSteamPipe pipe,
                     const char* version, void* object) {
    simCount(function);
    const bool ok = serves(which, version);
    simCallLine(function, true, "%s(user=%d, pipe=%d, \"%s\") -> %s", kSimFunctionNames[function],
                static_cast<int>(user), static_cast<int>(pipe), shown(version), ok ? "ok" : "null");
    return ok ? object : nullptr;
}

void* dummy(Served which) {
    return &g_dummies[which];
}

} // namespace

namespace sim_client017 {

void* SIM_SLOT GetISteamUtils(SimSelf, HSteamPipe p, const char* v) {
    simCount(SIM_GetISteamUtils);
    const bool ok = serves(SERVED_UTILS, v);
    simCallLine(SIM_GetISteamUtils, true, "GetISteamUtils(pipe=%d, \"%s\") -> %s",
                static_cast<int>(p), shown(v), ok ? "ok" : "null");
    return ok ? &g_simUtils009 : nullptr;
}

#define SIM_USER_BOUND_GETTER(name, served, object)                                                \
    void* SIM_SLOT name(SimSelf, HSteamUser u, HSteamPipe p, const char* v) {                      \
        return serveUserBound(served, SIM_##name, u, p, v, object);                                \
    }

SIM_USER_BOUND_GETTER(GetISteamUser, SERVED_USER, &g_simUser019)
SIM_USER_BOUND_GETTER(GetISteamFriends, SERVED_FRIENDS, &g_simFriends015)
SIM_USER_BOUND_GETTER(GetISteamMatchmaking, SERVED_MATCHMAKING, dummy(SERVED_MATCHMAKING))
SIM_USER_BOUND_GETTER(GetISteamMatchmakingServers, SERVED_MATCHMAKING_SERVERS,
                      dummy(SERVED_MATCHMAKING_SERVERS))
SIM_USER_BOUND_GETTER(GetISteamUserStats, SERVED_USER_STATS, &g_simUserStats011)
SIM_USER_BOUND_GETTER(GetISteamApps, SERVED_APPS, dummy(SERVED_APPS))
SIM_USER_BOUND_GETTER(GetISteamNetworking, SERVED_NETWORKING, dummy(SERVED_NETWORKING))
SIM_USER_BOUND_GETTER(GetISteamRemoteStorage, SERVED_REMOTE_STORAGE, dummy(SERVED_REMOTE_STORAGE))
SIM_USER_BOUND_GETTER(GetISteamScreenshots, SERVED_SCREENSHOTS, dummy(SERVED_SCREENSHOTS))
SIM_USER_BOUND_GETTER(GetISteamHTTP, SERVED_HTTP, dummy(SERVED_HTTP))
SIM_USER_BOUND_GETTER(GetISteamUnifiedMessages, SERVED_UNIFIED_MESSAGES,
                      dummy(SERVED_UNIFIED_MESSAGES))
SIM_USER_BOUND_GETTER(GetISteamController, SERVED_CONTROLLER, dummy(SERVED_CONTROLLER))
SIM_USER_BOUND_GETTER(GetISteamUGC, SERVED_UGC, dummy(SERVED_UGC))
SIM_USER_BOUND_GETTER(GetISteamAppList, SERVED_APP_LIST, dummy(SERVED_APP_LIST))
SIM_USER_BOUND_GETTER(GetISteamMusic, SERVED_MUSIC, dummy(SERVED_MUSIC))
SIM_USER_BOUND_GETTER(GetISteamMusicRemote, SERVED_MUSIC_REMOTE, dummy(SERVED_MUSIC_REMOTE))
SIM_USER_BOUND_GETTER(GetISteamHTMLSurface, SERVED_HTML_SURFACE, dummy(SERVED_HTML_SURFACE))
SIM_USER_BOUND_GETTER(GetISteamInventory, SERVED_INVENTORY, dummy(SERVED_INVENTORY))
SIM_USER_BOUND_GETTER(GetISteamVideo, SERVED_VIDEO, dummy(SERVED_VIDEO))

} // namespace sim_client017

void simResetClient() {
    memset(g_withheld, 0, sizeof(g_withheld));
    g_started = false;
    ++g_contextCounter;
}

void STEAMSIM_API steamsim_withhold_interface(const char* version) {
    if (version == nullptr)
        return;
    for (int i = 0; i < SERVED_COUNT; ++i)
        if (strcmp(version, kVersions[i]) == 0)
            g_withheld[i] = true;
}

extern "C" {

STEAMSIM_EXPORT bool TAVRIX_CALL SteamAPI_Init() {
    simCount(SIM_SteamAPI_Init);
    const bool ok = g_simConfig.available;
    if (ok) {
        g_started = true;
        ++g_contextCounter;
    }
    simCallLine(SIM_SteamAPI_Init, true, "SteamAPI_Init() -> %s", ok ? "true" : "false");
    return ok;
}

STEAMSIM_EXPORT void TAVRIX_CALL SteamAPI_Shutdown() {
    simCount(SIM_SteamAPI_Shutdown);
    g_started = false;
    ++g_contextCounter;
    simCallLine(SIM_SteamAPI_Shutdown, true, "SteamAPI_Shutdown()");
}

STEAMSIM_EXPORT HSteamUser TAVRIX_CALL SteamAPI_GetHSteamUser() {
    simCount(SIM_SteamAPI_GetHSteamUser);
    const HSteamUser user = g_started ? 1 : 0;
    simCallLine(SIM_SteamAPI_GetHSteamUser, true, "SteamAPI_GetHSteamUser() -> %d",
                static_cast<int>(user));
    return user;
}

STEAMSIM_EXPORT HSteamPipe TAVRIX_CALL SteamAPI_GetHSteamPipe() {
    simCount(SIM_SteamAPI_GetHSteamPipe);
    const HSteamPipe pipe = g_started ? 1 : 0;
    simCallLine(SIM_SteamAPI_GetHSteamPipe, true, "SteamAPI_GetHSteamPipe() -> %d",
                static_cast<int>(pipe));
    return pipe;
}

STEAMSIM_EXPORT void* TAVRIX_CALL SteamInternal_CreateInterface(const char* version) {
    simCount(SIM_SteamInternal_CreateInterface);
    const bool ok = serves(SERVED_CLIENT, version);
    simCallLine(SIM_SteamInternal_CreateInterface, true,
                "SteamInternal_CreateInterface(\"%s\") -> %s", shown(version), ok ? "ok" : "null");
    return ok ? &g_simClient017 : nullptr;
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
