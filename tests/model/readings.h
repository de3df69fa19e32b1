// Everything the reading exports report at one moment: the four flags, the nine statuses, the
// entry count, the achievement count, the number of players, the upload's rank and changed flag,
// the five slot readers at every slot and at indexes around and far outside 0 to 9, and the
// player's name and Steam ID; the board's total and name, and each slot's detail count and
// details at indexes in and around 0 to 63. Taken from the model and from the plugin after every
// step and compared whole.
#pragma once

#include <stdint.h>

#include <string>

#include "tests/model/plugin_model.h"

namespace model {

// Raw EngineNumber indexes read after every step: the ten slots, then fractions that land on
// a slot and values that land outside.
extern const int32_t kReadIndexes[];
enum { kReadIndexCount = 19 };
// The capacity of the record the name readers get (enough for most names, so cuts show too).
const uint32_t kReadCapacity = 64;
// Raw detail indexes read at every read index: the first details, the last one Steam keeps
// (63), one past it, fractions and values below 0.
extern const int32_t kDetailReadIndexes[];
enum { kDetailReadIndexCount = 12 };

struct Readings {
    int32_t statsReceived;
    int32_t leaderboardReady;
    int32_t scoresReady;
    int32_t namesReady;
    int32_t leaderboardStatus;
    int32_t scoresStatus;
    int32_t uploadStatus;
    int32_t statsStatus;
    int32_t entryCount;
    int32_t uploadRank;
    int32_t uploadChanged;
    int32_t storeStatus;
    int32_t achievementCount;
    int32_t percentagesStatus;
    int32_t playersStatus;
    int32_t players;
    int32_t fileWriteStatus;
    int32_t fileReadStatus;
    int32_t accountId[kReadIndexCount];
    int32_t score[kReadIndexCount];
    int32_t rank[kReadIndexCount];
    Outcome name[kReadIndexCount];
    Outcome steamId[kReadIndexCount];
    Outcome player;
    Outcome playerSteamId;
    Outcome initError;
    // the leaderboard extras
    int32_t totalEntries;
    Outcome boardName;
    int32_t detailCount[kReadIndexCount];
    int32_t detail[kReadIndexCount][kDetailReadIndexCount];
};

Readings modelReadings(const PluginModel& plugin);
// Problems with a record (see observe) are added to `problem`.
Readings pluginReadings(std::string* problem);
// "" when equal, else one line per difference.
std::string compareReadings(const Readings& expected, const Readings& actual);
// "" when equal, else a line naming what differs.
std::string compareOutcomes(const Outcome& expected, const Outcome& actual);

} // namespace model
