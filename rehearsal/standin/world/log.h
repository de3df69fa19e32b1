// What the plugin asked of the stand-in: call counts and newest calls per function, the log of
// calls received (a ring of the newest lines), and contract violations.
//
// Every function here works in fixed storage and never allocates; lines longer than a log line
// are cut at its length.
#pragma once

#include <stdint.h>
#include <stdio.h>

// On Windows the whole library formats with the C99 printf family (see CMakeLists.txt), so
// PRIu64 and the checked format agree with what vsnprintf does.
#if defined(__MINGW32__)
#define SIM_PRINTF(f, a) __attribute__((format(__MINGW_PRINTF_FORMAT, f, a)))
#else
#define SIM_PRINTF(f, a) __attribute__((format(printf, f, a)))
#endif

// Every Steam function and interface method the stand-in serves, by plain name (kSimFunctionNames).
enum SimFunction {
    SIM_SteamAPI_Init,
    SIM_SteamInternal_SteamAPI_Init,
    SIM_SteamAPI_InitFlat,
    SIM_SteamAPI_Shutdown,
    SIM_SteamAPI_RunCallbacks,
    SIM_SteamAPI_RegisterCallback,
    SIM_SteamAPI_UnregisterCallback,
    SIM_SteamAPI_RegisterCallResult,
    SIM_SteamAPI_UnregisterCallResult,
    SIM_SteamAPI_GetHSteamUser,
    SIM_SteamAPI_GetHSteamPipe,
    SIM_SteamInternal_ContextInit,
    SIM_SteamInternal_CreateInterface,
    SIM_GetISteamUser,
    SIM_GetISteamFriends,
    SIM_GetISteamUtils,
    SIM_GetISteamMatchmaking,
    SIM_GetISteamMatchmakingServers,
    SIM_GetISteamUserStats,
    SIM_GetISteamApps,
    SIM_GetISteamNetworking,
    SIM_GetISteamRemoteStorage,
    SIM_GetISteamScreenshots,
    SIM_GetISteamHTTP,
    SIM_GetISteamUnifiedMessages,
    SIM_GetISteamController,
    SIM_GetISteamUGC,
    SIM_GetISteamAppList,
    SIM_GetISteamMusic,
    SIM_GetISteamMusicRemote,
    SIM_GetISteamHTMLSurface,
    SIM_GetISteamInventory,
    SIM_GetISteamVideo,
    SIM_BLoggedOn,
    SIM_GetSteamID,
    SIM_GetPersonaName,
    SIM_GetFriendPersonaName,
    SIM_GetPlayerNickname,
    SIM_RequestUserInformation,
    SIM_GetAppID,
    SIM_RequestCurrentStats,
    SIM_SetAchievement,
    SIM_StoreStats,
    SIM_FindLeaderboard,
    SIM_UploadLeaderboardScore,
    SIM_DownloadLeaderboardEntries,
    SIM_GetDownloadedLeaderboardEntry,
    // the board extras
    SIM_FindOrCreateLeaderboard,
    SIM_GetLeaderboardName,
    SIM_GetLeaderboardEntryCount,
    SIM_GetStatFloat,
    SIM_GetStatInt32,
    SIM_SetStatFloat,
    SIM_SetStatInt32,
    SIM_GetAchievement,
    SIM_ClearAchievement,
    SIM_GetAchievementDisplayAttribute,
    SIM_IndicateAchievementProgress,
    SIM_GetNumAchievements,
    SIM_GetAchievementName,
    SIM_GetNumberOfCurrentPlayers,
    SIM_RequestGlobalAchievementPercentages,
    SIM_GetAchievementAchievedPercent,
    SIM_FUNCTION_COUNT
};

extern const char* const kSimFunctionNames[SIM_FUNCTION_COUNT];

// Counts one call of the function.
void simCount(SimFunction function);
// Makes the line the function's newest call and, when toLog, appends it to the log.
void simCallLine(SimFunction function, bool toLog, const char* format, ...) SIM_PRINTF(3, 4);
// Remembers the call handle the function's newest request returned (0 for none).
void simSetLastHandle(SimFunction function, uint64_t call);
// Appends a line that is not a call (a delivery, a dropped answer).
void simLogLine(const char* format, ...) SIM_PRINTF(1, 2);
// Counts a contract violation, keeps its text as the newest one and logs "violation: <text>".
void simViolation(const char* format, ...) SIM_PRINTF(1, 2);

// Counts a limit of the stand-in's own that a world or a run went past (not the plugin's
// doing), keeps its text as the newest one and logs "stand-in limit: <text>".
void simLimit(const char* format, ...) SIM_PRINTF(1, 2);
// False while the log is switched off (steamsim_set_logging): lines are then not formatted.
bool simLogging();

// Back to no calls, no lines, no violations, no limits; logging on.
void simResetLog();
