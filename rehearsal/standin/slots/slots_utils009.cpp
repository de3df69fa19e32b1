// "SteamUtils009": every slot in the order the Steam client serves it, with the bytes its callee
// pops; slots 0 to 30 are those it shares with 008 and 010 (shared_slots.h), served from its own
// column, and its slots 31 and 32 pop other amounts than 010's. The served slots are implemented in
// user.cpp, apps.cpp, overlay.cpp and utils.cpp.
#include "rehearsal/standin/slots/interfaces.h"
#include "rehearsal/standin/slots/shared_slots.h"

#define SIM_UTILS009_SLOTS(X)                                                                      \
    SIM_UTILS_FIRST_SLOTS(SIM_UTILS009_COLUMN, X)                                                  \
    SIM_UTILS_SLOTS_25_TO_30(SIM_UTILS009_COLUMN, X)                                               \
    X(31, InitFilterText, 0, UNSERVED)                                                             \
    X(32, FilterText, 16, UNSERVED)                                                                \
    X(33, GetIPv6ConnectivityState, 4, UNSERVED)

using namespace sim_utils009;
SIM_SLOT_TABLE(kSimUtils009, g_simUtils009, "SteamUtils009", 34, SIM_UTILS009_SLOTS)
