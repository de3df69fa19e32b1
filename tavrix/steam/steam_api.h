// The whole Steam-facing surface of the plugin, in one place: the functions it imports from
// steam_api.dll, the interfaces it calls, the handle types and the records Steam fills.
//
// Records keep Steam's little-endian layout with 64-bit fields on 8-byte boundaries in every
// build; their sizes are pinned below at compile time. Interfaces are called through their
// virtual tables in the Steam client's slot order and calling convention (see below).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "tavrix/platform/abi.h"

// ---- handles: 64-bit, 0 means none ----
typedef uint64_t SteamAPICall_t;
typedef uint64_t SteamLeaderboard_t;
typedef uint64_t SteamLeaderboardEntries_t;
typedef uint64_t CSteamID;
typedef int32_t HSteamUser;
typedef int32_t HSteamPipe;
typedef uint32_t AppId_t;

enum EResult { k_EResultOK = 1 };

enum ELeaderboardDataRequest {
    k_ELeaderboardDataRequestGlobal = 0,
    k_ELeaderboardDataRequestGlobalAroundUser = 1,
    k_ELeaderboardDataRequestFriends = 2,
};

enum ELeaderboardUploadScoreMethod {
    k_ELeaderboardUploadScoreMethodNone = 0,
    k_ELeaderboardUploadScoreMethodKeepBest = 1,
    k_ELeaderboardUploadScoreMethodForceUpdate = 2,
};

// ---- records ----
#define STEAM_ALIGN8 alignas(8)

struct LeaderboardEntry_t {
    STEAM_ALIGN8 CSteamID steamIDUser;
    int32_t globalRank;
    int32_t score;
    int32_t details;
    STEAM_ALIGN8 uint64_t ugcHandle;
};

struct UserStatsReceived_t {
    enum { k_iCallback = 1101 };
    STEAM_ALIGN8 uint64_t gameID;
    int32_t result;
    STEAM_ALIGN8 CSteamID steamIDUser;
};

struct UserStatsStored_t {
    enum { k_iCallback = 1102 };
    STEAM_ALIGN8 uint64_t gameID;
    int32_t result;
};

struct UserAchievementStored_t {
    enum { k_iCallback = 1103 };
    STEAM_ALIGN8 uint64_t gameID;
    bool groupAchievement;
    char achievementName[128];
    uint32_t curProgress;
    uint32_t maxProgress;
};

struct LeaderboardFindResult_t {
    enum { k_iCallback = 1104 };
    STEAM_ALIGN8 SteamLeaderboard_t leaderboard;
    uint8_t leaderboardFound;
};

struct LeaderboardScoresDownloaded_t {
    enum { k_iCallback = 1105 };
    STEAM_ALIGN8 SteamLeaderboard_t leaderboard;
    STEAM_ALIGN8 SteamLeaderboardEntries_t entries;
    int32_t entryCount;
};

struct LeaderboardScoreUploaded_t {
    enum { k_iCallback = 1106 };
    uint8_t success;
    STEAM_ALIGN8 SteamLeaderboard_t leaderboard;
    int32_t score;
    uint8_t scoreChanged;
    int32_t globalRankNew;
    int32_t globalRankPrevious;
};

static_assert(sizeof(LeaderboardEntry_t) == 32, "LeaderboardEntry_t layout");
static_assert(offsetof(LeaderboardEntry_t, globalRank) == 8, "LeaderboardEntry_t layout");
static_assert(offsetof(LeaderboardEntry_t, score) == 12, "LeaderboardEntry_t layout");
static_assert(offsetof(LeaderboardEntry_t, ugcHandle) == 24, "LeaderboardEntry_t layout");
static_assert(sizeof(UserStatsReceived_t) == 24, "UserStatsReceived_t layout");
static_assert(offsetof(UserStatsReceived_t, result) == 8, "UserStatsReceived_t layout");
static_assert(sizeof(UserStatsStored_t) == 16, "UserStatsStored_t layout");
static_assert(offsetof(UserStatsStored_t, result) == 8, "UserStatsStored_t layout");
static_assert(sizeof(UserAchievementStored_t) == 152, "UserAchievementStored_t layout");
static_assert(sizeof(LeaderboardFindResult_t) == 16, "LeaderboardFindResult_t layout");
static_assert(offsetof(LeaderboardFindResult_t, leaderboardFound) == 8, "FindResult layout");
static_assert(sizeof(LeaderboardScoresDownloaded_t) == 24, "ScoresDownloaded layout");
static_assert(offsetof(LeaderboardScoresDownloaded_t, entries) == 8, "ScoresDownloaded layout");
static_assert(offsetof(LeaderboardScoresDownloaded_t, entryCount) == 16, "ScoresDownloaded layout");
static_assert(sizeof(LeaderboardScoreUploaded_t) == 32, "ScoreUploaded layout");
static_assert(offsetof(LeaderboardScoreUploaded_t, score) == 16, "ScoreUploaded layout");
static_assert(offsetof(LeaderboardScoreUploaded_t, scoreChanged) == 20, "ScoreUploaded layout");
static_assert(offsetof(LeaderboardScoreUploaded_t, globalRankNew) == 24, "ScoreUploaded layout");
static_assert(offsetof(LeaderboardScoreUploaded_t, globalRankPrevious) == 28,
              "ScoreUploaded layout");

// Call results of the global figures: how many play now, and how many unlocked each achievement.
struct NumberOfCurrentPlayers_t {
    enum { k_iCallback = 1107 };
    uint8_t success;
    int32_t players;
};

struct GlobalAchievementPercentagesReady_t {
    enum { k_iCallback = 1110 };
    STEAM_ALIGN8 uint64_t gameID;
    int32_t result;
};

static_assert(sizeof(NumberOfCurrentPlayers_t) == 8, "NumberOfCurrentPlayers_t layout");
static_assert(offsetof(NumberOfCurrentPlayers_t, players) == 4, "NumberOfCurrentPlayers_t layout");
static_assert(sizeof(GlobalAchievementPercentagesReady_t) == 16, "PercentagesReady layout");
static_assert(offsetof(GlobalAchievementPercentagesReady_t, result) == 8,
              "PercentagesReady layout");

// The callback Steam posts when a DLC the player owns has been installed.
struct DlcInstalled_t {
    enum { k_iCallback = 1005 };
    AppId_t appId;
};

static_assert(sizeof(DlcInstalled_t) == 4, "DlcInstalled_t layout");
// The overlay opened (active 1) or closed (0), whoever opened it. Later SDKs append fields, so
// Steam may post 8 or 12 bytes: only byte 0 is read, and the size stated is that of byte 0.
struct GameOverlayActivated_t {
    enum { k_iCallback = 331 };
    uint8_t active;
};

static_assert(sizeof(GameOverlayActivated_t) == 1, "GameOverlayActivated_t: byte 0 only");

// Call results of Steam Cloud's asynchronous write and read. The read answer names its read,
// whose bytes Steam holds until FileReadAsyncComplete copies them.
struct RemoteStorageFileWriteAsyncComplete_t {
    enum { k_iCallback = 1331 };
    int32_t result;
};

struct RemoteStorageFileReadAsyncComplete_t {
    enum { k_iCallback = 1332 };
    STEAM_ALIGN8 SteamAPICall_t fileReadAsync;
    int32_t result;
    uint32_t offset;
    uint32_t bytesRead;
};

static_assert(sizeof(RemoteStorageFileWriteAsyncComplete_t) == 4, "FileWriteAsyncComplete layout");
static_assert(sizeof(RemoteStorageFileReadAsyncComplete_t) == 24, "FileReadAsyncComplete layout");
static_assert(offsetof(RemoteStorageFileReadAsyncComplete_t, result) == 8,
              "FileReadAsyncComplete layout");
static_assert(offsetof(RemoteStorageFileReadAsyncComplete_t, offset) == 12,
              "FileReadAsyncComplete layout");
static_assert(offsetof(RemoteStorageFileReadAsyncComplete_t, bytesRead) == 16,
              "FileReadAsyncComplete layout");

// ---- interfaces ----
// Each interface is declared in the slot order in which the Steam client serves the version
// the plugin asks for, up to the last slot the plugin calls. Slots the plugin never calls are
// placeholders that keep the numbering; they must never be called. Every slot has its own
// name (overloads would be grouped differently by the client's compiler), no interface has a
// virtual destructor (it would take two slots here), and a method that returns a class in the
// client's ABI takes the result pointer explicitly. tests/steam_slots_test.cpp pins each used
// slot's number.
#define STEAM_UNUSED_SLOT(slot, name) virtual void unused##slot##_##name() = 0

enum ELeaderboardSortMethod {
    k_ELeaderboardSortMethodNone = 0,
    k_ELeaderboardSortMethodAscending = 1,
    k_ELeaderboardSortMethodDescending = 2,
};

enum ELeaderboardDisplayType {
    k_ELeaderboardDisplayTypeNone = 0,
    k_ELeaderboardDisplayTypeNumeric = 1,
    k_ELeaderboardDisplayTypeTimeSeconds = 2,
    k_ELeaderboardDisplayTypeTimeMilliSeconds = 3,
};

// "SteamUser019"
class ISteamUser {
  public:
    virtual HSteamUser GetHSteamUser() = 0; // 0
    virtual bool BLoggedOn() = 0;           // 1
    // 2. In each platform's form of a method that returns a class: on Windows (MSVC's) the
    // client writes the ID through `result` and returns it; on Linux (Valve's Linux library)
    // the ID comes back as the result. steamUserId() calls either.
#if defined(_WIN32)
    virtual CSteamID* GetSteamID(CSteamID* result) = 0;
#else
    virtual CSteamID GetSteamID() = 0;
#endif
};

inline CSteamID steamUserId(ISteamUser& user) {
#if defined(_WIN32)
    CSteamID id = 0;
    user.GetSteamID(&id);
    return id;
#else
    return user.GetSteamID();
#endif
}

// "SteamFriends015"
enum EFriendFlags { k_EFriendFlagImmediate = 0x04 };

enum EOverlayToStoreFlag {
    k_EOverlayToStoreFlag_None = 0,
    k_EOverlayToStoreFlag_AddToCart = 1,
    k_EOverlayToStoreFlag_AddToCartAndShow = 2,
};

class ISteamFriends {
  public:
    virtual const char* GetPersonaName() = 0; // 0
    STEAM_UNUSED_SLOT(1, SetPersonaName);
    STEAM_UNUSED_SLOT(2, GetPersonaState);
    virtual int GetFriendCount(int friendFlags) = 0; // 3
    // 4. A class result, in each platform's form as GetSteamID: steamFriendByIndex() calls
    // either. An index outside the friends gives ID 0.
#if defined(_WIN32)
    virtual CSteamID* GetFriendByIndex(CSteamID* result, int index, int friendFlags) = 0;
#else
    virtual CSteamID GetFriendByIndex(int index, int friendFlags) = 0;
#endif
    STEAM_UNUSED_SLOT(5, GetFriendRelationship);
    STEAM_UNUSED_SLOT(6, GetFriendPersonaState);
    virtual const char* GetFriendPersonaName(CSteamID user) = 0; // 7
    STEAM_UNUSED_SLOT(8, GetFriendGamePlayed);
    STEAM_UNUSED_SLOT(9, GetFriendPersonaNameHistory);
    STEAM_UNUSED_SLOT(10, GetFriendSteamLevel);
    // 11. Null when the player gave the user no nickname.
    virtual const char* GetPlayerNickname(CSteamID user) = 0;
    STEAM_UNUSED_SLOT(12, GetFriendsGroupCount);
    STEAM_UNUSED_SLOT(13, GetFriendsGroupIDByIndex);
    STEAM_UNUSED_SLOT(14, GetFriendsGroupName);
    STEAM_UNUSED_SLOT(15, GetFriendsGroupMembersCount);
    STEAM_UNUSED_SLOT(16, GetFriendsGroupMembersList);
    STEAM_UNUSED_SLOT(17, HasFriend);
    STEAM_UNUSED_SLOT(18, GetClanCount);
    STEAM_UNUSED_SLOT(19, GetClanByIndex);
    STEAM_UNUSED_SLOT(20, GetClanName);
    STEAM_UNUSED_SLOT(21, GetClanTag);
    STEAM_UNUSED_SLOT(22, GetClanActivityCounts);
    STEAM_UNUSED_SLOT(23, DownloadClanActivityCounts);
    STEAM_UNUSED_SLOT(24, GetFriendCountFromSource);
    STEAM_UNUSED_SLOT(25, GetFriendFromSourceByIndex);
    STEAM_UNUSED_SLOT(26, IsUserInSource);
    STEAM_UNUSED_SLOT(27, SetInGameVoiceSpeaking);
    virtual void ActivateGameOverlay(const char* dialog) = 0;                      // 28
    virtual void ActivateGameOverlayToUser(const char* dialog, CSteamID user) = 0; // 29
    // 30. The one-argument form of this version; later versions add a mode here.
    virtual void ActivateGameOverlayToWebPage(const char* url) = 0;
    virtual void ActivateGameOverlayToStore(AppId_t app, EOverlayToStoreFlag flag) = 0; // 31
    virtual void SetPlayedWith(CSteamID user) = 0;                                      // 32
    STEAM_UNUSED_SLOT(33, ActivateGameOverlayInviteDialog);
    STEAM_UNUSED_SLOT(34, GetSmallFriendAvatar);
    STEAM_UNUSED_SLOT(35, GetMediumFriendAvatar);
    STEAM_UNUSED_SLOT(36, GetLargeFriendAvatar);
    // 37. True when a request was sent and the name arrives later; false when it is known.
    virtual bool RequestUserInformation(CSteamID user, bool requireNameOnly) = 0;
    STEAM_UNUSED_SLOT(38, RequestClanOfficerList);
    STEAM_UNUSED_SLOT(39, GetClanOwner);
    STEAM_UNUSED_SLOT(40, GetClanOfficerCount);
    STEAM_UNUSED_SLOT(41, GetClanOfficerByIndex);
    STEAM_UNUSED_SLOT(42, GetUserRestrictions);
    // 43. False for a key of 64 bytes or more, a value of 256 or more, or a key beyond the
    // 20 Steam keeps; an empty value removes the key.
    virtual bool SetRichPresence(const char* key, const char* value) = 0;
    virtual void ClearRichPresence() = 0; // 44
};

inline CSteamID steamFriendByIndex(ISteamFriends& friends, int index) {
#if defined(_WIN32)
    CSteamID id = 0;
    friends.GetFriendByIndex(&id, index, k_EFriendFlagImmediate);
    return id;
#else
    return friends.GetFriendByIndex(index, k_EFriendFlagImmediate);
#endif
}

// "SteamUtils009"
class ISteamUtils {
  public:
    virtual uint32_t GetSecondsSinceAppActive() = 0; // 0
    STEAM_UNUSED_SLOT(1, GetSecondsSinceComputerActive);
    STEAM_UNUSED_SLOT(2, GetConnectedUniverse);
    virtual uint32_t GetServerRealTime() = 0; // 3: Unix time, from Steam's servers
    virtual const char* GetIPCountry() = 0;   // 4: a two-letter country code
    STEAM_UNUSED_SLOT(5, GetImageSize);
    STEAM_UNUSED_SLOT(6, GetImageRGBA);
    STEAM_UNUSED_SLOT(7, GetCSERIPPort);
    virtual uint8_t GetCurrentBatteryPower() = 0; // 8: 0 to 100 percent, 255 on mains power
    virtual AppId_t GetAppID() = 0;               // 9
    // 10. 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    virtual void SetOverlayNotificationPosition(int position) = 0;
    STEAM_UNUSED_SLOT(11, IsAPICallCompleted);
    STEAM_UNUSED_SLOT(12, GetAPICallFailureReason);
    STEAM_UNUSED_SLOT(13, GetAPICallResult);
    STEAM_UNUSED_SLOT(14, RunFrame);
    STEAM_UNUSED_SLOT(15, GetIPCCallCount);
    STEAM_UNUSED_SLOT(16, SetWarningMessageHook);
    virtual bool IsOverlayEnabled() = 0; // 17
    STEAM_UNUSED_SLOT(18, BOverlayNeedsPresent);
    STEAM_UNUSED_SLOT(19, CheckFileSignature);
    STEAM_UNUSED_SLOT(20, ShowGamepadTextInput);
    STEAM_UNUSED_SLOT(21, GetEnteredGamepadTextLength);
    STEAM_UNUSED_SLOT(22, GetEnteredGamepadTextInput);
    virtual const char* GetSteamUILanguage() = 0;                               // 23
    virtual bool IsSteamRunningInVR() = 0;                                      // 24
    virtual void SetOverlayNotificationInset(int horizontal, int vertical) = 0; // 25
    virtual bool IsSteamInBigPictureMode() = 0;                                 // 26
};

// "SteamUtils010", asked for apart from the context (tavrix/steam/utils010_context.h) and only
// for its slot 34, which SteamUtils009 does not have.
class ISteamUtils010 {
  public:
    STEAM_UNUSED_SLOT(0, GetSecondsSinceAppActive);
    STEAM_UNUSED_SLOT(1, GetSecondsSinceComputerActive);
    STEAM_UNUSED_SLOT(2, GetConnectedUniverse);
    STEAM_UNUSED_SLOT(3, GetServerRealTime);
    STEAM_UNUSED_SLOT(4, GetIPCountry);
    STEAM_UNUSED_SLOT(5, GetImageSize);
    STEAM_UNUSED_SLOT(6, GetImageRGBA);
    STEAM_UNUSED_SLOT(7, GetCSERIPPort);
    STEAM_UNUSED_SLOT(8, GetCurrentBatteryPower);
    STEAM_UNUSED_SLOT(9, GetAppID);
    STEAM_UNUSED_SLOT(10, SetOverlayNotificationPosition);
    STEAM_UNUSED_SLOT(11, IsAPICallCompleted);
    STEAM_UNUSED_SLOT(12, GetAPICallFailureReason);
    STEAM_UNUSED_SLOT(13, GetAPICallResult);
    STEAM_UNUSED_SLOT(14, RunFrame);
    STEAM_UNUSED_SLOT(15, GetIPCCallCount);
    STEAM_UNUSED_SLOT(16, SetWarningMessageHook);
    STEAM_UNUSED_SLOT(17, IsOverlayEnabled);
    STEAM_UNUSED_SLOT(18, BOverlayNeedsPresent);
    STEAM_UNUSED_SLOT(19, CheckFileSignature);
    STEAM_UNUSED_SLOT(20, ShowGamepadTextInput);
    STEAM_UNUSED_SLOT(21, GetEnteredGamepadTextLength);
    STEAM_UNUSED_SLOT(22, GetEnteredGamepadTextInput);
    STEAM_UNUSED_SLOT(23, GetSteamUILanguage);
    STEAM_UNUSED_SLOT(24, IsSteamRunningInVR);
    STEAM_UNUSED_SLOT(25, SetOverlayNotificationInset);
    STEAM_UNUSED_SLOT(26, IsSteamInBigPictureMode);
    STEAM_UNUSED_SLOT(27, StartVRDashboard);
    STEAM_UNUSED_SLOT(28, IsVRHeadsetStreamingEnabled);
    STEAM_UNUSED_SLOT(29, SetVRHeadsetStreamingEnabled);
    STEAM_UNUSED_SLOT(30, IsSteamChinaLauncher);
    STEAM_UNUSED_SLOT(31, InitFilterText);
    STEAM_UNUSED_SLOT(32, FilterText);
    STEAM_UNUSED_SLOT(33, GetIPv6ConnectivityState);
    virtual bool IsSteamRunningOnSteamDeck() = 0; // 34
};

// "STEAMAPPS_INTERFACE_VERSION008", through slot 23. App IDs are 32-bit; a text the client
// returns stays valid after the call and is never freed by the caller.
class ISteamApps {
  public:
    virtual bool BIsSubscribed() = 0;                              // 0
    virtual bool BIsLowViolence() = 0;                             // 1
    virtual bool BIsCybercafe() = 0;                               // 2
    virtual bool BIsVACBanned() = 0;                               // 3
    virtual const char* GetCurrentGameLanguage() = 0;              // 4
    virtual const char* GetAvailableGameLanguages() = 0;           // 5
    virtual bool BIsSubscribedApp(AppId_t app) = 0;                // 6
    virtual bool BIsDlcInstalled(AppId_t app) = 0;                 // 7
    virtual uint32_t GetEarliestPurchaseUnixTime(AppId_t app) = 0; // 8
    virtual bool BIsSubscribedFromFreeWeekend() = 0;               // 9
    virtual int GetDLCCount() = 0;                                 // 10
    virtual bool BGetDLCDataByIndex(int index, AppId_t* app, bool* available, char* name,
                                    int nameBytes) = 0; // 11
    virtual void InstallDLC(AppId_t app) = 0;           // 12
    virtual void UninstallDLC(AppId_t app) = 0;         // 13
    STEAM_UNUSED_SLOT(14, RequestAppProofOfPurchaseKey);
    // 15. True only on a beta branch; the name of the branch goes into the buffer.
    virtual bool GetCurrentBetaName(char* name, int nameBytes) = 0;
    STEAM_UNUSED_SLOT(16, MarkContentCorrupt);
    STEAM_UNUSED_SLOT(17, GetInstalledDepots);
    // 18. The bytes written into the folder buffer; 0 when the app is not installed.
    virtual uint32_t GetAppInstallDir(AppId_t app, char* folder, uint32_t folderBytes) = 0;
    STEAM_UNUSED_SLOT(19, BIsAppInstalled);
    // 20. The owner of the running copy (not the player when it is family-shared), in the
    // same platform form as ISteamUser::GetSteamID; steamAppOwner() calls either.
#if defined(_WIN32)
    virtual CSteamID* GetAppOwner(CSteamID* result) = 0;
#else
    virtual CSteamID GetAppOwner() = 0;
#endif
    // 21. "" when the key is absent.
    virtual const char* GetLaunchQueryParam(const char* key) = 0;
    STEAM_UNUSED_SLOT(22, GetDlcDownloadProgress);
    virtual int GetAppBuildId() = 0; // 23
};

inline CSteamID steamAppOwner(ISteamApps& apps) {
#if defined(_WIN32)
    CSteamID id = 0;
    apps.GetAppOwner(&id);
    return id;
#else
    return apps.GetAppOwner();
#endif
}

// "STEAMUSERSTATS_INTERFACE_VERSION011", through slot 37.
class ISteamUserStats {
  public:
    virtual bool RequestCurrentStats() = 0;                          // 0
    virtual bool GetStatFloat(const char* name, float* value) = 0;   // 1
    virtual bool GetStatInt32(const char* name, int32_t* value) = 0; // 2
    virtual bool SetStatFloat(const char* name, float value) = 0;    // 3
    virtual bool SetStatInt32(const char* name, int32_t value) = 0;  // 4
    STEAM_UNUSED_SLOT(5, UpdateAvgRateStat);
    virtual bool GetAchievement(const char* name, bool* achieved) = 0; // 6
    virtual bool SetAchievement(const char* name) = 0;                 // 7
    virtual bool ClearAchievement(const char* name) = 0;               // 8
    STEAM_UNUSED_SLOT(9, GetAchievementAndUnlockTime);
    virtual bool StoreStats() = 0; // 10
    STEAM_UNUSED_SLOT(11, GetAchievementIcon);
    // 12. key: "name", "desc" or "hidden"; "" when unknown.
    virtual const char* GetAchievementDisplayAttribute(const char* name, const char* key) = 0;
    virtual bool IndicateAchievementProgress(const char* name, uint32_t current,
                                             uint32_t max) = 0; // 13
    virtual uint32_t GetNumAchievements() = 0;                  // 14
    virtual const char* GetAchievementName(uint32_t index) = 0; // 15
    STEAM_UNUSED_SLOT(16, RequestUserStats);
    STEAM_UNUSED_SLOT(17, GetUserStatFloat);
    STEAM_UNUSED_SLOT(18, GetUserStatInt32);
    STEAM_UNUSED_SLOT(19, GetUserAchievement);
    STEAM_UNUSED_SLOT(20, GetUserAchievementAndUnlockTime);
    STEAM_UNUSED_SLOT(21, ResetAllStats);
    virtual SteamAPICall_t FindOrCreateLeaderboard(const char* name, ELeaderboardSortMethod sort,
                                                   ELeaderboardDisplayType display) = 0; // 22
    virtual SteamAPICall_t FindLeaderboard(const char* name) = 0;                        // 23
    virtual const char* GetLeaderboardName(SteamLeaderboard_t board) = 0;                // 24
    virtual int32_t GetLeaderboardEntryCount(SteamLeaderboard_t board) = 0;              // 25
    STEAM_UNUSED_SLOT(26, GetLeaderboardSortMethod);
    STEAM_UNUSED_SLOT(27, GetLeaderboardDisplayType);
    virtual SteamAPICall_t DownloadLeaderboardEntries(SteamLeaderboard_t board,
                                                      ELeaderboardDataRequest request,
                                                      int rangeStart, int rangeEnd) = 0; // 28
    virtual SteamAPICall_t DownloadLeaderboardEntriesForUsers(SteamLeaderboard_t board,
                                                              CSteamID* users,
                                                              int count) = 0; // 29
    virtual bool GetDownloadedLeaderboardEntry(SteamLeaderboardEntries_t entries, int index,
                                               LeaderboardEntry_t* entry, int32_t* details,
                                               int detailsMax) = 0; // 30
    virtual SteamAPICall_t UploadLeaderboardScore(SteamLeaderboard_t board,
                                                  ELeaderboardUploadScoreMethod method,
                                                  int32_t score, const int32_t* details,
                                                  int detailsCount) = 0; // 31
    STEAM_UNUSED_SLOT(32, AttachLeaderboardUGC);
    virtual SteamAPICall_t GetNumberOfCurrentPlayers() = 0;           // 33
    virtual SteamAPICall_t RequestGlobalAchievementPercentages() = 0; // 34
    STEAM_UNUSED_SLOT(35, GetMostAchievedAchievementInfo);
    STEAM_UNUSED_SLOT(36, GetNextMostAchievedAchievementInfo);
    virtual bool GetAchievementAchievedPercent(const char* name, float* percent) = 0; // 37
};

// "STEAMREMOTESTORAGE_INTERFACE_VERSION014", through slot 23: the player's Steam Cloud files.
// Slot 20 is 014's GetQuota, with 64-bit counts (013's takes 32-bit ones).
class ISteamRemoteStorage {
  public:
    virtual bool FileWrite(const char* name, const void* data, int32_t bytes) = 0;   // 0
    virtual int32_t FileRead(const char* name, void* data, int32_t bytesToRead) = 0; // 1
    virtual SteamAPICall_t FileWriteAsync(const char* name, const void* data,
                                          uint32_t bytes) = 0; // 2
    virtual SteamAPICall_t FileReadAsync(const char* name, uint32_t offset,
                                         uint32_t bytesToRead) = 0; // 3
    virtual bool FileReadAsyncComplete(SteamAPICall_t read, void* buffer,
                                       uint32_t bytesToRead) = 0; // 4
    virtual bool FileForget(const char* name) = 0;                // 5
    virtual bool FileDelete(const char* name) = 0;                // 6
    STEAM_UNUSED_SLOT(7, FileShare);
    STEAM_UNUSED_SLOT(8, SetSyncPlatforms);
    STEAM_UNUSED_SLOT(9, FileWriteStreamOpen);
    STEAM_UNUSED_SLOT(10, FileWriteStreamWriteChunk);
    STEAM_UNUSED_SLOT(11, FileWriteStreamClose);
    STEAM_UNUSED_SLOT(12, FileWriteStreamCancel);
    virtual bool FileExists(const char* name) = 0;     // 13
    virtual bool FilePersisted(const char* name) = 0;  // 14
    virtual int32_t GetFileSize(const char* name) = 0; // 15
    // 16. Unix time of the file's last write; 0 for a file Steam does not hold.
    virtual int64_t GetFileTimestamp(const char* name) = 0;
    STEAM_UNUSED_SLOT(17, GetSyncPlatforms);
    virtual int32_t GetFileCount() = 0; // 18
    // 19. "" past the last file.
    virtual const char* GetFileNameAndSize(int index, int32_t* bytes) = 0;
    virtual bool GetQuota(uint64_t* totalBytes, uint64_t* availableBytes) = 0; // 20
    virtual bool IsCloudEnabledForAccount() = 0;                               // 21
    virtual bool IsCloudEnabledForApp() = 0;                                   // 22
    virtual void SetCloudEnabledForApp(bool enabled) = 0;                      // 23
};

// Interfaces the context holds but the plugin never calls: opaque.
class ISteamMatchmaking;
class ISteamMatchmakingServers;
class ISteamNetworking;
class ISteamScreenshots;
class ISteamHTTP;
class ISteamUnifiedMessages;
class ISteamController;
class ISteamUGC;
class ISteamAppList;
class ISteamMusic;
class ISteamMusicRemote;
class ISteamHTMLSurface;
class ISteamInventory;
class ISteamVideo;

// "SteamClient017", through slot 35. It hands out every other interface by version string; the
// user-bound getters take the user and the pipe, the utils getter the pipe alone.
class ISteamClient {
  public:
    STEAM_UNUSED_SLOT(0, CreateSteamPipe);
    STEAM_UNUSED_SLOT(1, BReleaseSteamPipe);
    STEAM_UNUSED_SLOT(2, ConnectToGlobalUser);
    STEAM_UNUSED_SLOT(3, CreateLocalUser);
    STEAM_UNUSED_SLOT(4, ReleaseUser);
    virtual ISteamUser* GetISteamUser(HSteamUser, HSteamPipe, const char* version) = 0; // 5
    STEAM_UNUSED_SLOT(6, GetISteamGameServer);
    STEAM_UNUSED_SLOT(7, SetLocalIPBinding);
    virtual ISteamFriends* GetISteamFriends(HSteamUser, HSteamPipe, const char* version) = 0; // 8
    virtual ISteamUtils* GetISteamUtils(HSteamPipe, const char* version) = 0;                 // 9
    virtual ISteamMatchmaking* GetISteamMatchmaking(HSteamUser, HSteamPipe, const char*) = 0; // 10
    virtual ISteamMatchmakingServers* GetISteamMatchmakingServers(HSteamUser, HSteamPipe,
                                                                  const char*) = 0; // 11
    STEAM_UNUSED_SLOT(12, GetISteamGenericInterface);
    virtual ISteamUserStats* GetISteamUserStats(HSteamUser, HSteamPipe, const char*) = 0; // 13
    STEAM_UNUSED_SLOT(14, GetISteamGameServerStats);
    virtual ISteamApps* GetISteamApps(HSteamUser, HSteamPipe, const char*) = 0;             // 15
    virtual ISteamNetworking* GetISteamNetworking(HSteamUser, HSteamPipe, const char*) = 0; // 16
    virtual ISteamRemoteStorage* GetISteamRemoteStorage(HSteamUser, HSteamPipe,
                                                        const char*) = 0;                     // 17
    virtual ISteamScreenshots* GetISteamScreenshots(HSteamUser, HSteamPipe, const char*) = 0; // 18
    STEAM_UNUSED_SLOT(19, RunFrame);
    STEAM_UNUSED_SLOT(20, GetIPCCallCount);
    STEAM_UNUSED_SLOT(21, SetWarningMessageHook);
    STEAM_UNUSED_SLOT(22, BShutdownIfAllPipesClosed);
    virtual ISteamHTTP* GetISteamHTTP(HSteamUser, HSteamPipe, const char*) = 0; // 23
    virtual ISteamUnifiedMessages* GetISteamUnifiedMessages(HSteamUser, HSteamPipe,
                                                            const char*) = 0;                 // 24
    virtual ISteamController* GetISteamController(HSteamUser, HSteamPipe, const char*) = 0;   // 25
    virtual ISteamUGC* GetISteamUGC(HSteamUser, HSteamPipe, const char*) = 0;                 // 26
    virtual ISteamAppList* GetISteamAppList(HSteamUser, HSteamPipe, const char*) = 0;         // 27
    virtual ISteamMusic* GetISteamMusic(HSteamUser, HSteamPipe, const char*) = 0;             // 28
    virtual ISteamMusicRemote* GetISteamMusicRemote(HSteamUser, HSteamPipe, const char*) = 0; // 29
    virtual ISteamHTMLSurface* GetISteamHTMLSurface(HSteamUser, HSteamPipe, const char*) = 0; // 30
    STEAM_UNUSED_SLOT(31, Set_SteamAPI_CPostAPIResultInProcess);
    STEAM_UNUSED_SLOT(32, Remove_SteamAPI_CPostAPIResultInProcess);
    STEAM_UNUSED_SLOT(33, Set_SteamAPI_CCheckCallbackRegisteredInProcess);
    virtual ISteamInventory* GetISteamInventory(HSteamUser, HSteamPipe, const char*) = 0; // 34
    virtual ISteamVideo* GetISteamVideo(HSteamUser, HSteamPipe, const char*) = 0;         // 35
};

// ---- imported functions: exported by every release of the library from 2016 to 2025 ----
// The start routine is not among them: it moved in SDK 1.58, and tavrix/steam/steam_start.h finds
// whichever form the loaded library has at run time. Nor is SteamInternal_ContextInit, which
// older libraries (2016's) lack: tavrix/steam/steam_context.h looks it up.
class CCallbackBase;

extern "C" {
void TAVRIX_CALL SteamAPI_Shutdown();
void TAVRIX_CALL SteamAPI_RunCallbacks();
void TAVRIX_CALL SteamAPI_RegisterCallback(CCallbackBase* callback, int callbackId);
void TAVRIX_CALL SteamAPI_UnregisterCallback(CCallbackBase* callback);
void TAVRIX_CALL SteamAPI_RegisterCallResult(CCallbackBase* callback, SteamAPICall_t call);
void TAVRIX_CALL SteamAPI_UnregisterCallResult(CCallbackBase* callback, SteamAPICall_t call);
HSteamUser TAVRIX_CALL SteamAPI_GetHSteamUser();
HSteamPipe TAVRIX_CALL SteamAPI_GetHSteamPipe();
void* TAVRIX_CALL SteamInternal_CreateInterface(const char* version);
}
