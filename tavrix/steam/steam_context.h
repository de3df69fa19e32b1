// SteamContext: the 21 interface pointers that steam_api.dll fills for the plugin.
//
// The plugin owns one static init block (fill routine, counter, the pointers). Every use goes
// through steamContext(), which hands the block to the loaded library's
// SteamInternal_ContextInit, looked up at the first use and never imported: libraries from
// before that function existed lack it. The library refills the pointers whenever its counter
// has moved (a new init or a shutdown), so a pointer is never older than the current Steam
// session. Where the library has no such function the same block logic runs on a generation of
// the plugin's own: 0 at load, so a zeroed block is current, and moved after each successful
// start and each shutdown the plugin makes. Any pointer may be null: callers test each one
// before use.
#pragma once

#include "tavrix/steam/steam_api.h"

struct SteamContext {
    ISteamClient* client;
    ISteamUser* user;
    ISteamFriends* friends;
    ISteamUtils* utils;
    ISteamMatchmaking* matchmaking;
    ISteamMatchmakingServers* matchmakingServers;
    ISteamUserStats* userStats;
    ISteamApps* apps;
    ISteamNetworking* networking;
    ISteamRemoteStorage* remoteStorage;
    ISteamScreenshots* screenshots;
    ISteamHTTP* http;
    ISteamUnifiedMessages* unifiedMessages;
    ISteamController* controller;
    ISteamUGC* ugc;
    ISteamAppList* appList;
    ISteamMusic* music;
    ISteamMusicRemote* musicRemote;
    ISteamHTMLSurface* htmlSurface;
    ISteamInventory* inventory;
    ISteamVideo* video;
};

// The block handed to SteamInternal_ContextInit: words 0 and 1, then the 21 pointers.
struct SteamContextInitData {
    void(TAVRIX_CALL* fill)(void* context); // the library knows only a block of pointers
    uintptr_t counter;
    SteamContext context;
};

static_assert(sizeof(SteamContext) == 21 * sizeof(void*), "SteamContext is 21 pointers");
static_assert(sizeof(SteamContextInitData) == 23 * sizeof(void*), "init block is 23 words");
static_assert(offsetof(SteamContextInitData, context) == 2 * sizeof(void*), "init block layout");

// The plugin's one init block.
extern SteamContextInitData g_steamContextInit;

// The library's SteamInternal_ContextInit, or the plugin's own where it has none; until the
// first fetch, the routine that finds out which.
typedef void*(TAVRIX_CALL* SteamContextInitFunction)(void* contextInitData);
extern SteamContextInitFunction g_steamContextInitFunction;

// Fetches the context afresh; never null. Inline: every Steam use pays for it.
inline const SteamContext& steamContext() {
    return *static_cast<SteamContext*>(g_steamContextInitFunction(&g_steamContextInit));
}

// The plugin started Steam or shut it down: the own generation moves (it is what a library
// without SteamInternal_ContextInit is judged by).
void steamSessionChanged();

// The block logic on the plugin's own generation, which stands in for a library without
// SteamInternal_ContextInit.
void* TAVRIX_CALL ownSteamContextInit(void* contextInitData);

// The fill routine the library calls: nulls all pointers, then fetches them in order and stops
// at the first one Steam does not give.
void TAVRIX_CALL fillSteamContext(void* context);
