// The slot orders more than one table expands, each written once: the first slots SteamUtils008,
// 009 and 010 share, which 009 serves differently, and SteamClient017, which the plugin's table
// and the table for Valve's 2016 library serve differently. Like every table's list, these come
// from Valve's slot order and from no declaration of the plugin's.
#pragma once

// Slots 0 to 24 of SteamUtils008, 009 and 010, with a column per table saying whether it serves
// the slot:
//   COLUMN(X, slot, name, bytes the callee pops, 008's and 010's table, 009's table)
// 008 and 010 serve GetAppID and RunFrame from sim_utils010; 009 serves its own from sim_utils009.
#define SIM_UTILS_FIRST_SLOTS(COLUMN, X)                                                           \
    COLUMN(X, 0, GetSecondsSinceAppActive, 0, UNSERVED, SERVED)                                    \
    COLUMN(X, 1, GetSecondsSinceComputerActive, 0, UNSERVED, UNSERVED)                             \
    COLUMN(X, 2, GetConnectedUniverse, 0, UNSERVED, UNSERVED)                                      \
    COLUMN(X, 3, GetServerRealTime, 0, UNSERVED, SERVED)                                           \
    COLUMN(X, 4, GetIPCountry, 0, UNSERVED, SERVED)                                                \
    COLUMN(X, 5, GetImageSize, 12, UNSERVED, UNSERVED)                                             \
    COLUMN(X, 6, GetImageRGBA, 12, UNSERVED, UNSERVED)                                             \
    COLUMN(X, 7, GetCSERIPPort, 8, UNSERVED, UNSERVED)                                             \
    COLUMN(X, 8, GetCurrentBatteryPower, 0, UNSERVED, SERVED)                                      \
    COLUMN(X, 9, GetAppID, 0, SERVED, SERVED)                                                      \
    COLUMN(X, 10, SetOverlayNotificationPosition, 4, UNSERVED, SERVED)                             \
    COLUMN(X, 11, IsAPICallCompleted, 12, UNSERVED, UNSERVED)                                      \
    COLUMN(X, 12, GetAPICallFailureReason, 8, UNSERVED, UNSERVED)                                  \
    COLUMN(X, 13, GetAPICallResult, 24, UNSERVED, UNSERVED)                                        \
    COLUMN(X, 14, RunFrame, 0, SERVED, UNSERVED)                                                   \
    COLUMN(X, 15, GetIPCCallCount, 0, UNSERVED, UNSERVED)                                          \
    COLUMN(X, 16, SetWarningMessageHook, 4, UNSERVED, UNSERVED)                                    \
    COLUMN(X, 17, IsOverlayEnabled, 0, UNSERVED, SERVED)                                           \
    COLUMN(X, 18, BOverlayNeedsPresent, 0, UNSERVED, UNSERVED)                                     \
    COLUMN(X, 19, CheckFileSignature, 4, UNSERVED, UNSERVED)                                       \
    COLUMN(X, 20, ShowGamepadTextInput, 20, UNSERVED, UNSERVED)                                    \
    COLUMN(X, 21, GetEnteredGamepadTextLength, 0, UNSERVED, UNSERVED)                              \
    COLUMN(X, 22, GetEnteredGamepadTextInput, 8, UNSERVED, UNSERVED)                               \
    COLUMN(X, 23, GetSteamUILanguage, 0, UNSERVED, SERVED)                                         \
    COLUMN(X, 24, IsSteamRunningInVR, 0, UNSERVED, SERVED)

// Slots 25 to 30 of SteamUtils009 and 010, in the same columns; 008 ends before them.
#define SIM_UTILS_SLOTS_25_TO_30(COLUMN, X)                                                        \
    COLUMN(X, 25, SetOverlayNotificationInset, 8, UNSERVED, SERVED)                                \
    COLUMN(X, 26, IsSteamInBigPictureMode, 0, UNSERVED, SERVED)                                    \
    COLUMN(X, 27, StartVRDashboard, 0, UNSERVED, UNSERVED)                                         \
    COLUMN(X, 28, IsVRHeadsetStreamingEnabled, 0, UNSERVED, UNSERVED)                              \
    COLUMN(X, 29, SetVRHeadsetStreamingEnabled, 4, UNSERVED, UNSERVED)                             \
    COLUMN(X, 30, IsSteamChinaLauncher, 0, UNSERVED, UNSERVED)

// The column of 008's and 010's tables, and of 009's.
#define SIM_UTILS010_COLUMN(X, slot, name, bytes, utils010, utils009) X(slot, name, bytes, utils010)
#define SIM_UTILS009_COLUMN(X, slot, name, bytes, utils010, utils009) X(slot, name, bytes, utils009)

// Every slot of SteamClient017, with a column per table saying whether it serves the slot:
//   COLUMN(X, slot, name, bytes the callee pops, the plugin's table, the table for Valve's library)
// COLUMN picks one table's column and hands X the row a table's list has.
#define SIM_CLIENT017_SLOTS(COLUMN, X)                                                             \
    COLUMN(X, 0, CreateSteamPipe, 0, UNSERVED, SERVED)                                             \
    COLUMN(X, 1, BReleaseSteamPipe, 4, UNSERVED, SERVED)                                           \
    COLUMN(X, 2, ConnectToGlobalUser, 4, UNSERVED, SERVED)                                         \
    COLUMN(X, 3, CreateLocalUser, 8, UNSERVED, UNSERVED)                                           \
    COLUMN(X, 4, ReleaseUser, 8, UNSERVED, SERVED)                                                 \
    COLUMN(X, 5, GetISteamUser, 12, SERVED, SERVED)                                                \
    COLUMN(X, 6, GetISteamGameServer, 12, UNSERVED, UNSERVED)                                      \
    COLUMN(X, 7, SetLocalIPBinding, 8, UNSERVED, UNSERVED)                                         \
    COLUMN(X, 8, GetISteamFriends, 12, SERVED, SERVED)                                             \
    COLUMN(X, 9, GetISteamUtils, 8, SERVED, SERVED)                                                \
    COLUMN(X, 10, GetISteamMatchmaking, 12, SERVED, SERVED)                                        \
    COLUMN(X, 11, GetISteamMatchmakingServers, 12, SERVED, SERVED)                                 \
    COLUMN(X, 12, GetISteamGenericInterface, 12, UNSERVED, UNSERVED)                               \
    COLUMN(X, 13, GetISteamUserStats, 12, SERVED, SERVED)                                          \
    COLUMN(X, 14, GetISteamGameServerStats, 12, UNSERVED, UNSERVED)                                \
    COLUMN(X, 15, GetISteamApps, 12, SERVED, SERVED)                                               \
    COLUMN(X, 16, GetISteamNetworking, 12, SERVED, SERVED)                                         \
    COLUMN(X, 17, GetISteamRemoteStorage, 12, SERVED, SERVED)                                      \
    COLUMN(X, 18, GetISteamScreenshots, 12, SERVED, SERVED)                                        \
    COLUMN(X, 19, RunFrame, 0, UNSERVED, UNSERVED)                                                 \
    COLUMN(X, 20, GetIPCCallCount, 0, UNSERVED, UNSERVED)                                          \
    COLUMN(X, 21, SetWarningMessageHook, 4, UNSERVED, UNSERVED)                                    \
    COLUMN(X, 22, BShutdownIfAllPipesClosed, 0, UNSERVED, SERVED)                                  \
    COLUMN(X, 23, GetISteamHTTP, 12, SERVED, SERVED)                                               \
    COLUMN(X, 24, GetISteamUnifiedMessages, 12, SERVED, SERVED)                                    \
    COLUMN(X, 25, GetISteamController, 12, SERVED, SERVED)                                         \
    COLUMN(X, 26, GetISteamUGC, 12, SERVED, SERVED)                                                \
    COLUMN(X, 27, GetISteamAppList, 12, SERVED, SERVED)                                            \
    COLUMN(X, 28, GetISteamMusic, 12, SERVED, SERVED)                                              \
    COLUMN(X, 29, GetISteamMusicRemote, 12, SERVED, SERVED)                                        \
    COLUMN(X, 30, GetISteamHTMLSurface, 12, SERVED, SERVED)                                        \
    COLUMN(X, 31, Set_SteamAPI_CPostAPIResultInProcess, 4, UNSERVED, UNSERVED)                     \
    COLUMN(X, 32, Remove_SteamAPI_CPostAPIResultInProcess, 4, UNSERVED, UNSERVED)                  \
    COLUMN(X, 33, Set_SteamAPI_CCheckCallbackRegisteredInProcess, 4, UNSERVED, SERVED)             \
    COLUMN(X, 34, GetISteamInventory, 12, SERVED, SERVED)                                          \
    COLUMN(X, 35, GetISteamVideo, 12, SERVED, SERVED)                                              \
    COLUMN(X, 36, GetISteamParentalSettings, 12, UNSERVED, UNSERVED)

// The column of the plugin's table, and of the table for Valve's library.
#define SIM_CLIENT017_PLUGIN_COLUMN(X, slot, name, bytes, plugin, valve)                           \
    X(slot, name, bytes, plugin)
#define SIM_CLIENT017_VALVE_COLUMN(X, slot, name, bytes, plugin, valve) X(slot, name, bytes, valve)
