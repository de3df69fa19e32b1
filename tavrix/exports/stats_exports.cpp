// The player's stats and achievements: the Achivements service's exports.
#include "tavrix/exports/exports.h"
#include "tavrix/exports/services.h"
#include "tavrix/stats/achievements.h"

EngineNumber requestStats() {
    if (g_achievements != nullptr)
        g_achievements->requestStats();
    return kNoResult;
}

EngineNumber statsReceived() {
    if (g_achievements == nullptr)
        return noService::statsReceived;
    return engineFromBool(g_achievements->statsReceived());
}

EngineNumber getStatsStatus() {
    if (g_achievements == nullptr)
        return noService::getStatsStatus;
    return engineFromInt(g_achievements->statsStatus());
}

EngineNumber unlockAchievement(EngineString* achievement) {
    const char* name = engineStringText(achievement);
    if (g_achievements == nullptr)
        return noService::unlockAchievement;
    if (name == nullptr)
        return refused::unlockAchievement;
    return engineFromBool(g_achievements->unlock(name));
}

// ---- Steam's local copy of the player's stats and achievements ----

EngineNumber getStatInt(EngineString* stat) {
    const char* name = engineStringText(stat);
    if (g_achievements == nullptr)
        return noService::getStatInt;
    if (name == nullptr)
        return refused::getStatInt;
    int32_t value = 0;
    return g_achievements->statInt(name, value) ? engineFromInt(value) : kEngineFalse;
}

EngineNumber getStatFloat(EngineString* stat) {
    const char* name = engineStringText(stat);
    if (g_achievements == nullptr)
        return noService::getStatFloat;
    if (name == nullptr)
        return refused::getStatFloat;
    float value = 0.0f;
    return g_achievements->statFloat(name, value) ? engineFromFloat(value) : kEngineFalse;
}

EngineNumber setStatInt(EngineString* stat, EngineNumber value) {
    const char* name = engineStringText(stat);
    if (g_achievements == nullptr)
        return noService::setStatInt;
    if (name == nullptr)
        return refused::setStatInt;
    return engineFromBool(g_achievements->setStatInt(name, engineToInt(value)));
}

EngineNumber setStatFloat(EngineString* stat, EngineNumber value) {
    const char* name = engineStringText(stat);
    if (g_achievements == nullptr)
        return noService::setStatFloat;
    if (name == nullptr)
        return refused::setStatFloat;
    return engineFromBool(g_achievements->setStatFloat(name, engineToFloat(value)));
}

EngineNumber storeStats() {
    if (g_achievements == nullptr)
        return noService::storeStats;
    return engineFromBool(g_achievements->storeStats());
}

EngineNumber getStoreStatus() {
    if (g_achievements == nullptr)
        return noService::getStoreStatus;
    return engineFromInt(g_achievements->storeStatus());
}

EngineNumber getAchievement(EngineString* achievement) {
    const char* name = engineStringText(achievement);
    if (g_achievements == nullptr)
        return noService::getAchievement;
    if (name == nullptr)
        return refused::getAchievement;
    return engineFromInt(g_achievements->achievementState(name));
}

EngineNumber clearAchievement(EngineString* achievement) {
    const char* name = engineStringText(achievement);
    if (g_achievements == nullptr)
        return noService::clearAchievement;
    if (name == nullptr)
        return refused::clearAchievement;
    return engineFromBool(g_achievements->clear(name));
}

EngineNumber indicateAchievementProgress(EngineString* achievement, EngineNumber current,
                                         EngineNumber max) {
    const char* name = engineStringText(achievement);
    if (g_achievements == nullptr)
        return noService::indicateAchievementProgress;
    if (name == nullptr)
        return refused::indicateAchievementProgress;
    return engineFromBool(
        g_achievements->indicateProgress(name, engineToInt(current), engineToInt(max)));
}

EngineNumber getAchievementCount() {
    if (g_achievements == nullptr)
        return noService::getAchievementCount;
    return engineFromInt(g_achievements->achievementCount());
}

EngineNumber getAchievementID(EngineNumber index, EngineString* id) {
    if (g_achievements == nullptr)
        return noService::getAchievementID;
    if (engineStringText(id) == nullptr)
        return refused::getAchievementID;
    const char* name = g_achievements->achievementId(engineToInt(index));
    if (name == nullptr)
        return kEngineError;
    engineStringWrite(id, name);
    return kEngineTrue;
}

namespace {

// A display attribute into `text`: 1, or 0 and "" when the achievement is unknown.
EngineNumber achievementText(EngineString* achievement, EngineString* text, const char* key,
                             const char* what) {
    const char* name = engineStringText(achievement);
    if (name == nullptr || engineStringText(text) == nullptr)
        return kEngineFalse;
    const char* found = g_achievements->achievementText(name, key, what);
    engineStringWrite(text, found != nullptr ? found : "");
    return engineFromBool(found != nullptr);
}

} // namespace

EngineNumber getAchievementDisplayName(EngineString* achievement, EngineString* text) {
    if (g_achievements == nullptr)
        return noService::getAchievementDisplayName;
    static_assert(refused::getAchievementDisplayName == kEngineFalse, "refused as unknown");
    return achievementText(achievement, text, "name", "getAchievementDisplayName");
}

EngineNumber getAchievementDescription(EngineString* achievement, EngineString* text) {
    if (g_achievements == nullptr)
        return noService::getAchievementDescription;
    static_assert(refused::getAchievementDescription == kEngineFalse, "refused as unknown");
    return achievementText(achievement, text, "desc", "getAchievementDescription");
}

EngineNumber isAchievementHidden(EngineString* achievement) {
    const char* name = engineStringText(achievement);
    if (g_achievements == nullptr)
        return noService::isAchievementHidden;
    if (name == nullptr)
        return refused::isAchievementHidden;
    return engineFromInt(g_achievements->achievementHidden(name));
}

// ---- global figures ----

EngineNumber requestGlobalAchievementPercentages() {
    if (g_achievements == nullptr)
        return noService::requestGlobalAchievementPercentages;
    return engineFromBool(g_achievements->globalFigures().requestPercentages());
}

EngineNumber getGlobalAchievementsStatus() {
    if (g_achievements == nullptr)
        return noService::getGlobalAchievementsStatus;
    return engineFromInt(g_achievements->globalFigures().percentagesStatus());
}

EngineNumber getAchievementPercent(EngineString* achievement) {
    const char* name = engineStringText(achievement);
    if (g_achievements == nullptr)
        return noService::getAchievementPercent;
    if (name == nullptr)
        return refused::getAchievementPercent;
    float share = 0.0f;
    return g_achievements->globalFigures().percent(name, share) ? engineFromFloat(share)
                                                                : kEngineError;
}

EngineNumber requestNumberOfPlayers() {
    if (g_achievements == nullptr)
        return noService::requestNumberOfPlayers;
    return engineFromBool(g_achievements->globalFigures().requestPlayers());
}

EngineNumber getNumberOfPlayersStatus() {
    if (g_achievements == nullptr)
        return noService::getNumberOfPlayersStatus;
    return engineFromInt(g_achievements->globalFigures().playersStatus());
}

EngineNumber getNumberOfPlayers() {
    if (g_achievements == nullptr)
        return noService::getNumberOfPlayers;
    return engineFromInt(g_achievements->globalFigures().players());
}

TAVRIX_CHECK_EXPORT_TYPES()
