// Achivements: whether this application's current stats have arrived, and achievement unlocks.
//
// Construction registers three client callbacks (stats received, stats stored, achievement
// stored), reads the app ID and sends the first stats request. The callbacks stay registered
// for the life of the process. Unlocking is refused until this app's stats arrived with success.
// Failures are written to the debug output as single lines. The stats status tells a script
// apart a request under way (0), answered with success (1), and failed or never sent (-1).
//
// Reads and writes of named stats and achievements act on Steam's local copy and work only once
// this app's stats arrived; before that, or for a name Steam refuses, they fail and write the
// line "<export> failed: <name>". Every store (storeStats, unlock, clear) sets the store status:
// 0 when Steam took the request, -1 when it was refused or could not be sent; the newest store
// answer for this app then sets it to 1 or -1. Unlocking a name Steam refuses writes
// "unlockAchievement failed: <name>" and stores nothing. The global figures live beside, in
// GlobalFigures.
//
// A stats request Steam refuses at once reads -1 straight away. At a shutdown Steam drops every
// request still under way: failRequestsInFlight, called just before it, turns each such status
// (stats, store, and the global figures') to -1, since no answer will ever come.
//
// The readers a game calls every frame (a stat, an achievement's state) are inline: each pays
// for one call across the boundary and Steam's own, no more.
#pragma once

#include "tavrix/service/request_status.h"
#include "tavrix/stats/failure_line.h"
#include "tavrix/stats/global_figures.h"
#include "tavrix/steam/steam_callback.h"
#include "tavrix/steam/steam_context.h"

class Achivements {
  public:
    Achivements();

    void requestStats();
    // Every status of a request still under way becomes -1; the others keep their value.
    void failRequestsInFlight();
    bool statsReceived() const { return statsReady; }
    // True when Steam accepted the store request; false before stats arrived or without Steam.
    bool unlock(const char* achievement);

    void handleStatsReceived(UserStatsReceived_t* payload);
    void handleStatsStored(UserStatsStored_t* payload);
    void handleAchievementStored(UserAchievementStored_t* payload);

    // Steam's local copy of the player's stats and achievements.
    bool statInt(const char* name, int32_t& value) const {
        ISteamUserStats* stats = localCopy();
        int32_t read = 0;
        if (stats == nullptr || !stats->GetStatInt32(name, &read)) {
            writeNamedFailure("getStatInt", name);
            return false;
        }
        value = read;
        return true;
    }
    bool statFloat(const char* name, float& value) const {
        ISteamUserStats* stats = localCopy();
        float read = 0.0f;
        if (stats == nullptr || !stats->GetStatFloat(name, &read)) {
            writeNamedFailure("getStatFloat", name);
            return false;
        }
        value = read;
        return true;
    }
    bool setStatInt(const char* name, int32_t value);
    bool setStatFloat(const char* name, float value);
    bool storeStats();
    RequestStatus storeStatus() const { return storeRequestStatus; }
    // 1 unlocked, 0 locked, -1 unknown or stats not there.
    int achievementState(const char* name) const {
        ISteamUserStats* stats = localCopy();
        bool achieved = false;
        if (stats == nullptr || !stats->GetAchievement(name, &achieved)) {
            writeNamedFailure("getAchievement", name);
            return -1;
        }
        return achieved ? 1 : 0;
    }
    // Locks the achievement and stores; true when Steam took both.
    bool clear(const char* name);
    // Negative progress is refused before Steam is asked.
    bool indicateProgress(const char* name, int32_t current, int32_t max);
    // 0 before stats arrived.
    int32_t achievementCount() const;
    // The API name of achievement `index`, or null for an index outside 0 .. count - 1.
    const char* achievementId(int32_t index) const;
    // The "name" or "desc" text of a known achievement, or null (with the failure line of
    // `what`) when it is unknown or stats are not there.
    const char* achievementText(const char* name, const char* key, const char* what) const;
    // 1 hidden, 0 not, -1 unknown or stats not there.
    int achievementHidden(const char* name) const;

    GlobalFigures& globalFigures() { return figures; }

    RequestStatus statsStatus() const { return statsRequestStatus; }
    int32_t applicationId() const { return appId; }
    const CCallbackBase* binding(int index) const;

  private:
    bool isOwnGame(uint64_t gameId) const;
    // Steam's user-stats interface once this app's stats arrived; else null.
    ISteamUserStats* localCopy() const { return statsReady ? steamContext().userStats : nullptr; }
    bool store(ISteamUserStats* stats);

    int32_t appId;
    bool statsReady;
    CCallback<Achivements, UserStatsReceived_t, false> statsReceivedCallback;
    CCallback<Achivements, UserStatsStored_t, false> statsStoredCallback;
    CCallback<Achivements, UserAchievementStored_t, false> achievementStoredCallback;
    RequestStatus statsRequestStatus;
    RequestStatus storeRequestStatus;
    bool storeMade; // a store was sent: a store status of 0 is then one under way
    GlobalFigures figures;
};
