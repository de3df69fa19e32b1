// "SteamClient017" as the client face serves it: the plugin's getters as through the steam_api
// face, and what Valve's 2016 steam_api starts, pumps and stops Steam through on this same
// version (pipe and user, the utils version it uses itself, the controller it asks for every
// frame, the shutdown when every pipe is closed): the same slot order as the plugin's table
// (shared_slots.h), serving the column for Valve's library. The face's own slots are implemented in
// client_face.cpp, the plugin's getters in client.cpp.
#include "rehearsal/standin/slots/client_interfaces.h"
#include "rehearsal/standin/slots/interfaces.h"
#include "rehearsal/standin/slots/shared_slots.h"

namespace sim_client017_for_valve {
using sim_client017::GetISteamAppList;
using sim_client017::GetISteamApps;
using sim_client017::GetISteamFriends;
using sim_client017::GetISteamHTMLSurface;
using sim_client017::GetISteamHTTP;
using sim_client017::GetISteamInventory;
using sim_client017::GetISteamMatchmaking;
using sim_client017::GetISteamMatchmakingServers;
using sim_client017::GetISteamMusic;
using sim_client017::GetISteamMusicRemote;
using sim_client017::GetISteamNetworking;
using sim_client017::GetISteamRemoteStorage;
using sim_client017::GetISteamScreenshots;
using sim_client017::GetISteamUGC;
using sim_client017::GetISteamUnifiedMessages;
using sim_client017::GetISteamUser;
using sim_client017::GetISteamUserStats;
using sim_client017::GetISteamVideo;
using sim_client02x::BReleaseSteamPipe;
using sim_client02x::BShutdownIfAllPipesClosed;
using sim_client02x::ConnectToGlobalUser;
using sim_client02x::CreateSteamPipe;
using sim_client02x::ReleaseUser;
using sim_client02x::Set_SteamAPI_CCheckCallbackRegisteredInProcess;
} // namespace sim_client017_for_valve

#define SIM_CLIENT017_FOR_VALVE_SLOTS(X) SIM_CLIENT017_SLOTS(SIM_CLIENT017_VALVE_COLUMN, X)

using namespace sim_client017_for_valve;
SIM_SLOT_TABLE(kSimClient017ForValve, g_simClient017ForValve, "SteamClient017", 37,
               SIM_CLIENT017_FOR_VALVE_SLOTS)
