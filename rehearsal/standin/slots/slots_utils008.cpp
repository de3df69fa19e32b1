// "SteamUtils008", which Valve's 2016 steam_api asks for at init and uses every frame: the slots
// it calls (the same numbers as in 009 and 010) and the slots around them, in the order the Steam
// client serves them, which are 010's first slots (shared_slots.h). The served slots are those of
// 010: GetAppID in world/utils.cpp, RunFrame in client_face.cpp.
#include "rehearsal/standin/slots/client_interfaces.h"
#include "rehearsal/standin/slots/interfaces.h"
#include "rehearsal/standin/slots/shared_slots.h"

#define SIM_UTILS008_SLOTS(X) SIM_UTILS_FIRST_SLOTS(SIM_UTILS010_COLUMN, X)

using namespace sim_utils010;
SIM_SLOT_TABLE(kSimUtils008, g_simUtils008, "SteamUtils008", 25, SIM_UTILS008_SLOTS)
