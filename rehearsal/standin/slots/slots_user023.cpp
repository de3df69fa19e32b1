// "SteamUser023" and "SteamUser021", which Valve's steam_api asks for at init: GetSteamID is
// slot 2 in both, the first slots as in 019. The served slots are implemented in
// client_face.cpp.
#include "rehearsal/standin/slots/client_interfaces.h"

#define SIM_USER023_SLOTS(X)                                                                       \
    X(0, GetHSteamUser, 0, UNSERVED)                                                               \
    X(1, BLoggedOn, 0, UNSERVED)                                                                   \
    X(2, GetSteamID, 4, SERVED)                                                                    \
    X(3, InitiateGameConnection, 28, UNSERVED)                                                     \
    X(4, TerminateGameConnection, 8, UNSERVED)

using namespace sim_user023;
SIM_SLOT_TABLE(kSimUser023, g_simUser023, "SteamUser023", 5, SIM_USER023_SLOTS)
