#include "stats/achievements.h"

#include <string.h>

#include "host/debug_output.h"
#include "host/decimal_text.h"
#include "steam/steam_context.h"

namespace {

// Writes "<what> - failed, <result>\n", at most 127 characters and the NUL.
void writeFailure(const char* what, int32_t result) {
    char line[128];
    char digits[24];
    const char* number = decimalText(static_cast<int64_t>(result), digits + sizeof(digits) - 1);
    // The cut at 64 keeps the line inside its buffer: 64 bytes of `what`, 11 of separator, at most
    // 11 for a number such as -2147483648, then the line feed and the NUL make 88 of 128.
    const size_t whatLength = strnlen(what, 64);
    char* p = line;
    memcpy(p, what, whatLength);
    p += whatLength;
    memcpy(p, " - failed, ", 11);
    p += 11;
    const size_t numberLength = strlen(number);
    memcpy(p, number, numberLength);
    p += numberLength;
    p[0] = '\n';
    p[1] = '\0';
    writeDebugLine(line);
}

} // namespace

Achivements::Achivements()
    : appId(0), statsReady(false), statsReceivedCallback(this, &Achivements::handleStatsReceived),
      statsStoredCallback(this, &Achivements::handleStatsStored),
      achievementStoredCallback(this, &Achivements::handleAchievementStored),
      statsRequestStatus(kRequestPending) {
    if (ISteamUtils* utils = steamContext().utils)
        appId = static_cast<int32_t>(utils->GetAppID());
    requestStats();
}

void Achivements::requestStats() {
    statsReady = false;
    // Failure is assumed first, so the early return for missing interfaces or a user who is not
    // logged on reports -1 rather than the status of an earlier request.
    statsRequestStatus = kRequestFailed;
    const SteamContext& steam = steamContext();
    if (steam.userStats == nullptr || steam.user == nullptr || !steam.user->BLoggedOn())
        return;
    statsRequestStatus = kRequestPending;
    steam.userStats->RequestCurrentStats();
}

bool Achivements::unlock(const char* achievement) {
    if (!statsReady)
        return false;
    ISteamUserStats* stats = steamContext().userStats;
    if (stats == nullptr)
        return false;
    stats->SetAchievement(achievement);
    return stats->StoreStats();
}

// The app ID is held signed; it is widened with its sign, as Steam's game ID is compared.
bool Achivements::isOwnGame(uint64_t gameId) const {
    return static_cast<uint64_t>(static_cast<int64_t>(appId)) == gameId;
}

void Achivements::handleStatsReceived(UserStatsReceived_t* payload) {
    // Steam's stats callbacks name the game they concern, and an answer for another game must not
    // open the gate or change the status.
    if (!isOwnGame(payload->gameID))
        return;
    if (payload->result == k_EResultOK) {
        statsReady = true;
        statsRequestStatus = kRequestSucceeded;
        return;
    }
    // Only the status changes. statsReady is normally still false here, since requestStats cleared
    // it when the request was made.
    statsRequestStatus = kRequestFailed;
    writeFailure("RequestStats", payload->result);
}

void Achivements::handleStatsStored(UserStatsStored_t* payload) {
    if (!isOwnGame(payload->gameID) || payload->result == k_EResultOK)
        return;
    writeFailure("StatsStored", payload->result);
}

// Registered but without effect; the outcome of a store is taken from handleStatsStored alone.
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
