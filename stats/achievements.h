// Achivements: whether this application's current stats have arrived, and achievement unlocks.
//
// Construction registers three client callbacks (stats received, stats stored, achievement
// stored), reads the app ID and sends the first stats request. The callbacks stay registered
// for the life of the process. Unlocking is refused until this app's stats arrived with success.
// Failures are written to the debug output as single lines. The stats status tells a script
// apart a request under way (0), answered with success (1), and failed or never sent (-1).
#pragma once

#include "steam/request_status.h"
#include "steam/steam_callback.h"

class Achivements {
  public:
    Achivements();

    void requestStats();
    bool statsReceived() const { return statsReady; }
    // True when Steam accepted the store request; false before stats arrived or without Steam.
    bool unlock(const char* achievement);

    void handleStatsReceived(UserStatsReceived_t* payload);
    void handleStatsStored(UserStatsStored_t* payload);
    void handleAchievementStored(UserAchievementStored_t* payload);

    RequestStatus statsStatus() const { return statsRequestStatus; }
    int32_t applicationId() const { return appId; }
    const CCallbackBase* binding(int index) const;

  private:
    bool isOwnGame(uint64_t gameId) const;

    int32_t appId;
    bool statsReady;
    CCallback<Achivements, UserStatsReceived_t, false> statsReceivedCallback;
    CCallback<Achivements, UserStatsStored_t, false> statsStoredCallback;
    CCallback<Achivements, UserAchievementStored_t, false> achievementStoredCallback;
    RequestStatus statsRequestStatus;
};
