// GlobalFigures: what all players of the game show, beside the player's own stats: how many
// play right now, and the share of players who unlocked each achievement.
//
// Each figure is one asynchronous request whose call result holds only the newest request of
// its kind, with a status a script can read: 0 while none was made or the newest is under way,
// 1 when the newest succeeded, -1 when it failed (I/O failure, unsuccessful answer, call handle
// 0, or no user-stats interface to ask). As for the leaderboard, a request Steam refuses with
// call handle 0 drops the earlier one of its kind; one refused before Steam is asked leaves it
// in flight. The number of players is the newest successful answer's (0 before one); the
// percentages can be read once any percentages answer succeeded, and stay readable after a
// later failure, as Steam keeps them. Construction calls nothing in Steam. The percentage
// reader is inline: it pays for the boundary, the context fetch and Steam's call, no more.
#pragma once

#include "tavrix/service/request_status.h"
#include "tavrix/stats/failure_line.h"
#include "tavrix/steam/steam_callback.h"
#include "tavrix/steam/steam_context.h"

class GlobalFigures {
  public:
    GlobalFigures();

    bool requestPercentages();
    RequestStatus percentagesStatus() const { return percentagesRequestStatus; }
    // The share of players who unlocked the achievement, 0 to 100; false before a percentages
    // answer succeeded, for a name Steam does not know, or without Steam. Writes the failure
    // line of getAchievementPercent.
    bool percent(const char* achievement, float& share) const {
        ISteamUserStats* stats = percentagesReceived ? steamContext().userStats : nullptr;
        float read = 0.0f;
        if (stats == nullptr || !stats->GetAchievementAchievedPercent(achievement, &read)) {
            writeNamedFailure("getAchievementPercent", achievement);
            return false;
        }
        share = read;
        return true;
    }

    bool requestPlayers();
    RequestStatus playersStatus() const { return playersRequestStatus; }
    int32_t players() const { return playerCount; }

    // A status still under way becomes -1 (Steam is about to drop the request).
    void failRequestsInFlight();

    void handlePercentagesReady(GlobalAchievementPercentagesReady_t* payload, bool ioFailure);
    void handleNumberOfPlayers(NumberOfCurrentPlayers_t* payload, bool ioFailure);

    const CCallbackBase* binding(int index) const;

  private:
    CCallResult<GlobalFigures, GlobalAchievementPercentagesReady_t> percentagesCallResult;
    CCallResult<GlobalFigures, NumberOfCurrentPlayers_t> playersCallResult;
    RequestStatus percentagesRequestStatus;
    RequestStatus playersRequestStatus;
    bool percentagesReceived;
    int32_t playerCount;
};
