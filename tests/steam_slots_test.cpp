// Each interface method the plugin declares sits in the slot the Steam client serves it from.
// The slot comes from the compiler: with GCC's ABI a pointer to a virtual member function holds
// 1 + the slot's byte offset in its table. The expected numbers are those of the client's
// tables for the versions the plugin asks for.
#include <gtest/gtest.h>

#include <stddef.h>
#include <string.h>

#include <type_traits>

#include "tavrix/steam/steam_api.h"

namespace {

struct SlotCase {
    const char* method;
    ptrdiff_t word; // the pointer to member function's first word
    int expected;
};

template <typename Method> ptrdiff_t firstWord(Method method) {
    static_assert(sizeof(method) == 2 * sizeof(ptrdiff_t), "GCC's pointer to member function");
    ptrdiff_t word;
    memcpy(&word, &method, sizeof(word));
    return word;
}

#define SLOT(cls, method, slot)                                                                    \
    { #cls "::" #method, firstWord(&cls::method), slot }

const SlotCase kCases[] = {
    SLOT(ISteamClient, GetISteamUser, 5),
    SLOT(ISteamClient, GetISteamFriends, 8),
    SLOT(ISteamClient, GetISteamUtils, 9),
    SLOT(ISteamClient, GetISteamMatchmaking, 10),
    SLOT(ISteamClient, GetISteamMatchmakingServers, 11),
    SLOT(ISteamClient, GetISteamUserStats, 13),
    SLOT(ISteamClient, GetISteamApps, 15),
    SLOT(ISteamClient, GetISteamNetworking, 16),
    SLOT(ISteamClient, GetISteamRemoteStorage, 17),
    SLOT(ISteamClient, GetISteamScreenshots, 18),
    SLOT(ISteamClient, GetISteamHTTP, 23),
    SLOT(ISteamClient, GetISteamUnifiedMessages, 24),
    SLOT(ISteamClient, GetISteamController, 25),
    SLOT(ISteamClient, GetISteamUGC, 26),
    SLOT(ISteamClient, GetISteamAppList, 27),
    SLOT(ISteamClient, GetISteamMusic, 28),
    SLOT(ISteamClient, GetISteamMusicRemote, 29),
    SLOT(ISteamClient, GetISteamHTMLSurface, 30),
    SLOT(ISteamClient, GetISteamInventory, 34),
    SLOT(ISteamClient, GetISteamVideo, 35),
    SLOT(ISteamUser, GetHSteamUser, 0),
    SLOT(ISteamUser, BLoggedOn, 1),
    SLOT(ISteamUser, GetSteamID, 2),
    SLOT(ISteamFriends, GetPersonaName, 0),
    SLOT(ISteamFriends, GetFriendPersonaName, 7),
    SLOT(ISteamFriends, GetPlayerNickname, 11),
    SLOT(ISteamFriends, RequestUserInformation, 37),
    SLOT(ISteamFriends, GetFriendCount, 3),
    SLOT(ISteamFriends, GetFriendByIndex, 4),
    SLOT(ISteamFriends, ActivateGameOverlay, 28),
    SLOT(ISteamFriends, ActivateGameOverlayToUser, 29),
    SLOT(ISteamFriends, ActivateGameOverlayToWebPage, 30),
    SLOT(ISteamFriends, ActivateGameOverlayToStore, 31),
    SLOT(ISteamFriends, SetPlayedWith, 32),
    SLOT(ISteamFriends, SetRichPresence, 43),
    SLOT(ISteamFriends, ClearRichPresence, 44),
    SLOT(ISteamUtils, GetSecondsSinceAppActive, 0),
    SLOT(ISteamUtils, GetServerRealTime, 3),
    SLOT(ISteamUtils, GetIPCountry, 4),
    SLOT(ISteamUtils, GetCurrentBatteryPower, 8),
    SLOT(ISteamUtils, GetAppID, 9),
    SLOT(ISteamUtils, GetSteamUILanguage, 23),
    SLOT(ISteamApps, BIsSubscribed, 0),
    SLOT(ISteamApps, BIsLowViolence, 1),
    SLOT(ISteamApps, BIsCybercafe, 2),
    SLOT(ISteamApps, BIsVACBanned, 3),
    SLOT(ISteamApps, GetCurrentGameLanguage, 4),
    SLOT(ISteamApps, GetAvailableGameLanguages, 5),
    SLOT(ISteamApps, BIsSubscribedApp, 6),
    SLOT(ISteamApps, BIsDlcInstalled, 7),
    SLOT(ISteamApps, GetEarliestPurchaseUnixTime, 8),
    SLOT(ISteamApps, BIsSubscribedFromFreeWeekend, 9),
    SLOT(ISteamApps, GetDLCCount, 10),
    SLOT(ISteamApps, BGetDLCDataByIndex, 11),
    SLOT(ISteamApps, InstallDLC, 12),
    SLOT(ISteamApps, UninstallDLC, 13),
    SLOT(ISteamApps, GetCurrentBetaName, 15),
    SLOT(ISteamApps, GetAppInstallDir, 18),
    SLOT(ISteamApps, GetAppOwner, 20),
    SLOT(ISteamApps, GetLaunchQueryParam, 21),
    SLOT(ISteamApps, GetAppBuildId, 23),
    SLOT(ISteamUtils, SetOverlayNotificationPosition, 10),
    SLOT(ISteamUtils, IsOverlayEnabled, 17),
    SLOT(ISteamUtils, IsSteamRunningInVR, 24),
    SLOT(ISteamUtils, SetOverlayNotificationInset, 25),
    SLOT(ISteamUtils, IsSteamInBigPictureMode, 26),
    SLOT(ISteamUtils010, IsSteamRunningOnSteamDeck, 34),
    SLOT(ISteamUserStats, RequestCurrentStats, 0),
    SLOT(ISteamUserStats, GetStatFloat, 1),
    SLOT(ISteamUserStats, GetStatInt32, 2),
    SLOT(ISteamUserStats, SetStatFloat, 3),
    SLOT(ISteamUserStats, SetStatInt32, 4),
    SLOT(ISteamUserStats, GetAchievement, 6),
    SLOT(ISteamUserStats, SetAchievement, 7),
    SLOT(ISteamUserStats, ClearAchievement, 8),
    SLOT(ISteamUserStats, StoreStats, 10),
    SLOT(ISteamUserStats, GetAchievementDisplayAttribute, 12),
    SLOT(ISteamUserStats, IndicateAchievementProgress, 13),
    SLOT(ISteamUserStats, GetNumAchievements, 14),
    SLOT(ISteamUserStats, GetAchievementName, 15),
    SLOT(ISteamUserStats, FindOrCreateLeaderboard, 22),
    SLOT(ISteamUserStats, FindLeaderboard, 23),
    SLOT(ISteamUserStats, GetLeaderboardName, 24),
    SLOT(ISteamUserStats, GetLeaderboardEntryCount, 25),
    SLOT(ISteamUserStats, DownloadLeaderboardEntries, 28),
    SLOT(ISteamUserStats, DownloadLeaderboardEntriesForUsers, 29),
    SLOT(ISteamUserStats, GetDownloadedLeaderboardEntry, 30),
    SLOT(ISteamUserStats, UploadLeaderboardScore, 31),
    SLOT(ISteamUserStats, GetNumberOfCurrentPlayers, 33),
    SLOT(ISteamUserStats, RequestGlobalAchievementPercentages, 34),
    SLOT(ISteamUserStats, GetAchievementAchievedPercent, 37),
    SLOT(ISteamRemoteStorage, FileWrite, 0),
    SLOT(ISteamRemoteStorage, FileRead, 1),
    SLOT(ISteamRemoteStorage, FileWriteAsync, 2),
    SLOT(ISteamRemoteStorage, FileReadAsync, 3),
    SLOT(ISteamRemoteStorage, FileReadAsyncComplete, 4),
    SLOT(ISteamRemoteStorage, FileForget, 5),
    SLOT(ISteamRemoteStorage, FileDelete, 6),
    SLOT(ISteamRemoteStorage, FileExists, 13),
    SLOT(ISteamRemoteStorage, FilePersisted, 14),
    SLOT(ISteamRemoteStorage, GetFileSize, 15),
    SLOT(ISteamRemoteStorage, GetFileTimestamp, 16),
    SLOT(ISteamRemoteStorage, GetFileCount, 18),
    SLOT(ISteamRemoteStorage, GetFileNameAndSize, 19),
    SLOT(ISteamRemoteStorage, GetQuota, 20),
    SLOT(ISteamRemoteStorage, IsCloudEnabledForAccount, 21),
    SLOT(ISteamRemoteStorage, IsCloudEnabledForApp, 22),
    SLOT(ISteamRemoteStorage, SetCloudEnabledForApp, 23),
};

// One table pointer each, no virtual destructor (it would take two slots here, one there).
template <typename I> constexpr bool sharedWithSteam() {
    return std::is_polymorphic<I>::value && !std::has_virtual_destructor<I>::value &&
           sizeof(I) == sizeof(void*);
}
static_assert(sharedWithSteam<ISteamClient>(), "ISteamClient");
static_assert(sharedWithSteam<ISteamUser>(), "ISteamUser");
static_assert(sharedWithSteam<ISteamFriends>(), "ISteamFriends");
static_assert(sharedWithSteam<ISteamUtils>(), "ISteamUtils");
static_assert(sharedWithSteam<ISteamUtils010>(), "ISteamUtils010");
static_assert(sharedWithSteam<ISteamUserStats>(), "ISteamUserStats");
static_assert(sharedWithSteam<ISteamApps>(), "ISteamApps");
static_assert(sizeof(AppId_t) == 4, "an app ID is 32 bits");
static_assert(sharedWithSteam<ISteamRemoteStorage>(), "ISteamRemoteStorage");
// 014's GetQuota: two 64-bit counts (013's takes two 32-bit ones, in the same slot).
static_assert(std::is_same<decltype(&ISteamRemoteStorage::GetQuota),
                           bool (ISteamRemoteStorage::*)(uint64_t*, uint64_t*)>::value,
              "GetQuota of STEAMREMOTESTORAGE_INTERFACE_VERSION014");
// The Steam ID crosses as a plain 8-byte value, and GetSteamID hands its result back through
// the caller's pointer on Windows, as the value itself on Linux.
static_assert(sizeof(CSteamID) == 8 && std::is_trivially_copyable<CSteamID>::value, "CSteamID");
#if defined(_WIN32)
static_assert(
    std::is_same<decltype(&ISteamUser::GetSteamID), CSteamID* (ISteamUser::*)(CSteamID*)>::value,
    "GetSteamID takes and returns the result pointer");
static_assert(
    std::is_same<decltype(&ISteamApps::GetAppOwner), CSteamID* (ISteamApps::*)(CSteamID*)>::value,
    "GetAppOwner takes and returns the result pointer");
static_assert(std::is_same<decltype(&ISteamFriends::GetFriendByIndex),
                           CSteamID* (ISteamFriends::*)(CSteamID*, int, int)>::value,
              "GetFriendByIndex takes and returns the result pointer, first");
#else
static_assert(std::is_same<decltype(&ISteamUser::GetSteamID), CSteamID (ISteamUser::*)()>::value,
              "GetSteamID returns the ID");
static_assert(std::is_same<decltype(&ISteamApps::GetAppOwner), CSteamID (ISteamApps::*)()>::value,
              "GetAppOwner returns the ID");
static_assert(std::is_same<decltype(&ISteamFriends::GetFriendByIndex),
                           CSteamID (ISteamFriends::*)(int, int)>::value,
              "GetFriendByIndex returns the ID");
#endif

} // namespace

TEST(SteamSlots, EveryDeclaredMethodSitsInTheClientsSlot) {
    for (const SlotCase& c : kCases) {
        ASSERT_EQ(c.word & 1, 1) << c.method << " is not virtual";
        const ptrdiff_t offset = c.word - 1;
        EXPECT_EQ(offset % static_cast<ptrdiff_t>(sizeof(void*)), 0) << c.method;
        EXPECT_EQ(offset / static_cast<ptrdiff_t>(sizeof(void*)), c.expected) << c.method;
    }
}
