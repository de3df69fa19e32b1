// SteamUtils010, asked for on its own beside the context block, whose layout and request order
// it leaves as they are.
//
// The plugin owns a second init block of the same kind (fill routine, counter, one pointer) and
// hands it to the context's init routine at every use (steam_context.h: the library's
// SteamInternal_ContextInit, or the plugin's own), so it is refilled whenever the counter moved,
// as the context is: the pointer is never older than the current Steam session. It is null
// without Steam, or when the client does not serve the version.
#pragma once

#include "tavrix/steam/steam_context.h"

struct SteamUtils010InitData {
    void(TAVRIX_CALL* fill)(void* pointers);
    uintptr_t counter;
    ISteamUtils010* utils;
};

static_assert(sizeof(SteamUtils010InitData) == 3 * sizeof(void*), "init block of one pointer");
static_assert(offsetof(SteamUtils010InitData, utils) == offsetof(SteamContextInitData, context),
              "the pointers where the context's init routine hands them out");

extern SteamUtils010InitData g_steamUtils010Init;

inline ISteamUtils010* steamUtils010() {
    return *static_cast<ISteamUtils010**>(g_steamContextInitFunction(&g_steamUtils010Init));
}

void TAVRIX_CALL fillSteamUtils010(void* pointers);
