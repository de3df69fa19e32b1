// The player's stats and achievements: the Achivements service's exports.
#include "tavrix/exports/exports.h"
#include "tavrix/exports/guard.h"
#include "tavrix/stats/achievements.h"

// Only starts the request, so there is no result. The outcome is read later through statsReceived
// or getStatsStatus. A repeated initSteam calls the same service method.
EngineNumber requestStats() {
    return withService<row::requestStats>([](Achivements& stats) {
        stats.requestStats();
        return kNoResult;
    });
}

EngineNumber statsReceived() {
    return withService<row::statsReceived>(
        [](Achivements& stats) { return engineFromBool(stats.statsReceived()); });
}

// Tells more than the yes or no of statsReceived: a request cut off by shutdownSteam reads as
// failed here, so a polling script can stop waiting.
EngineNumber getStatsStatus() {
    return withService<row::getStatsStatus>(
        [](Achivements& stats) { return engineFromInt(stats.statsStatus()); });
}

EngineNumber unlockAchievement(EngineString* achievement) {
    return withService<row::unlockAchievement>(
        achievement,
        [](Achivements& stats, const char* name) { return engineFromBool(stats.unlock(name)); });
}

// ---- Steam's local copy of the player's stats and achievements ----

EngineNumber getStatInt(EngineString* stat) {
    // The number returned is the stat itself, and a failed read gives 0. A stat that holds 0
    // therefore looks the same as one that could not be read; a script that must tell them apart
    // checks getStatsStatus first.
    return withService<row::getStatInt>(stat, [](Achivements& stats, const char* name) {
        int32_t value = 0;
        return stats.statInt(name, value) ? engineFromInt(value) : kEngineFalse;
    });
}

EngineNumber getStatFloat(EngineString* stat) {
    // Steam keeps integer and float stats apart, so the getter has to match the type the stat was
    // defined with. Failure gives 0 here too.
    return withService<row::getStatFloat>(stat, [](Achivements& stats, const char* name) {
        float value = 0.0f;
        return stats.statFloat(name, value) ? engineFromFloat(value) : kEngineFalse;
    });
}

// Changes Steam's local copy only; storeStats is what sends the changes on. The engine's number is
// made an integer first, so a stat with a fraction belongs in setStatFloat.
EngineNumber setStatInt(EngineString* stat, EngineNumber value) {
    return withService<row::setStatInt>(stat, [value](Achivements& stats, const char* name) {
        return engineFromBool(stats.setStatInt(name, engineToInt(value)));
    });
}

EngineNumber setStatFloat(EngineString* stat, EngineNumber value) {
    return withService<row::setStatFloat>(stat, [value](Achivements& stats, const char* name) {
        return engineFromBool(stats.setStatFloat(name, engineToFloat(value)));
    });
}

// A result of 1 means that the store was started, not that it is finished. getStoreStatus gives
// the outcome once Steam has answered and runSteamCallbacks has delivered it.
EngineNumber storeStats() {
    return withService<row::storeStats>(
        [](Achivements& stats) { return engineFromBool(stats.storeStats()); });
}

EngineNumber getStoreStatus() {
    return withService<row::getStoreStatus>(
        [](Achivements& stats) { return engineFromInt(stats.storeStatus()); });
}

// The state goes through engineFromInt, not engineFromBool, so a value other than 0 and 1 reaches
// the script unchanged. isAchievementHidden does the same.
EngineNumber getAchievement(EngineString* achievement) {
    return withService<row::getAchievement>(achievement, [](Achivements& stats, const char* name) {
        return engineFromInt(stats.achievementState(name));
    });
}

EngineNumber clearAchievement(EngineString* achievement) {
    return withService<row::clearAchievement>(
        achievement,
        [](Achivements& stats, const char* name) { return engineFromBool(stats.clear(name)); });
}

EngineNumber indicateAchievementProgress(EngineString* achievement, EngineNumber current,
                                         EngineNumber max) {
    // The lambda gets only the achievement's name from withService; both numbers are captured and
    // made integers here, current before max.
    return withService<row::indicateAchievementProgress>(
        achievement, [current, max](Achivements& stats, const char* name) {
            return engineFromBool(
                stats.indicateProgress(name, engineToInt(current), engineToInt(max)));
        });
}

EngineNumber getAchievementCount() {
    return withService<row::getAchievementCount>(
        [](Achivements& stats) { return engineFromInt(stats.achievementCount()); });
}

// Used with getAchievementCount to walk the achievements. The ID written to the record is the name
// that the other achievement exports take.
EngineNumber getAchievementID(EngineNumber index, EngineString* id) {
    return withService<row::getAchievementID>(
        id, [index, id](Achivements& stats, const char*) -> EngineNumber {
            const char* name = stats.achievementId(engineToInt(index));
            // The record is left untouched when the index names no achievement, so a script must
            // test the result before it uses the text.
            if (name == nullptr)
                return kEngineError;
            engineStringWrite(id, name);
            return kEngineTrue;
        });
}

namespace {

// A display attribute of a known achievement into `text`: 1, or 0 and "" when it is unknown.
EngineNumber writeAchievementText(Achivements& stats, const char* name, EngineString* text,
                                  const char* key, const char* what) {
    // key picks the attribute in Steam's own terms, "name" or "desc", while what carries the
    // calling export's name.
    const char* found = stats.achievementText(name, key, what);
    engineStringWrite(text, found != nullptr ? found : "");
    return engineFromBool(found != nullptr);
}

} // namespace

// The first record is read and the second is written; the lambda captures only the one it writes.
EngineNumber getAchievementDisplayName(EngineString* achievement, EngineString* text) {
    return withService<row::getAchievementDisplayName>(
        achievement, text, [text](Achivements& stats, const char* name) {
            return writeAchievementText(stats, name, text, "name", "getAchievementDisplayName");
        });
}

EngineNumber getAchievementDescription(EngineString* achievement, EngineString* text) {
    return withService<row::getAchievementDescription>(
        achievement, text, [text](Achivements& stats, const char* name) {
            return writeAchievementText(stats, name, text, "desc", "getAchievementDescription");
        });
}

EngineNumber isAchievementHidden(EngineString* achievement) {
    return withService<row::isAchievementHidden>(
        achievement, [](Achivements& stats, const char* name) {
            return engineFromInt(stats.achievementHidden(name));
        });
}

// ---- global figures ----

EngineNumber requestGlobalAchievementPercentages() {
    // Global figures are a separate object within the service, with their own requests and
    // statuses. The order is request, poll getGlobalAchievementsStatus, then read
    // getAchievementPercent.
    return withService<row::requestGlobalAchievementPercentages>([](Achivements& stats) {
        return engineFromBool(stats.globalFigures().requestPercentages());
    });
}

EngineNumber getGlobalAchievementsStatus() {
    return withService<row::getGlobalAchievementsStatus>([](Achivements& stats) {
        return engineFromInt(stats.globalFigures().percentagesStatus());
    });
}

EngineNumber getAchievementPercent(EngineString* achievement) {
    return withService<row::getAchievementPercent>(achievement, [](Achivements& stats,
                                                                   const char* name) {
        float share = 0.0f;
        // Failure is kEngineError here, not the kEngineFalse of the stat getters, because 0
        // percent is a real answer for an achievement nobody has unlocked.
        return stats.globalFigures().percent(name, share) ? engineFromFloat(share) : kEngineError;
    });
}

// The player count follows the same three steps: this starts the request, getNumberOfPlayersStatus
// tells when it is settled, and getNumberOfPlayers reads the figure.
EngineNumber requestNumberOfPlayers() {
    return withService<row::requestNumberOfPlayers>(
        [](Achivements& stats) { return engineFromBool(stats.globalFigures().requestPlayers()); });
}

EngineNumber getNumberOfPlayersStatus() {
    return withService<row::getNumberOfPlayersStatus>(
        [](Achivements& stats) { return engineFromInt(stats.globalFigures().playersStatus()); });
}

EngineNumber getNumberOfPlayers() {
    return withService<row::getNumberOfPlayers>(
        [](Achivements& stats) { return engineFromInt(stats.globalFigures().players()); });
}

TAVRIX_CHECK_EXPORT_TYPES()
