// The world's stats and achievements for the player, and the number of players in the game, as
// the steamsim_* functions configure them and the user-stats interface reads and changes them.
//
// Fixed tables and a fixed text arena, cleared by steamsim_reset; nothing here allocates. A stat
// has one kind, int or float, for good; defining it again replaces its kind and value.
#pragma once

#include <stdint.h>

enum {
    kSimMaxStats = 64,
    kSimMaxAchievementDefinitions = 128,
    kSimStatTextBytes = 64 * 1024, // stat names and achievement texts, each with its NUL
};

struct SimStat {
    const char* name;
    bool isFloat;
    int32_t intValue;
    float floatValue;
};

struct SimAchievement {
    const char* apiName;
    const char* displayName;
    const char* description;
    bool hidden;
    bool unlocked;
    float percent; // share of players who unlocked it, 0 to 100
};

// Null when the name is null or not defined.
SimStat* simFindStat(const char* name);
SimAchievement* simFindAchievement(const char* apiName);
// Null for an index outside 0 .. count - 1.
const SimAchievement* simAchievementAt(int index);
int simAchievementCount();
int32_t simPlayerCount();

// Back to no stats, no achievements and 0 players; called by steamsim_reset.
void simResetWorldStats();
