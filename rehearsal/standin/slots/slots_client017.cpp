// "SteamClient017": every slot in the order the Steam client serves it, with the bytes its callee
// pops. The served slots are implemented in client.cpp.
#include "rehearsal/standin/slots/interfaces.h"

#define SIM_CLIENT017_SLOTS(X)                                                                     \
    X(0, CreateSteamPipe, 0, UNSERVED)                                                             \
    X(1, BReleaseSteamPipe, 4, UNSERVED)                                                           \
    X(2, ConnectToGlobalUser, 4, UNSERVED)                                                         \
    X(3, CreateLocalUser, 8, UNSERVED)                                                             \
    X(4, ReleaseUser, 8, UNSERVED)                                                                 \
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
    X(22, BShutdownIfAllPipesClosed, 0, UNSERVED)                                                  \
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
    X(33, Set_SteamAPI_CCheckCallbackRegisteredInProcess, 4, UNSERVED)                             \
    X(34, GetISteamInventory, 12, SERVED)                                                          \
    X(35, GetISteamVideo, 12, SERVED)                                                              \
    X(36, GetISteamParentalSettings, 12, UNSERVED)

using namespace sim_client017;
SIM_SLOT_TABLE(kSimClient017, g_simClient017, "SteamClient017", 37, SIM_CLIENT017_SLOTS)
