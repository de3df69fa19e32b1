// "SteamUtils010": every slot in the order the Steam client serves it, with the bytes its callee
// pops; slots 0 to 30 are those it shares with 008 and 009 (shared_slots.h). Valve's steam_api asks
// for it at init and at its first frame (GetAppID, RunFrame); the plugin asks for it only for the
// Steam Deck query. GetAppID and the Steam Deck query are implemented in world/utils.cpp, RunFrame
// by each face.
#include "rehearsal/standin/slots/interfaces.h"
#include "rehearsal/standin/slots/shared_slots.h"

#define SIM_UTILS010_SLOTS(X)                                                                      \
    SIM_UTILS_FIRST_SLOTS(SIM_UTILS010_COLUMN, X)                                                  \
    SIM_UTILS_SLOTS_25_TO_30(SIM_UTILS010_COLUMN, X)                                               \
    X(31, InitFilterText, 4, UNSERVED)                                                             \
    X(32, FilterText, 24, UNSERVED)                                                                \
    X(33, GetIPv6ConnectivityState, 4, UNSERVED)                                                   \
    X(34, IsSteamRunningOnSteamDeck, 0, SERVED)                                                    \
    X(35, ShowFloatingGamepadTextInput, 20, UNSERVED)                                              \
    X(36, SetGameLauncherMode, 4, UNSERVED)                                                        \
    X(37, DismissFloatingGamepadTextInput, 0, UNSERVED)                                            \
    X(38, DismissGamepadTextInput, 0, UNSERVED)

using namespace sim_utils010;
SIM_SLOT_TABLE(kSimUtils010, g_simUtils010, "SteamUtils010", 39, SIM_UTILS010_SLOTS)
