// "STEAMUSERSTATS_INTERFACE_VERSION011": every slot in the order the Steam client serves it, with
// the bytes its callee pops. The served slots are implemented in user_stats.cpp.
#include "rehearsal/standin/slots/interfaces.h"

#define SIM_USER_STATS011_SLOTS(X)                                                                 \
    X(0, RequestCurrentStats, 0, SERVED)                                                           \
    X(1, GetStatFloat, 8, SERVED)                                                                  \
    X(2, GetStatInt32, 8, SERVED)                                                                  \
    X(3, SetStatFloat, 8, SERVED)                                                                  \
    X(4, SetStatInt32, 8, SERVED)                                                                  \
    X(5, UpdateAvgRateStat, 16, UNSERVED)                                                          \
    X(6, GetAchievement, 8, SERVED)                                                                \
    X(7, SetAchievement, 4, SERVED)                                                                \
    X(8, ClearAchievement, 4, SERVED)                                                              \
    X(9, GetAchievementAndUnlockTime, 12, UNSERVED)                                                \
    X(10, StoreStats, 0, SERVED)                                                                   \
    X(11, GetAchievementIcon, 4, UNSERVED)                                                         \
    X(12, GetAchievementDisplayAttribute, 8, SERVED)                                               \
    X(13, IndicateAchievementProgress, 12, SERVED)                                                 \
    X(14, GetNumAchievements, 0, SERVED)                                                           \
    X(15, GetAchievementName, 4, SERVED)                                                           \
    X(16, RequestUserStats, 8, UNSERVED)                                                           \
    X(17, GetUserStatFloat, 16, UNSERVED)                                                          \
    X(18, GetUserStatInt32, 16, UNSERVED)                                                          \
    X(19, GetUserAchievement, 16, UNSERVED)                                                        \
    X(20, GetUserAchievementAndUnlockTime, 20, UNSERVED)                                           \
    X(21, ResetAllStats, 4, UNSERVED)                                                              \
    X(22, FindOrCreateLeaderboard, 12, SERVED)                                                     \
    X(23, FindLeaderboard, 4, SERVED)                                                              \
    X(24, GetLeaderboardName, 8, SERVED)                                                           \
    X(25, GetLeaderboardEntryCount, 8, SERVED)                                                     \
    X(26, GetLeaderboardSortMethod, 8, UNSERVED)                                                   \
    X(27, GetLeaderboardDisplayType, 8, UNSERVED)                                                  \
    X(28, DownloadLeaderboardEntries, 20, SERVED)                                                  \
    X(29, DownloadLeaderboardEntriesForUsers, 16, UNSERVED)                                        \
    X(30, GetDownloadedLeaderboardEntry, 24, SERVED)                                               \
    X(31, UploadLeaderboardScore, 24, SERVED)                                                      \
    X(32, AttachLeaderboardUGC, 16, UNSERVED)                                                      \
    X(33, GetNumberOfCurrentPlayers, 0, SERVED)                                                    \
    X(34, RequestGlobalAchievementPercentages, 0, SERVED)                                          \
    X(35, GetMostAchievedAchievementInfo, 16, UNSERVED)                                            \
    X(36, GetNextMostAchievedAchievementInfo, 20, UNSERVED)                                        \
    X(37, GetAchievementAchievedPercent, 8, SERVED)                                                \
    X(38, RequestGlobalStats, 4, UNSERVED)                                                         \
    X(39, GetGlobalStatDouble, 8, UNSERVED)                                                        \
    X(40, GetGlobalStatInt64, 8, UNSERVED)                                                         \
    X(41, GetGlobalStatHistoryDouble, 12, UNSERVED)                                                \
    X(42, GetGlobalStatHistoryInt64, 12, UNSERVED)

using namespace sim_user_stats011;
SIM_SLOT_TABLE(kSimUserStats011, g_simUserStats011, "STEAMUSERSTATS_INTERFACE_VERSION011", 43,
               SIM_USER_STATS011_SLOTS)
