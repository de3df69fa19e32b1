// The world's stats, achievement definitions and number of players, and the steamsim_* functions
// that configure them.
#include "rehearsal/standin/world/world_stats.h"

#include <string.h>

#include "rehearsal/standin/steamsim.h"
#include "rehearsal/standin/world/text_pool.h"

namespace {

SimStat g_stats[kSimMaxStats];
int g_statCount = 0;
SimAchievement g_definitions[kSimMaxAchievementDefinitions];
int g_definitionCount = 0;
int32_t g_players = 0;
SimTextPool<kSimStatTextBytes> g_statTexts;

// A kept copy of text; "" when text is null or the arena is full.
const char* keep(const char* text) {
    if (text == nullptr)
        return "";
    const char* copy = g_statTexts.copy(text);
    return copy != nullptr ? copy : "";
}

// The stat of that name, made when it is new; null when the table is full or the name null.
SimStat* defineStat(const char* name) {
    if (name == nullptr)
        return nullptr;
    if (SimStat* existing = simFindStat(name))
        return existing;
    if (g_statCount == kSimMaxStats)
        return nullptr;
    SimStat& stat = g_stats[g_statCount++];
    stat = SimStat{keep(name), false, 0, 0.0f};
    return &stat;
}

} // namespace

SimStat* simFindStat(const char* name) {
    if (name == nullptr)
        return nullptr;
    for (int i = 0; i < g_statCount; ++i)
        if (strcmp(g_stats[i].name, name) == 0)
            return &g_stats[i];
    return nullptr;
}

SimAchievement* simFindAchievement(const char* apiName) {
    if (apiName == nullptr)
        return nullptr;
    for (int i = 0; i < g_definitionCount; ++i)
        if (strcmp(g_definitions[i].apiName, apiName) == 0)
            return &g_definitions[i];
    return nullptr;
}

const SimAchievement* simAchievementAt(int index) {
    return index >= 0 && index < g_definitionCount ? &g_definitions[index] : nullptr;
}

int simAchievementCount() {
    return g_definitionCount;
}

int32_t simPlayerCount() {
    return g_players;
}

void simResetWorldStats() {
    g_statCount = 0;
    g_definitionCount = 0;
    g_players = 0;
    g_statTexts.clear();
}

// ---- control API ----

void STEAMSIM_API steamsim_set_stat_int(const char* name, int32_t value) {
    if (SimStat* stat = defineStat(name)) {
        stat->isFloat = false;
        stat->intValue = value;
        stat->floatValue = 0.0f;
    }
}

void STEAMSIM_API steamsim_set_stat_float(const char* name, float value) {
    if (SimStat* stat = defineStat(name)) {
        stat->isFloat = true;
        stat->intValue = 0;
        stat->floatValue = value;
    }
}

int STEAMSIM_API steamsim_stat_int(const char* name, int32_t* value) {
    const SimStat* stat = simFindStat(name);
    if (stat == nullptr || stat->isFloat || value == nullptr)
        return 0;
    *value = stat->intValue;
    return 1;
}

int STEAMSIM_API steamsim_stat_float(const char* name, float* value) {
    const SimStat* stat = simFindStat(name);
    if (stat == nullptr || !stat->isFloat || value == nullptr)
        return 0;
    *value = stat->floatValue;
    return 1;
}

void STEAMSIM_API steamsim_add_achievement(const char* apiName, const char* displayName,
                                           const char* description, int hidden, int unlocked,
                                           float percent) {
    if (apiName == nullptr)
        return;
    SimAchievement* a = simFindAchievement(apiName);
    if (a == nullptr) {
        if (g_definitionCount == kSimMaxAchievementDefinitions)
            return;
        a = &g_definitions[g_definitionCount++];
        a->apiName = keep(apiName);
    }
    a->displayName = keep(displayName);
    a->description = keep(description);
    a->hidden = hidden != 0;
    a->unlocked = unlocked != 0;
    a->percent = percent;
}

int STEAMSIM_API steamsim_achievement_state(const char* apiName) {
    const SimAchievement* a = simFindAchievement(apiName);
    return a == nullptr ? -1 : a->unlocked ? 1 : 0;
}

void STEAMSIM_API steamsim_set_players(int32_t players) {
    g_players = players;
}
