/*
 * Keeps a block of Steam interface pointers current and decides which routine does so. The routine
 * pointer starts at a resolver that replaces itself during the first fetch, so later fetches go
 * straight to the library's routine or to the plugin's own. The plugin's own routine compares the
 * block's counter with a generation that steamSessionChanged moves, and calls the block's fill
 * routine when they differ.
 */
#include "tavrix/steam/steam_context.h"

#include <string.h>

#include "tavrix/steam/steam_library.h"

SteamContextInitData g_steamContextInit = {&fillSteamContext, 0, {}};

namespace {

// Shared by every block given to ownSteamContextInit. Each block keeps its own counter, so one
// move makes each of them refill at its own next use.
uintptr_t g_ownGeneration = 0;

// The first fetch settles which routine serves every later one; the library is loaded by then,
// since the plugin imports its other functions.
void* TAVRIX_CALL firstContextInit(void* data) {
    SteamContextInitFunction library = reinterpret_cast<SteamContextInitFunction>(
        steamLibraryFunction("SteamInternal_ContextInit"));
    g_steamContextInitFunction = library != nullptr ? library : &ownSteamContextInit;
    // The fetch that caused the lookup is served too, so its caller gets the same kind of result
    // as any later one.
    return g_steamContextInitFunction(data);
}

// Stores the value even when it is null and reports whether there was one, which is what lets the
// && chain in fillSteamContext stop.
template <typename T> bool take(T*& slot, T* value) {
    slot = value;
    return value != nullptr;
}

} // namespace

SteamContextInitFunction g_steamContextInitFunction = &firstContextInit;

void steamSessionChanged() {
    ++g_ownGeneration;
}

// As the library does it: a block whose counter differs is filled once and takes the counter.
void* TAVRIX_CALL ownSteamContextInit(void* data) {
    SteamContextInitData* block = static_cast<SteamContextInitData*>(data);
    if (block->counter != g_ownGeneration) {
        block->fill(&block->context);
        // Taken even when the fill left pointers null, so a missing interface is not asked for
        // again until the generation moves. With the generation at 1 and the counter at 0, the
        // first fetch fills and the second returns at once.
        block->counter = g_ownGeneration;
    }
    return &block->context;
}

void TAVRIX_CALL fillSteamContext(void* block) {
    SteamContext* c = static_cast<SteamContext*>(block);
    // Clearing comes before the early returns, so without a pipe or a client the block holds nulls
    // and not pointers from an earlier session.
    memset(c, 0, sizeof(*c));
    const HSteamUser u = SteamAPI_GetHSteamUser();
    const HSteamPipe p = SteamAPI_GetHSteamPipe();
    if (p == 0)
        return;
    ISteamClient* client =
        static_cast<ISteamClient*>(SteamInternal_CreateInterface("SteamClient017"));
    if (!take(c->client, client))
        return;
    // Each step runs only when every earlier one gave its interface.
    take(c->user, client->GetISteamUser(u, p, "SteamUser019")) &&
        take(c->friends, client->GetISteamFriends(u, p, "SteamFriends015")) &&
        take(c->utils, client->GetISteamUtils(p, "SteamUtils009")) &&
        take(c->matchmaking, client->GetISteamMatchmaking(u, p, "SteamMatchMaking009")) &&
        take(c->matchmakingServers,
             client->GetISteamMatchmakingServers(u, p, "SteamMatchMakingServers002")) &&
        take(c->userStats,
             client->GetISteamUserStats(u, p, "STEAMUSERSTATS_INTERFACE_VERSION011")) &&
        take(c->apps, client->GetISteamApps(u, p, "STEAMAPPS_INTERFACE_VERSION008")) &&
        take(c->networking, client->GetISteamNetworking(u, p, "SteamNetworking005")) &&
        take(c->remoteStorage,
             client->GetISteamRemoteStorage(u, p, "STEAMREMOTESTORAGE_INTERFACE_VERSION014")) &&
        take(c->screenshots,
             client->GetISteamScreenshots(u, p, "STEAMSCREENSHOTS_INTERFACE_VERSION003")) &&
        take(c->http, client->GetISteamHTTP(u, p, "STEAMHTTP_INTERFACE_VERSION002")) &&
        take(c->unifiedMessages,
             client->GetISteamUnifiedMessages(u, p, "STEAMUNIFIEDMESSAGES_INTERFACE_VERSION001")) &&
        take(c->controller, client->GetISteamController(u, p, "SteamController005")) &&
        take(c->ugc, client->GetISteamUGC(u, p, "STEAMUGC_INTERFACE_VERSION010")) &&
        take(c->appList, client->GetISteamAppList(u, p, "STEAMAPPLIST_INTERFACE_VERSION001")) &&
        take(c->music, client->GetISteamMusic(u, p, "STEAMMUSIC_INTERFACE_VERSION001")) &&
        take(c->musicRemote,
             client->GetISteamMusicRemote(u, p, "STEAMMUSICREMOTE_INTERFACE_VERSION001")) &&
        take(c->htmlSurface,
             client->GetISteamHTMLSurface(u, p, "STEAMHTMLSURFACE_INTERFACE_VERSION_003")) &&
        take(c->inventory, client->GetISteamInventory(u, p, "STEAMINVENTORY_INTERFACE_V002")) &&
        take(c->video, client->GetISteamVideo(u, p, "STEAMVIDEO_INTERFACE_V002"));
}
