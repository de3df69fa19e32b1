// The steam_api face: the stand-in as the plugin's own steam_api (steam_api.dll, steam_api64.dll,
// libsteam_api.so), built in two forms. It serves:
// - start routines: SteamAPI_Init (older form); SteamInternal_SteamAPI_Init and
//   SteamAPI_InitFlat with result codes and reasons (newer form, bin/sdk158/); SteamAPI_Shutdown;
// - the context block's refill through SteamInternal_ContextInit, pipe and user, and
//   SteamInternal_CreateInterface;
// - registration and dispatch of the plugin's binding objects, its own (registry.cpp,
//   dispatch.cpp), as Valve's library does them: one payload buffer per Run, a call result
//   disarmed after its handler, nothing dispatched while shut down;
// - the interface versions of slots/interfaces.h: SteamClient017, SteamUser019,
//   SteamFriends015, SteamUtils009, STEAMUSERSTATS_INTERFACE_VERSION011;
// - the whole control API of rehearsal/standin/steamsim.h.
#pragma once

#include "rehearsal/standin/export.h"
#include "rehearsal/standin/steam_api_face/registry.h"
#include "tavrix/platform/abi.h"

// The context refill, which the plugin looks up by name rather than importing.
extern "C" STEAMSIM_EXPORT void* TAVRIX_CALL SteamInternal_ContextInit(void* contextInitData);
