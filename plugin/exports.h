// The plugin's exported functions: the host binding and the script exports.
//
// Every export is undecorated cdecl, takes EngineNumber and EngineString arguments and returns
// an EngineNumber (A6_DLLAPI: a plain integer). None throws, none blocks, and none allocates
// after initSteam has returned. A null record, or a record without a buffer, is a missing
// argument: the export calls nothing and gives its failure result.
#pragma once

#include "host/engine_block.h"
#include "host/engine_number.h"
#include "host/engine_string.h"

#if defined(_WIN32)
#define TAVRIX_EXPORT __cdecl
#else
#define TAVRIX_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
int32_t TAVRIX_EXPORT A6_DLLAPI(EngineBlock* block);

EngineNumber TAVRIX_EXPORT initSteam();
EngineNumber TAVRIX_EXPORT shutdownSteam();
EngineNumber TAVRIX_EXPORT runSteamCallbacks();
EngineNumber TAVRIX_EXPORT getPlayerName(EngineString* name);

EngineNumber TAVRIX_EXPORT requestStats();
EngineNumber TAVRIX_EXPORT statsReceived();
EngineNumber TAVRIX_EXPORT unlockAchievement(EngineString* achievement);

EngineNumber TAVRIX_EXPORT findLeaderboard(EngineString* name);
EngineNumber TAVRIX_EXPORT uploadScore(EngineNumber score);
EngineNumber TAVRIX_EXPORT downloadScoresAroundUser(EngineNumber start, EngineNumber end);
EngineNumber TAVRIX_EXPORT downloadScoresGlobal(EngineNumber start, EngineNumber end);
EngineNumber TAVRIX_EXPORT downloadScoresFriends();
EngineNumber TAVRIX_EXPORT getLeaderboardItem_AccountID(EngineNumber index);
EngineNumber TAVRIX_EXPORT getLeaderboardItem_Score(EngineNumber index);
EngineNumber TAVRIX_EXPORT getLeaderboardItem_Rank(EngineNumber index);
EngineNumber TAVRIX_EXPORT getLeaderboardItem_Name(EngineNumber index, EngineString* name);
EngineNumber TAVRIX_EXPORT isLeaderboardReady();
EngineNumber TAVRIX_EXPORT isScoresReady();

// What happened to the newest request of each kind: 0 none or under way, 1 succeeded,
// -1 failed or could not be sent.
EngineNumber TAVRIX_EXPORT getLeaderboardStatus();
EngineNumber TAVRIX_EXPORT getScoresStatus();
EngineNumber TAVRIX_EXPORT getUploadStatus();
EngineNumber TAVRIX_EXPORT getStatsStatus();
EngineNumber TAVRIX_EXPORT getLeaderboardEntryCount();
EngineNumber TAVRIX_EXPORT getUploadRank();
EngineNumber TAVRIX_EXPORT getUploadChanged();
EngineNumber TAVRIX_EXPORT getPlayerSteamID(EngineString* id);
EngineNumber TAVRIX_EXPORT getLeaderboardItem_SteamID(EngineNumber index, EngineString* id);
EngineNumber TAVRIX_EXPORT isNamesReady();
}
