// "SteamClient021", the client version Valve's 2024 and 2025 steam_api ask for: the slots it
// calls, in the order the Steam client serves them, and placeholders numbering the rest. The
// served slots are implemented in client_face.cpp.
#include "rehearsal/standin/slots/client_interfaces.h"

#define SIM_CLIENT021_SLOTS(X)                                                                     \
    SIM_CLIENT02X_FIRST_SLOTS(X)                                                                   \
    X(32, Set_SteamAPI_CCheckCallbackRegisteredInProcess, 4, SERVED)                               \
    X(33, Slot33, 12, UNSERVED)                                                                    \
    X(34, Slot34, 12, UNSERVED)

using namespace sim_client02x;
SIM_SLOT_TABLE(kSimClient021, g_simClient021, "SteamClient021", 35, SIM_CLIENT021_SLOTS)
