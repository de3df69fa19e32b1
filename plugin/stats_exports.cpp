// The player's stats and achievements: the Achivements service's exports.
#include "plugin/exports.h"
#include "plugin/services.h"
#include "stats/achievements.h"

// The result is the same with or without the service; getStatsStatus and statsReceived report
// progress.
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
    // The service is checked before the argument, so when both are missing the script gets the
    // no-service value.
    if (g_achievements == nullptr)
        return noService::unlockAchievement;
    if (name == nullptr)
        return refused::unlockAchievement;
    return engineFromBool(g_achievements->unlock(name));
}

TAVRIX_CHECK_EXPORT_TYPES()
