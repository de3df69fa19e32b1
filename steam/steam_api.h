// The whole Steam-facing surface of the plugin, in one place: the functions it imports from
// steam_api.dll, the interfaces it calls, the handle types and the records Steam fills.
//
// These declarations are written from what the plugin uses and nothing more. Records keep
// Steam's little-endian layout with 64-bit fields on 8-byte boundaries in every build; their
// sizes are pinned below at compile time. Interfaces are called through their virtual tables,
// so the Steam side must serve the same declarations.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "platform/abi.h"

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

// ---- interfaces the plugin calls ----
class ISteamUser {
  public:
    virtual bool BLoggedOn() = 0;
    virtual CSteamID GetSteamID() = 0;
};

class ISteamFriends {
  public:
    virtual const char* GetPersonaName() = 0;
    virtual const char* GetFriendPersonaName(CSteamID user) = 0;
    virtual const char* GetPlayerNickname(CSteamID user) = 0;
    // True when a request was sent and the name arrives later; false when it is known already.
    virtual bool RequestUserInformation(CSteamID user, bool requireNameOnly) = 0;
};

class ISteamUtils {
  public:
    virtual AppId_t GetAppID() = 0;
};

class ISteamUserStats {
  public:
    virtual bool RequestCurrentStats() = 0;
    virtual bool SetAchievement(const char* name) = 0;
    virtual bool StoreStats() = 0;
    virtual SteamAPICall_t FindLeaderboard(const char* name) = 0;
    virtual SteamAPICall_t UploadLeaderboardScore(SteamLeaderboard_t board,
                                                  ELeaderboardUploadScoreMethod method,
                                                  int32_t score, const int32_t* details,
                                                  int detailsCount) = 0;
    virtual SteamAPICall_t DownloadLeaderboardEntries(SteamLeaderboard_t board,
                                                      ELeaderboardDataRequest request,
                                                      int rangeStart, int rangeEnd) = 0;
    virtual bool GetDownloadedLeaderboardEntry(SteamLeaderboardEntries_t entries, int index,
                                               LeaderboardEntry_t* entry, int32_t* details,
                                               int detailsMax) = 0;
};

// Interfaces the context holds but the plugin never calls: opaque.
class ISteamMatchmaking;
class ISteamMatchmakingServers;
class ISteamApps;
class ISteamNetworking;
class ISteamRemoteStorage;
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

// The client hands out every other interface by version string. The user-bound getters take
// the user and the pipe; the utils getter takes the pipe alone.
class ISteamClient {
  public:
    virtual ISteamUser* GetISteamUser(HSteamUser, HSteamPipe, const char* version) = 0;
    virtual ISteamFriends* GetISteamFriends(HSteamUser, HSteamPipe, const char* version) = 0;
    virtual ISteamUtils* GetISteamUtils(HSteamPipe, const char* version) = 0;
    virtual ISteamMatchmaking* GetISteamMatchmaking(HSteamUser, HSteamPipe, const char*) = 0;
    virtual ISteamMatchmakingServers* GetISteamMatchmakingServers(HSteamUser, HSteamPipe,
                                                                  const char*) = 0;
    virtual ISteamUserStats* GetISteamUserStats(HSteamUser, HSteamPipe, const char*) = 0;
    virtual ISteamApps* GetISteamApps(HSteamUser, HSteamPipe, const char*) = 0;
    virtual ISteamNetworking* GetISteamNetworking(HSteamUser, HSteamPipe, const char*) = 0;
    virtual ISteamRemoteStorage* GetISteamRemoteStorage(HSteamUser, HSteamPipe, const char*) = 0;
    virtual ISteamScreenshots* GetISteamScreenshots(HSteamUser, HSteamPipe, const char*) = 0;
    virtual ISteamHTTP* GetISteamHTTP(HSteamUser, HSteamPipe, const char*) = 0;
    virtual ISteamUnifiedMessages* GetISteamUnifiedMessages(HSteamUser, HSteamPipe,
                                                            const char*) = 0;
    virtual ISteamController* GetISteamController(HSteamUser, HSteamPipe, const char*) = 0;
    virtual ISteamUGC* GetISteamUGC(HSteamUser, HSteamPipe, const char*) = 0;
    virtual ISteamAppList* GetISteamAppList(HSteamUser, HSteamPipe, const char*) = 0;
    virtual ISteamMusic* GetISteamMusic(HSteamUser, HSteamPipe, const char*) = 0;
    virtual ISteamMusicRemote* GetISteamMusicRemote(HSteamUser, HSteamPipe, const char*) = 0;
    virtual ISteamHTMLSurface* GetISteamHTMLSurface(HSteamUser, HSteamPipe, const char*) = 0;
    virtual ISteamInventory* GetISteamInventory(HSteamUser, HSteamPipe, const char*) = 0;
    virtual ISteamVideo* GetISteamVideo(HSteamUser, HSteamPipe, const char*) = 0;
};

// ---- imported functions ----
class CCallbackBase;

extern "C" {
bool TAVRIX_CALL SteamAPI_Init();
void TAVRIX_CALL SteamAPI_Shutdown();
void TAVRIX_CALL SteamAPI_RunCallbacks();
void TAVRIX_CALL SteamAPI_RegisterCallback(CCallbackBase* callback, int callbackId);
void TAVRIX_CALL SteamAPI_UnregisterCallback(CCallbackBase* callback);
void TAVRIX_CALL SteamAPI_RegisterCallResult(CCallbackBase* callback, SteamAPICall_t call);
void TAVRIX_CALL SteamAPI_UnregisterCallResult(CCallbackBase* callback, SteamAPICall_t call);
HSteamUser TAVRIX_CALL SteamAPI_GetHSteamUser();
HSteamPipe TAVRIX_CALL SteamAPI_GetHSteamPipe();
void* TAVRIX_CALL SteamInternal_ContextInit(void* contextInitData);
void* TAVRIX_CALL SteamInternal_CreateInterface(const char* version);
}
