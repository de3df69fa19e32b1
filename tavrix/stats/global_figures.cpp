/*
 * Sends two independent Steam requests and turns each answer into a status. The answer arrives
 * later, through the call result, at the matching handler. The player count is copied here, while
 * for percentages only a flag is kept and the values stay in Steam. failRequestsInFlight must run
 * while the call results are still active.
 */
#include "tavrix/stats/global_figures.h"

#include "tavrix/stats/failure_line.h"
#include "tavrix/steam/steam_context.h"

GlobalFigures::GlobalFigures()
    : percentagesRequestStatus(kRequestPending), playersRequestStatus(kRequestPending),
      percentagesReceived(false), playerCount(0) {}

bool GlobalFigures::requestPercentages() {
    // Set first so the early return reports failure; an earlier request still in flight can
    // overwrite it when answered.
    percentagesRequestStatus = kRequestFailed;
    ISteamUserStats* stats = steamContext().userStats;
    if (stats == nullptr)
        return false;
    const SteamAPICall_t call = stats->RequestGlobalAchievementPercentages();
    percentagesRequestStatus = armed(call);
    percentagesCallResult.Set(call, this, &GlobalFigures::handlePercentagesReady);
    return call != 0;
}

bool GlobalFigures::requestPlayers() {
    playersRequestStatus = kRequestFailed;
    ISteamUserStats* stats = steamContext().userStats;
    if (stats == nullptr)
        return false;
    const SteamAPICall_t call = stats->GetNumberOfCurrentPlayers();
    playersRequestStatus = armed(call);
    playersCallResult.Set(call, this, &GlobalFigures::handleNumberOfPlayers);
    return call != 0;
}

void GlobalFigures::failRequestsInFlight() {
    // Pending also means never requested; IsActive keeps such a status at 0.
    if (percentagesRequestStatus == kRequestPending && percentagesCallResult.IsActive())
        percentagesRequestStatus = kRequestFailed;
    if (playersRequestStatus == kRequestPending && playersCallResult.IsActive())
        playersRequestStatus = kRequestFailed;
}

void GlobalFigures::handlePercentagesReady(GlobalAchievementPercentagesReady_t* payload,
                                           bool ioFailure) {
    // ioFailure is tested first, so the payload is read only after a completed call.
    if (ioFailure || payload->result != k_EResultOK) {
        percentagesRequestStatus = kRequestFailed;
        return;
    }
    percentagesRequestStatus = kRequestSucceeded;
    percentagesReceived = true;
}

void GlobalFigures::handleNumberOfPlayers(NumberOfCurrentPlayers_t* payload, bool ioFailure) {
    if (ioFailure || payload->success == 0) {
        playersRequestStatus = kRequestFailed;
        return;
    }
    playersRequestStatus = kRequestSucceeded;
    // Reached only on success, so a failed refresh keeps the previous count.
    playerCount = payload->players;
}

// Null past index 1 lets a caller count up from 0 until null.
const CCallbackBase* GlobalFigures::binding(int index) const {
    switch (index) {
    case 0:
        return percentagesCallResult.base();
    case 1:
        return playersCallResult.base();
    default:
        return nullptr;
    }
}
