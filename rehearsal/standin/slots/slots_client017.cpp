// "SteamClient017" as the plugin asks for it: every slot in the order the Steam client serves it
// (shared_slots.h), serving the plugin's column. The served slots are implemented in client.cpp.
#include "rehearsal/standin/slots/interfaces.h"
#include "rehearsal/standin/slots/shared_slots.h"

#define SIM_CLIENT017_PLUGIN_SLOTS(X) SIM_CLIENT017_SLOTS(SIM_CLIENT017_PLUGIN_COLUMN, X)

using namespace sim_client017;
SIM_SLOT_TABLE(kSimClient017, g_simClient017, "SteamClient017", 37, SIM_CLIENT017_PLUGIN_SLOTS)
