#include "loader/plugin_exports.h"

#include <string.h>

const ExportSignature kScriptExports[] = {
    {"initSteam", ""},
    {"shutdownSteam", ""},
    {"runSteamCallbacks", ""},
    {"getPlayerName", "s"},
    {"requestStats", ""},
    {"statsReceived", ""},
    {"unlockAchievement", "s"},
    {"findLeaderboard", "s"},
    {"uploadScore", "n"},
    {"downloadScoresAroundUser", "nn"},
    {"downloadScoresGlobal", "nn"},
    {"downloadScoresFriends", ""},
    {"getLeaderboardItem_AccountID", "n"},
    {"getLeaderboardItem_Score", "n"},
    {"getLeaderboardItem_Rank", "n"},
    {"getLeaderboardItem_Name", "ns"},
    {"isLeaderboardReady", ""},
    {"isScoresReady", ""},
    {"getLeaderboardStatus", ""},
    {"getScoresStatus", ""},
    {"getUploadStatus", ""},
    {"getStatsStatus", ""},
    {"getLeaderboardEntryCount", ""},
    {"getUploadRank", ""},
    {"getUploadChanged", ""},
    {"getPlayerSteamID", "s"},
    {"getLeaderboardItem_SteamID", "ns"},
    {"isNamesReady", ""},
};

const int kScriptExportCount = sizeof(kScriptExports) / sizeof(kScriptExports[0]);

const ExportSignature* findScriptExport(const char* name) {
    for (const ExportSignature& e : kScriptExports)
        if (strcmp(e.name, name) == 0)
            return &e;
    return nullptr;
}
