#include "tavrix/stats/achievements.h"

#include <string.h>

#include "tavrix/stats/failure_line.h"
#include "tavrix/steam/steam_context.h"

Achivements::Achivements()
    : appId(0), statsReady(false), statsReceivedCallback(this, &Achivements::handleStatsReceived),
      statsStoredCallback(this, &Achivements::handleStatsStored),
      achievementStoredCallback(this, &Achivements::handleAchievementStored),
      statsRequestStatus(kRequestPending), storeRequestStatus(kRequestPending), storeMade(false) {
    if (ISteamUtils* utils = steamContext().utils)
        appId = static_cast<int32_t>(utils->GetAppID());
    requestStats();
}

void Achivements::requestStats() {
    statsReady = false;
    statsRequestStatus = kRequestFailed;
    const SteamContext& steam = steamContext();
    if (steam.userStats == nullptr || steam.user == nullptr || !steam.user->BLoggedOn())
        return;
    // A request Steam refuses at once will never be answered.
    statsRequestStatus = steam.userStats->RequestCurrentStats() ? kRequestPending : kRequestFailed;
}

void Achivements::failRequestsInFlight() {
    if (statsRequestStatus == kRequestPending)
        statsRequestStatus = kRequestFailed;
    if (storeRequestStatus == kRequestPending && storeMade)
        storeRequestStatus = kRequestFailed;
    figures.failRequestsInFlight();
}

bool Achivements::unlock(const char* achievement) {
    storeRequestStatus = kRequestFailed;
    ISteamUserStats* stats = localCopy();
    if (stats == nullptr)
        return false;
    // Steam refuses a name its schema does not hold; storing then would report a success.
    if (!stats->SetAchievement(achievement)) {
        writeNamedFailure("unlockAchievement", achievement);
        return false;
    }
    return store(stats);
}

bool Achivements::store(ISteamUserStats* stats) {
    storeMade = true;
    const bool sent = stats->StoreStats();
    storeRequestStatus = sent ? kRequestPending : kRequestFailed;
    return sent;
}

bool Achivements::setStatInt(const char* name, int32_t value) {
    ISteamUserStats* stats = localCopy();
    if (stats == nullptr || !stats->SetStatInt32(name, value)) {
        writeNamedFailure("setStatInt", name);
        return false;
    }
    return true;
}

bool Achivements::setStatFloat(const char* name, float value) {
    ISteamUserStats* stats = localCopy();
    if (stats == nullptr || !stats->SetStatFloat(name, value)) {
        writeNamedFailure("setStatFloat", name);
        return false;
    }
    return true;
}

bool Achivements::storeStats() {
    storeRequestStatus = kRequestFailed;
    ISteamUserStats* stats = localCopy();
    return stats != nullptr && store(stats);
}

bool Achivements::clear(const char* name) {
    storeRequestStatus = kRequestFailed;
    ISteamUserStats* stats = localCopy();
    if (stats == nullptr || !stats->ClearAchievement(name)) {
        writeNamedFailure("clearAchievement", name);
        return false;
    }
    return store(stats);
}

bool Achivements::indicateProgress(const char* name, int32_t current, int32_t max) {
    ISteamUserStats* stats = localCopy();
    if (stats == nullptr || current < 0 || max < 0 ||
        !stats->IndicateAchievementProgress(name, static_cast<uint32_t>(current),
                                            static_cast<uint32_t>(max))) {
        writeNamedFailure("indicateAchievementProgress", name);
        return false;
    }
    return true;
}

// Steam's count is unsigned; a count past INT32_MAX cannot be indexed by a script anyway.
int32_t Achivements::achievementCount() const {
    ISteamUserStats* stats = localCopy();
    if (stats == nullptr)
        return 0;
    const uint32_t count = stats->GetNumAchievements();
    return count <= INT32_MAX ? static_cast<int32_t>(count) : INT32_MAX;
}

const char* Achivements::achievementId(int32_t index) const {
    if (index < 0 || index >= achievementCount())
        return nullptr;
    const char* name = localCopy()->GetAchievementName(static_cast<uint32_t>(index));
    return name != nullptr && name[0] != '\0' ? name : nullptr;
}

// Steam answers "" for a name it does not know; asking for the achievement tells an unknown
// name from a known one whose text is empty.
const char* Achivements::achievementText(const char* name, const char* key,
                                         const char* what) const {
    ISteamUserStats* stats = localCopy();
    bool achieved = false;
    const char* text = nullptr;
    if (stats != nullptr && stats->GetAchievement(name, &achieved))
        text = stats->GetAchievementDisplayAttribute(name, key);
    if (text == nullptr)
        writeNamedFailure(what, name);
    return text;
}

int Achivements::achievementHidden(const char* name) const {
    ISteamUserStats* stats = localCopy();
    const char* hidden =
        stats != nullptr ? stats->GetAchievementDisplayAttribute(name, "hidden") : nullptr;
    if (hidden != nullptr && strcmp(hidden, "1") == 0)
        return 1;
    if (hidden != nullptr && strcmp(hidden, "0") == 0)
        return 0;
    writeNamedFailure("isAchievementHidden", name);
    return -1;
}

// The app ID is held signed; it is widened with its sign, as Steam's game ID is compared.
bool Achivements::isOwnGame(uint64_t gameId) const {
    return static_cast<uint64_t>(static_cast<int64_t>(appId)) == gameId;
}

void Achivements::handleStatsReceived(UserStatsReceived_t* payload) {
    if (!isOwnGame(payload->gameID))
        return;
    if (payload->result == k_EResultOK) {
        statsReady = true;
        statsRequestStatus = kRequestSucceeded;
        return;
    }
    statsRequestStatus = kRequestFailed;
    writeResultFailure("RequestStats", payload->result);
}

void Achivements::handleStatsStored(UserStatsStored_t* payload) {
    if (!isOwnGame(payload->gameID))
        return;
    if (payload->result == k_EResultOK) {
        storeRequestStatus = kRequestSucceeded;
        return;
    }
    storeRequestStatus = kRequestFailed;
    writeResultFailure("StatsStored", payload->result);
}

void Achivements::handleAchievementStored(UserAchievementStored_t*) {}

const CCallbackBase* Achivements::binding(int index) const {
    switch (index) {
    case 0:
        return statsReceivedCallback.base();
    case 1:
        return statsStoredCallback.base();
    case 2:
        return achievementStoredCallback.base();
    default:
        return nullptr;
    }
}
