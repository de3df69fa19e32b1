// The methods the stand-in serves, by interface version, as the slot functions of its tables
// (slot_table.h): each takes the object first, then the arguments of the Steam client's method.
// Enumerations cross as 32-bit integers, handles and Steam IDs as 64-bit integers.
#pragma once

#include "rehearsal/standin/slots/slot_table.h"
#include "tavrix/steam/steam_api.h"

#define SIM_SLOT STEAMSIM_THISCALL

namespace sim_client017 {
void* SIM_SLOT GetISteamUser(SimSelf, HSteamUser, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamFriends(SimSelf, HSteamUser, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamUtils(SimSelf, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamMatchmaking(SimSelf, HSteamUser, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamMatchmakingServers(SimSelf, HSteamUser, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamUserStats(SimSelf, HSteamUser, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamApps(SimSelf, HSteamUser, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamNetworking(SimSelf, HSteamUser, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamRemoteStorage(SimSelf, HSteamUser, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamScreenshots(SimSelf, HSteamUser, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamHTTP(SimSelf, HSteamUser, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamUnifiedMessages(SimSelf, HSteamUser, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamController(SimSelf, HSteamUser, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamUGC(SimSelf, HSteamUser, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamAppList(SimSelf, HSteamUser, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamMusic(SimSelf, HSteamUser, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamMusicRemote(SimSelf, HSteamUser, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamHTMLSurface(SimSelf, HSteamUser, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamInventory(SimSelf, HSteamUser, HSteamPipe, const char* version);
void* SIM_SLOT GetISteamVideo(SimSelf, HSteamUser, HSteamPipe, const char* version);
} // namespace sim_client017

namespace sim_user019 {
bool SIM_SLOT BLoggedOn(SimSelf);
// Windows, MSVC's form of a method returning a class: the caller's result pointer comes first
// on the stack and is returned. A pointer outside the calling thread's stack is a contract
// violation (the caller declared the method another way) and is not written through. Linux,
// the form of Valve's Linux library: the ID is the result.
#if defined(_WIN32)
CSteamID* SIM_SLOT GetSteamID(SimSelf, CSteamID* result);
#else
uint64_t SIM_SLOT GetSteamID(SimSelf);
#endif
} // namespace sim_user019

namespace sim_friends015 {
const char* SIM_SLOT GetPersonaName(SimSelf);
const char* SIM_SLOT GetFriendPersonaName(SimSelf, uint64_t user);
const char* SIM_SLOT GetPlayerNickname(SimSelf, uint64_t user);
bool SIM_SLOT RequestUserInformation(SimSelf, uint64_t user, bool requireNameOnly);
int32_t SIM_SLOT GetFriendCount(SimSelf, int32_t flags);
// A class result in each platform's form, as GetSteamID of SteamUser019.
#if defined(_WIN32)
CSteamID* SIM_SLOT GetFriendByIndex(SimSelf, CSteamID* result, int32_t index, int32_t flags);
#else
uint64_t SIM_SLOT GetFriendByIndex(SimSelf, int32_t index, int32_t flags);
#endif
void SIM_SLOT ActivateGameOverlay(SimSelf, const char* dialog);
void SIM_SLOT ActivateGameOverlayToUser(SimSelf, const char* dialog, uint64_t user);
void SIM_SLOT ActivateGameOverlayToWebPage(SimSelf, const char* url);
void SIM_SLOT ActivateGameOverlayToStore(SimSelf, AppId_t app, int32_t flag);
void SIM_SLOT SetPlayedWith(SimSelf, uint64_t user);
bool SIM_SLOT SetRichPresence(SimSelf, const char* key, const char* value);
void SIM_SLOT ClearRichPresence(SimSelf);
} // namespace sim_friends015

namespace sim_utils009 {
uint32_t SIM_SLOT GetSecondsSinceAppActive(SimSelf);
uint32_t SIM_SLOT GetServerRealTime(SimSelf);
const char* SIM_SLOT GetIPCountry(SimSelf);
uint8_t SIM_SLOT GetCurrentBatteryPower(SimSelf);
AppId_t SIM_SLOT GetAppID(SimSelf);
const char* SIM_SLOT GetSteamUILanguage(SimSelf);
void SIM_SLOT SetOverlayNotificationPosition(SimSelf, int32_t position);
bool SIM_SLOT IsOverlayEnabled(SimSelf);
bool SIM_SLOT IsSteamRunningInVR(SimSelf);
void SIM_SLOT SetOverlayNotificationInset(SimSelf, int32_t horizontal, int32_t vertical);
bool SIM_SLOT IsSteamInBigPictureMode(SimSelf);
} // namespace sim_utils009

namespace sim_apps008 {
bool SIM_SLOT BIsSubscribed(SimSelf);
bool SIM_SLOT BIsLowViolence(SimSelf);
bool SIM_SLOT BIsCybercafe(SimSelf);
bool SIM_SLOT BIsVACBanned(SimSelf);
const char* SIM_SLOT GetCurrentGameLanguage(SimSelf);
const char* SIM_SLOT GetAvailableGameLanguages(SimSelf);
bool SIM_SLOT BIsSubscribedApp(SimSelf, AppId_t app);
bool SIM_SLOT BIsDlcInstalled(SimSelf, AppId_t app);
uint32_t SIM_SLOT GetEarliestPurchaseUnixTime(SimSelf, AppId_t app);
bool SIM_SLOT BIsSubscribedFromFreeWeekend(SimSelf);
int32_t SIM_SLOT GetDLCCount(SimSelf);
bool SIM_SLOT BGetDLCDataByIndex(SimSelf, int32_t index, AppId_t* app, bool* available, char* name,
                                 int32_t nameBytes);
void SIM_SLOT InstallDLC(SimSelf, AppId_t app);
void SIM_SLOT UninstallDLC(SimSelf, AppId_t app);
bool SIM_SLOT GetCurrentBetaName(SimSelf, char* name, int32_t nameBytes);
uint32_t SIM_SLOT GetAppInstallDir(SimSelf, AppId_t app, char* folder, uint32_t folderBytes);
// As sim_user019::GetSteamID: the result pointer first on Windows, the ID as the result on Linux.
#if defined(_WIN32)
CSteamID* SIM_SLOT GetAppOwner(SimSelf, CSteamID* result);
#else
uint64_t SIM_SLOT GetAppOwner(SimSelf);
#endif
const char* SIM_SLOT GetLaunchQueryParam(SimSelf, const char* key);
int32_t SIM_SLOT GetAppBuildId(SimSelf);
} // namespace sim_apps008

// Served to Valve's library and to the plugin: RunFrame is each face's own (the client face's
// frame; a violation behind the steam_api face, where only Valve's library may call it).
namespace sim_utils010 {
AppId_t SIM_SLOT GetAppID(SimSelf);
void SIM_SLOT RunFrame(SimSelf);
bool SIM_SLOT IsSteamRunningOnSteamDeck(SimSelf);
} // namespace sim_utils010

namespace sim_user_stats011 {
bool SIM_SLOT RequestCurrentStats(SimSelf);
bool SIM_SLOT SetAchievement(SimSelf, const char* name);
bool SIM_SLOT StoreStats(SimSelf);
uint64_t SIM_SLOT FindLeaderboard(SimSelf, const char* name);
uint64_t SIM_SLOT DownloadLeaderboardEntries(SimSelf, uint64_t board, int32_t request,
                                             int32_t rangeStart, int32_t rangeEnd);
bool SIM_SLOT GetDownloadedLeaderboardEntry(SimSelf, uint64_t entries, int32_t index,
                                            LeaderboardEntry_t* entry, int32_t* details,
                                            int32_t detailsMax);
uint64_t SIM_SLOT UploadLeaderboardScore(SimSelf, uint64_t board, int32_t method, int32_t score,
                                         const int32_t* details, int32_t detailsCount);
// the board extras
uint64_t SIM_SLOT FindOrCreateLeaderboard(SimSelf, const char* name, int32_t sortMethod,
                                          int32_t displayType);
const char* SIM_SLOT GetLeaderboardName(SimSelf, uint64_t board);
int32_t SIM_SLOT GetLeaderboardEntryCount(SimSelf, uint64_t board);
// The player's stats and achievements, and the global figures.
bool SIM_SLOT GetStatFloat(SimSelf, const char* name, float* value);
bool SIM_SLOT GetStatInt32(SimSelf, const char* name, int32_t* value);
bool SIM_SLOT SetStatFloat(SimSelf, const char* name, float value);
bool SIM_SLOT SetStatInt32(SimSelf, const char* name, int32_t value);
bool SIM_SLOT GetAchievement(SimSelf, const char* name, bool* achieved);
bool SIM_SLOT ClearAchievement(SimSelf, const char* name);
const char* SIM_SLOT GetAchievementDisplayAttribute(SimSelf, const char* name, const char* key);
bool SIM_SLOT IndicateAchievementProgress(SimSelf, const char* name, uint32_t current,
                                          uint32_t max);
uint32_t SIM_SLOT GetNumAchievements(SimSelf);
const char* SIM_SLOT GetAchievementName(SimSelf, uint32_t index);
uint64_t SIM_SLOT GetNumberOfCurrentPlayers(SimSelf);
uint64_t SIM_SLOT RequestGlobalAchievementPercentages(SimSelf);
bool SIM_SLOT GetAchievementAchievedPercent(SimSelf, const char* name, float* percent);
} // namespace sim_user_stats011

namespace sim_remote_storage014 {
bool SIM_SLOT FileWrite(SimSelf, const char* name, const void* data, int32_t bytes);
int32_t SIM_SLOT FileRead(SimSelf, const char* name, void* data, int32_t bytesToRead);
uint64_t SIM_SLOT FileWriteAsync(SimSelf, const char* name, const void* data, uint32_t bytes);
uint64_t SIM_SLOT FileReadAsync(SimSelf, const char* name, uint32_t offset, uint32_t bytesToRead);
bool SIM_SLOT FileReadAsyncComplete(SimSelf, uint64_t read, void* buffer, uint32_t bytesToRead);
bool SIM_SLOT FileForget(SimSelf, const char* name);
bool SIM_SLOT FileDelete(SimSelf, const char* name);
bool SIM_SLOT FileExists(SimSelf, const char* name);
bool SIM_SLOT FilePersisted(SimSelf, const char* name);
int32_t SIM_SLOT GetFileSize(SimSelf, const char* name);
int64_t SIM_SLOT GetFileTimestamp(SimSelf, const char* name);
int32_t SIM_SLOT GetFileCount(SimSelf);
const char* SIM_SLOT GetFileNameAndSize(SimSelf, int32_t index, int32_t* bytes);
// 014's form: 64-bit counts.
bool SIM_SLOT GetQuota(SimSelf, uint64_t* totalBytes, uint64_t* availableBytes);
bool SIM_SLOT IsCloudEnabledForAccount(SimSelf);
bool SIM_SLOT IsCloudEnabledForApp(SimSelf);
void SIM_SLOT SetCloudEnabledForApp(SimSelf, bool enabled);
} // namespace sim_remote_storage014
