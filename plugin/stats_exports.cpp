#include "plugin/exports.h"
#include "plugin/services.h"
#include "stats/achievements.h"

EngineNumber requestStats() {
    if (g_achievements != nullptr)
        g_achievements->requestStats();
    return kEngineFalse;
}

EngineNumber statsReceived() {
    return engineFromBool(g_achievements != nullptr && g_achievements->statsReceived());
}

EngineNumber unlockAchievement(EngineString* achievement) {
    const char* name = engineStringText(achievement);
    if (g_achievements == nullptr || name == nullptr)
        return kEngineFalse;
    return engineFromBool(g_achievements->unlock(name));
}

TAVRIX_CHECK_EXPORT_TYPES()
