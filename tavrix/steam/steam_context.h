// SteamContext: the 21 interface pointers that steam_api.dll fills for the plugin.
//
// The plugin owns one static init block (fill routine, library-owned counter, the pointers).
// Every use goes through steamContext(), which hands the block to SteamInternal_ContextInit;
// the library refills the pointers whenever its counter has moved (a new init or a shutdown),
// so a pointer is never older than the current Steam session. Any pointer may be null: callers
// test each one before use.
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

// Fetches the context afresh; never null. Inline: every Steam use pays for it.
inline const SteamContext& steamContext() {
    return *static_cast<SteamContext*>(SteamInternal_ContextInit(&g_steamContextInit));
}

// The fill routine the library calls: nulls all pointers, then fetches them in order and stops
// at the first one Steam does not give.
void TAVRIX_CALL fillSteamContext(void* context);
