// How both find slots (find, find-or-create) meet their faults: the call handle they answer and
// the 1104 answer they queue. The board is looked up, or made, only when an answer that names a
// board is due, so a refused or unanswered find-or-create creates nothing; logged off, the
// answer is an I/O failure that finds and makes nothing.
#pragma once

#include <string.h>

#include "rehearsal/standin/world/answers.h"
#include "rehearsal/standin/world/world.h"
#include "tavrix/steam/steam_api.h"

template <typename Lookup> SteamAPICall_t simFindCall(const char* name, Lookup lookup) {
    const int fault = simFault(STEAMSIM_FIND);
    if (name == nullptr || fault == STEAMSIM_FAULT_CALL_ZERO)
        return 0;
    const SteamAPICall_t call = simIssueCall();
    if (fault == STEAMSIM_FAULT_NO_ANSWER)
        return call;
    const bool offline = simLoggedOff();
    const SimBoard* board = fault == STEAMSIM_FAULT_NOT_FOUND || offline ? nullptr : lookup(name);
    LeaderboardFindResult_t answer;
    memset(&answer, 0, sizeof(answer));
    answer.leaderboard = board != nullptr ? board->handle : 0;
    answer.leaderboardFound = board != nullptr ? 1 : 0;
    simQueueCallResult(call, call, LeaderboardFindResult_t::k_iCallback, &answer, sizeof(answer),
                       fault == STEAMSIM_FAULT_IO_FAILURE || offline, false,
                       simDelay(STEAMSIM_FIND));
    return call;
}
