// "SteamClient017" as the client face serves it: the plugin's getters as through the steam_api
// face, and what Valve's 2016 steam_api starts, pumps and stops Steam through on this same
// version (pipe and user, the utils version it uses itself, the controller it asks for every
// frame, the shutdown when every pipe is closed). Every slot in the order the Steam client
// serves it, with the bytes its callee pops. The face's own slots are implemented in
// client_face.cpp, the plugin's getters in client.cpp.
#include "rehearsal/standin/slots/client_interfaces.h"
#include "rehearsal/standin/slots/interfaces.h"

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

#define SIM_CLIENT017_FOR_VALVE_SLOTS(X)                                                           \
    X(0, CreateSteamPipe, 0, SERVED)                                                               \
    X(1, BReleaseSteamPipe, 4, SERVED)                                                             \
    X(2, ConnectToGlobalUser, 4, SERVED)                                                           \
    X(3, CreateLocalUser, 8, UNSERVED)                                                             \
    X(4, ReleaseUser, 8, SERVED)                                                                   \
    X(5, GetISteamUser, 12, SERVED)                                                                \
    X(6, GetISteamGameServer, 12, UNSERVED)                                                        \
    X(7, SetLocalIPBinding, 8, UNSERVED)                                                           \
    X(8, GetISteamFriends, 12, SERVED)                                                             \
    X(9, GetISteamUtils, 8, SERVED)                                                                \
    X(10, GetISteamMatchmaking, 12, SERVED)                                                        \
    X(11, GetISteamMatchmakingServers, 12, SERVED)                                                 \
    X(12, GetISteamGenericInterface, 12, UNSERVED)                                                 \
    X(13, GetISteamUserStats, 12, SERVED)                                                          \
    X(14, GetISteamGameServerStats, 12, UNSERVED)                                                  \
    X(15, GetISteamApps, 12, SERVED)                                                               \
    X(16, GetISteamNetworking, 12, SERVED)                                                         \
    X(17, GetISteamRemoteStorage, 12, SERVED)                                                      \
    X(18, GetISteamScreenshots, 12, SERVED)                                                        \
    X(19, RunFrame, 0, UNSERVED)                                                                   \
    X(20, GetIPCCallCount, 0, UNSERVED)                                                            \
    X(21, SetWarningMessageHook, 4, UNSERVED)                                                      \
    X(22, BShutdownIfAllPipesClosed, 0, SERVED)                                                    \
    X(23, GetISteamHTTP, 12, SERVED)                                                               \
    X(24, GetISteamUnifiedMessages, 12, SERVED)                                                    \
    X(25, GetISteamController, 12, SERVED)                                                         \
    X(26, GetISteamUGC, 12, SERVED)                                                                \
    X(27, GetISteamAppList, 12, SERVED)                                                            \
    X(28, GetISteamMusic, 12, SERVED)                                                              \
    X(29, GetISteamMusicRemote, 12, SERVED)                                                        \
    X(30, GetISteamHTMLSurface, 12, SERVED)                                                        \
    X(31, Set_SteamAPI_CPostAPIResultInProcess, 4, UNSERVED)                                       \
    X(32, Remove_SteamAPI_CPostAPIResultInProcess, 4, UNSERVED)                                    \
    X(33, Set_SteamAPI_CCheckCallbackRegisteredInProcess, 4, SERVED)                               \
    X(34, GetISteamInventory, 12, SERVED)                                                          \
    X(35, GetISteamVideo, 12, SERVED)                                                              \
    X(36, GetISteamParentalSettings, 12, UNSERVED)

using namespace sim_client017_for_valve;
SIM_SLOT_TABLE(kSimClient017ForValve, g_simClient017ForValve, "SteamClient017", 37,
               SIM_CLIENT017_FOR_VALVE_SLOTS)
