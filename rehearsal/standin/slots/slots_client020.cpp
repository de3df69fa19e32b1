// "SteamClient020", the client version Valve's 2021 steam_api asks for: as 021 but for
// Set_SteamAPI_CCheckCallbackRegisteredInProcess, which sits at slot 34. The served slots are
// implemented in client_face.cpp.
#include "rehearsal/standin/slots/client_interfaces.h"

#define SIM_CLIENT020_SLOTS(X)                                                                     \
    SIM_CLIENT02X_FIRST_SLOTS(X)                                                                   \
    X(32, Slot32, 4, UNSERVED)                                                                     \
    X(33, Slot33, 4, UNSERVED)                                                                     \
    X(34, Set_SteamAPI_CCheckCallbackRegisteredInProcess, 4, SERVED)                               \
    X(35, Slot35, 12, UNSERVED)

using namespace sim_client02x;
SIM_SLOT_TABLE(kSimClient020, g_simClient020, "SteamClient020", 36, SIM_CLIENT020_SLOTS)
