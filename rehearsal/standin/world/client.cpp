// The client the plugin asks for ("SteamClient017") with its getters, as either face hands it
// out.
//
// Guarantees:
// - Each getter answers its interface only for the exact version string the plugin asks for
//   and only while that version is not withheld; otherwise null. The client, the five
//   interfaces the plugin calls and SteamUtils010 beside them are the slot-table objects of
//   slot_table.h; the 15 interfaces
//   the plugin never calls are distinct zero-filled objects: calling one fails at once.
#include <inttypes.h>
#include <string.h>

#include "rehearsal/standin/export.h"
#include "rehearsal/standin/slots/interfaces.h"
#include "rehearsal/standin/world/log.h"
#include "rehearsal/standin/world/world.h"
#include "tavrix/steam/steam_api.h"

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
    SERVED_CONTEXT_COUNT,
    SERVED_UTILS010 = SERVED_CONTEXT_COUNT, // beside the context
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
    "SteamUtils010",
};

static_assert(SERVED_CONTEXT_COUNT == 21, "the context holds 21 interface pointers");

bool g_withheld[SERVED_COUNT];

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

// SteamUtils010 is asked for apart from the context, for the Steam Deck query.
void* SIM_SLOT GetISteamUtils(SimSelf, HSteamPipe p, const char* v) {
    simCount(SIM_GetISteamUtils);
    void* object = serves(SERVED_UTILS, v)      ? &g_simUtils009
                   : serves(SERVED_UTILS010, v) ? &g_simUtils010
                                                : nullptr;
    simCallLine(SIM_GetISteamUtils, true, "GetISteamUtils(pipe=%d, \"%s\") -> %s",
                static_cast<int>(p), shown(v), object != nullptr ? "ok" : "null");
    return object;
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
SIM_USER_BOUND_GETTER(GetISteamApps, SERVED_APPS, &g_simApps008)
SIM_USER_BOUND_GETTER(GetISteamNetworking, SERVED_NETWORKING, dummy(SERVED_NETWORKING))
SIM_USER_BOUND_GETTER(GetISteamRemoteStorage, SERVED_REMOTE_STORAGE, &g_simRemoteStorage014)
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
}

bool simKnowsVersion(const char* version) {
    for (int i = 0; i < SERVED_COUNT; ++i)
        if (version != nullptr && strcmp(version, kVersions[i]) == 0)
            return true;
    return false;
}

void* simClient017(const char* version) {
    return serves(SERVED_CLIENT, version) ? &g_simClient017 : nullptr;
}

void STEAMSIM_API steamsim_withhold_interface(const char* version) {
    if (version == nullptr)
        return;
    for (int i = 0; i < SERVED_COUNT; ++i)
        if (strcmp(version, kVersions[i]) == 0)
            g_withheld[i] = true;
}
