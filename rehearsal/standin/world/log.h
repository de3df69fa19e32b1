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
// Lets GCC and Clang check the arguments against the format string at compile time, where a wrong
// type would otherwise show up only as garbage in a line or a crash. f is the position of the
// format parameter and a that of the first variadic argument, both counted from 1. In simCallLine
// the function and toLog come first, so it uses (3, 4); the others begin with the format and use
// (1, 2). A parameter added before the format must move both numbers.
#define SIM_PRINTF(f, a) __attribute__((format(printf, f, a)))
#endif

// Every Steam function and interface method the stand-in serves, by plain name: the only list
// of them, from which SimFunction and kSimFunctionNames are made.
// clang-format off
#define SIM_FUNCTIONS(X)                                                                           \
    X(SteamAPI_Init)                                                                               \
    X(SteamInternal_SteamAPI_Init)                                                                 \
    X(SteamAPI_InitFlat)                                                                           \
    X(SteamAPI_Shutdown)                                                                           \
    X(SteamAPI_RunCallbacks)                                                                       \
    X(SteamAPI_RegisterCallback)                                                                   \
    X(SteamAPI_UnregisterCallback)                                                                 \
    X(SteamAPI_RegisterCallResult)                                                                 \
    X(SteamAPI_UnregisterCallResult)                                                               \
    X(SteamAPI_GetHSteamUser)                                                                      \
    X(SteamAPI_GetHSteamPipe)                                                                      \
    X(SteamInternal_ContextInit)                                                                   \
    X(SteamInternal_CreateInterface)                                                               \
    X(GetISteamUser)                                                                               \
    X(GetISteamFriends)                                                                            \
    X(GetISteamUtils)                                                                              \
    X(GetISteamMatchmaking)                                                                        \
    X(GetISteamMatchmakingServers)                                                                 \
    X(GetISteamUserStats)                                                                          \
    X(GetISteamApps)                                                                               \
    X(GetISteamNetworking)                                                                         \
    X(GetISteamRemoteStorage)                                                                      \
    X(GetISteamScreenshots)                                                                        \
    X(GetISteamHTTP)                                                                               \
    X(GetISteamUnifiedMessages)                                                                    \
    X(GetISteamController)                                                                         \
    X(GetISteamUGC)                                                                                \
    X(GetISteamAppList)                                                                            \
    X(GetISteamMusic)                                                                              \
    X(GetISteamMusicRemote)                                                                        \
    X(GetISteamHTMLSurface)                                                                        \
    X(GetISteamInventory)                                                                          \
    X(GetISteamVideo)                                                                              \
    X(BLoggedOn)                                                                                   \
    X(GetSteamID)                                                                                  \
    X(GetPersonaName)                                                                              \
    X(GetFriendPersonaName)                                                                        \
    X(GetPlayerNickname)                                                                           \
    X(RequestUserInformation)                                                                      \
    X(GetAppID)                                                                                    \
    X(RequestCurrentStats)                                                                         \
    X(SetAchievement)                                                                              \
    X(StoreStats)                                                                                  \
    X(FindLeaderboard)                                                                             \
    X(UploadLeaderboardScore)                                                                      \
    X(DownloadLeaderboardEntries)                                                                  \
    X(GetDownloadedLeaderboardEntry)                                                               \
    /* the board extras */                                                                         \
    X(FindOrCreateLeaderboard)                                                                     \
    X(GetLeaderboardName)                                                                          \
    X(GetLeaderboardEntryCount)                                                                    \
    X(GetStatFloat)                                                                                \
    X(GetStatInt32)                                                                                \
    X(SetStatFloat)                                                                                \
    X(SetStatInt32)                                                                                \
    X(GetAchievement)                                                                              \
    X(ClearAchievement)                                                                            \
    X(GetAchievementDisplayAttribute)                                                              \
    X(IndicateAchievementProgress)                                                                 \
    X(GetNumAchievements)                                                                          \
    X(GetAchievementName)                                                                          \
    X(GetNumberOfCurrentPlayers)                                                                   \
    X(RequestGlobalAchievementPercentages)                                                         \
    X(GetAchievementAchievedPercent)                                                               \
    /* the app, its DLC and the languages */                                                     \
    X(BIsSubscribed)                                                                               \
    X(BIsLowViolence)                                                                              \
    X(BIsCybercafe)                                                                                \
    X(BIsVACBanned)                                                                                \
    X(GetCurrentGameLanguage)                                                                      \
    X(GetAvailableGameLanguages)                                                                   \
    X(BIsSubscribedApp)                                                                            \
    X(BIsDlcInstalled)                                                                             \
    X(GetEarliestPurchaseUnixTime)                                                                 \
    X(BIsSubscribedFromFreeWeekend)                                                                \
    X(GetDLCCount)                                                                                 \
    X(BGetDLCDataByIndex)                                                                          \
    X(InstallDLC)                                                                                  \
    X(UninstallDLC)                                                                                \
    X(GetCurrentBetaName)                                                                          \
    X(GetAppInstallDir)                                                                            \
    X(GetAppOwner)                                                                                 \
    X(GetLaunchQueryParam)                                                                         \
    X(GetAppBuildId)                                                                               \
    X(GetSteamUILanguage)                                                                          \
    X(GetFriendCount)                                                                              \
    X(GetFriendByIndex)                                                                            \
    X(ActivateGameOverlay)                                                                         \
    X(ActivateGameOverlayToUser)                                                                   \
    X(ActivateGameOverlayToWebPage)                                                                \
    X(ActivateGameOverlayToStore)                                                                  \
    X(SetPlayedWith)                                                                               \
    X(SetRichPresence)                                                                             \
    X(ClearRichPresence)                                                                           \
    X(GetSecondsSinceAppActive)                                                                    \
    X(GetServerRealTime)                                                                           \
    X(GetIPCountry)                                                                                \
    X(GetCurrentBatteryPower)                                                                      \
    X(SetOverlayNotificationPosition)                                                              \
    X(IsOverlayEnabled)                                                                            \
    X(IsSteamRunningInVR)                                                                          \
    X(SetOverlayNotificationInset)                                                                 \
    X(IsSteamInBigPictureMode)                                                                     \
    X(IsSteamRunningOnSteamDeck)                                                                   \
    /* Steam Cloud */                                                                              \
    X(FileWrite)                                                                                   \
    X(FileRead)                                                                                    \
    X(FileWriteAsync)                                                                              \
    X(FileReadAsync)                                                                               \
    X(FileReadAsyncComplete)                                                                       \
    X(FileForget)                                                                                  \
    X(FileDelete)                                                                                  \
    X(FileExists)                                                                                  \
    X(FilePersisted)                                                                               \
    X(GetFileSize)                                                                                 \
    X(GetFileTimestamp)                                                                            \
    X(GetFileCount)                                                                                \
    X(GetFileNameAndSize)                                                                          \
    X(GetQuota)                                                                                    \
    X(IsCloudEnabledForAccount)                                                                    \
    X(IsCloudEnabledForApp)                                                                        \
    X(SetCloudEnabledForApp)
// clang-format on

enum SimFunction {
// Turns each list entry into an enumerator followed by a comma, so X(FileWrite) becomes
// SIM_FileWrite. The prefix is needed because this is an unscoped enum: its enumerators land in
// the enclosing scope, where a bare SteamAPI_Init would clash with a function of that name. The
// macro is used once and undefined right after, so it doesn't leak into the files that include
// this header.
#define SIM_FUNCTION_ENUM(name) SIM_##name,
    // The values run from 0 in list order: SteamAPI_Init is 0, SteamInternal_SteamAPI_Init is 1,
    // and so on. SIM_FUNCTION_COUNT follows the last entry's comma and so equals the number of
    // entries; it sizes the name table and the call records, and is not a function to pass to
    // simCount(). To add a function, add one X(...) line with its trailing backslash, and the
    // enum, names and records grow together. A name listed twice won't compile. Notes inside the
    // list must be block comments, since a // comment would swallow the continued lines after it.
    SIM_FUNCTIONS(SIM_FUNCTION_ENUM) SIM_FUNCTION_COUNT
#undef SIM_FUNCTION_ENUM
};

// Indexed by SimFunction and holding the names without the prefix:
// kSimFunctionNames[SIM_FileWrite] is "FileWrite". This is the spelling that steamsim_call_count()
// and the other lookups by name expect. The extern matters: a const array at namespace scope is
// otherwise private to its source file in C++, and because log.cpp includes this declaration
// first, its definition is the one that other files link to.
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
