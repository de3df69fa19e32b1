// The Steam client face: the stand-in as the Steam client library that Valve's own steam_api
// loads (steamclient.dll, steamclient64.dll, steamclient.so). It serves:
// - start: Valve's library starts Steam by connecting to the global user, and stops it by
//   releasing that user or closing every pipe; no pipe is made while Steam is unavailable;
// - dispatch: Valve's library registers and dispatches itself; this face hands it one message at
//   a time (Steam_BGetCallback, Steam_GetAPICallResult with the I/O flag, Steam_FreeLastCallback)
//   and never touches a binding object;
// - the interface versions: SteamClient020 and SteamClient021 (Valve's library from 2021 on),
//   SteamUtils010 and SteamUser021/023 (used by that library itself), and SteamClient017 with
//   everything it hands out, the same objects as through the steam_api face, and what Valve's
//   2016 library starts Steam through on it: pipe and user, SteamUtils008, null for
//   SteamController003, the shutdown once every pipe is closed;
// - the control API of rehearsal/standin/steamsim.h, but for the functions that reach into
//   registration and dispatch, which Valve's library owns.
#pragma once

#include <stdint.h>

#include "tavrix/steam/steam_api.h"

// One message as Valve's library reads it from Steam_BGetCallback (natural layout: 24 bytes
// on x64, 16 on 32-bit).
struct CallbackMsg {
    int32_t user;
    int32_t callbackId;
    uint8_t* payload;
    int32_t size;
};

extern "C" {
void* CreateInterface(const char* version, int* code);
bool Steam_BGetCallback(HSteamPipe pipe, CallbackMsg* out, int32_t* unused);
bool Steam_FreeLastCallback(HSteamPipe pipe);
bool Steam_GetAPICallResult(HSteamPipe pipe, uint64_t call, void* buffer, int size, int callbackId,
                            bool* ioFailure);
void Steam_ReleaseThreadLocalMemory(int unused);
bool Steam_IsKnownInterface(const char* version);
void Steam_NotifyMissingInterface(HSteamPipe pipe, const char* version);
}
