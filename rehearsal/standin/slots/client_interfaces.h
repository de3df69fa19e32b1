// The methods only the client face serves: the client versions Valve's library asks for
// (SteamClient017 with the slots Valve's 2016 library starts Steam through), and the utils and
// user versions it uses itself, as slot tables of their own.
#pragma once

#include "rehearsal/standin/slots/slot_table.h"
#include "tavrix/steam/steam_api.h"

#define SIM_SLOT STEAMSIM_THISCALL

// Slots 0 to 31 of SteamClient020 and 021.
#define SIM_CLIENT02X_FIRST_SLOTS(X)                                                               \
    X(0, CreateSteamPipe, 0, SERVED)                                                               \
    X(1, BReleaseSteamPipe, 4, SERVED)                                                             \
    X(2, ConnectToGlobalUser, 4, SERVED)                                                           \
    X(3, CreateLocalUser, 8, UNSERVED)                                                             \
    X(4, ReleaseUser, 8, SERVED)                                                                   \
    X(5, GetISteamUser, 12, SERVED)                                                                \
    X(6, GetISteamGameServer, 12, UNSERVED)                                                        \
    X(7, SetLocalIPBinding, 8, UNSERVED)                                                           \
    X(8, GetISteamFriends, 12, UNSERVED)                                                           \
    X(9, GetISteamUtils, 8, UNSERVED)                                                              \
    X(10, GetISteamMatchmaking, 12, UNSERVED)                                                      \
    X(11, GetISteamMatchmakingServers, 12, UNSERVED)                                               \
    X(12, GetISteamGenericInterface, 12, SERVED)                                                   \
    X(13, Slot13, 12, UNSERVED)                                                                    \
    X(14, Slot14, 12, UNSERVED)                                                                    \
    X(15, Slot15, 12, UNSERVED)                                                                    \
    X(16, Slot16, 12, UNSERVED)                                                                    \
    X(17, Slot17, 12, UNSERVED)                                                                    \
    X(18, Slot18, 12, UNSERVED)                                                                    \
    X(19, Slot19, 12, UNSERVED)                                                                    \
    X(20, Slot20, 12, UNSERVED)                                                                    \
    X(21, Slot21, 0, UNSERVED)                                                                     \
    X(22, Slot22, 0, UNSERVED)                                                                     \
    X(23, BShutdownIfAllPipesClosed, 0, SERVED)                                                    \
    X(24, Slot24, 12, UNSERVED)                                                                    \
    X(25, Slot25, 12, UNSERVED)                                                                    \
    X(26, Slot26, 12, UNSERVED)                                                                    \
    X(27, Slot27, 12, UNSERVED)                                                                    \
    X(28, Slot28, 12, UNSERVED)                                                                    \
    X(29, Slot29, 12, UNSERVED)                                                                    \
    X(30, Slot30, 12, UNSERVED)                                                                    \
    X(31, Slot31, 4, UNSERVED)

namespace sim_client02x {
HSteamPipe SIM_SLOT CreateSteamPipe(SimSelf);
bool SIM_SLOT BReleaseSteamPipe(SimSelf, HSteamPipe pipe);
HSteamUser SIM_SLOT ConnectToGlobalUser(SimSelf, HSteamPipe pipe);
void SIM_SLOT ReleaseUser(SimSelf, HSteamPipe pipe, HSteamUser user);
void* SIM_SLOT GetISteamUser(SimSelf, HSteamUser user, HSteamPipe pipe, const char* version);
void* SIM_SLOT GetISteamGenericInterface(SimSelf, HSteamUser user, HSteamPipe pipe,
                                         const char* version);
bool SIM_SLOT BShutdownIfAllPipesClosed(SimSelf);
void SIM_SLOT Set_SteamAPI_CCheckCallbackRegisteredInProcess(SimSelf, void* function);
} // namespace sim_client02x

// SteamClient017 for Valve's 2016 library: the utils version it asks for (SteamUtils008) and
// the controller it asks for every frame (SteamController003, answered null); the plugin's
// versions as in client.cpp.
namespace sim_client017_for_valve {
void* SIM_SLOT GetISteamUtils(SimSelf, HSteamPipe pipe, const char* version);
void* SIM_SLOT GetISteamController(SimSelf, HSteamUser user, HSteamPipe pipe, const char* version);
} // namespace sim_client017_for_valve

namespace sim_user023 {
// Each platform's form of a method returning a class: on Windows the caller's result pointer
// (after the object) is written and returned; on Linux the value comes back in a register.
#if defined(_WIN32)
CSteamID* SIM_SLOT GetSteamID(SimSelf, CSteamID* result);
#else
uint64_t SIM_SLOT GetSteamID(SimSelf);
#endif
} // namespace sim_user023

extern const SimSlotTable kSimClient017ForValve;
extern const SimSlotTable kSimClient020;
extern const SimSlotTable kSimClient021;
extern const SimSlotTable kSimUtils008;
extern const SimSlotTable kSimUser023;
extern SimInterfaceObject g_simClient017ForValve;
extern SimInterfaceObject g_simClient020;
extern SimInterfaceObject g_simClient021;
extern SimInterfaceObject g_simUtils008;
extern SimInterfaceObject g_simUser023;
