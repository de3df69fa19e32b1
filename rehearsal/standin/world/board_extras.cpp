// ISteamUserStats, the board extras: find-or-create, a board's name and its entry count.
//
// Guarantees:
// - FindOrCreateLeaderboard meets the faults and delay of finds (STEAMSIM_FIND) as
//   FindLeaderboard does, and its answer is made at request time: an existing board is found
//   whatever sort method and display type were asked for; a missing one is created with them
//   (ascending 1 or descending 2, numeric 1, seconds 2 or milliseconds 3) and found. An empty
//   name or one of 128 bytes or more (no board's name, as in Steam), an unknown sort method or
//   display type,
//   and the not-found and no-answer faults create nothing; a full board table creates nothing
//   either and is reported as a limit of the stand-in. io-failure creates the board and flags
//   the answer.
// - GetLeaderboardName gives the board's name, "" for a handle that is no board; and
//   GetLeaderboardEntryCount its number of entries, 0 for a handle that is no board.
#include <inttypes.h>
#include <string.h>

#include "rehearsal/standin/slots/interfaces.h"
#include "rehearsal/standin/steam_api_face/registry.h"
#include "rehearsal/standin/world/answers.h"
#include "rehearsal/standin/world/find_answer.h"
#include "rehearsal/standin/world/log.h"
#include "rehearsal/standin/world/world.h"
#include "tavrix/steam/steam_api.h"

namespace {

// The board the request finds, created when it is missing and may be; null when none.
SimBoard* findOrCreate(const char* name, int32_t sortMethod, int32_t displayType) {
    if (SimBoard* board = simBoardByName(name))
        return board;
    const bool valid = (sortMethod == 1 || sortMethod == 2) && displayType >= 1 && displayType <= 3;
    SimBoard* board = valid ? simBoardCreate(name, sortMethod, displayType) : nullptr;
    if (board != nullptr)
        board->created = true;
    return board;
}

} // namespace

namespace sim_user_stats011 {

uint64_t SIM_SLOT FindOrCreateLeaderboard(SimSelf, const char* name, int32_t sortMethod,
                                          int32_t displayType) {
    simCount(SIM_FindOrCreateLeaderboard);
    const SteamAPICall_t call = simFindCall(name, [=](const char* boardName) {
        return findOrCreate(boardName, sortMethod, displayType);
    });
    if (name != nullptr)
        simCallLine(SIM_FindOrCreateLeaderboard, true,
                    "FindOrCreateLeaderboard(\"%s\", sort=%d, display=%d) -> call %" PRIu64, name,
                    static_cast<int>(sortMethod), static_cast<int>(displayType), call);
    else
        simCallLine(SIM_FindOrCreateLeaderboard, true,
                    "FindOrCreateLeaderboard(null, sort=%d, display=%d) -> call 0",
                    static_cast<int>(sortMethod), static_cast<int>(displayType));
    simSetLastHandle(SIM_FindOrCreateLeaderboard, call);
    return call;
}

const char* SIM_SLOT GetLeaderboardName(SimSelf, uint64_t board) {
    simCount(SIM_GetLeaderboardName);
    const SimBoard* b = simBoardByHandle(board);
    const char* name = b != nullptr ? b->name : "";
    simCallLine(SIM_GetLeaderboardName, true, "GetLeaderboardName(board=%" PRIu64 ") -> \"%s\"",
                board, name);
    return name;
}

int32_t SIM_SLOT GetLeaderboardEntryCount(SimSelf, uint64_t board) {
    simCount(SIM_GetLeaderboardEntryCount);
    const SimBoard* b = simBoardByHandle(board);
    const int32_t count = b != nullptr ? b->count : 0;
    simCallLine(SIM_GetLeaderboardEntryCount, true,
                "GetLeaderboardEntryCount(board=%" PRIu64 ") -> %d", board,
                static_cast<int>(count));
    return count;
}

} // namespace sim_user_stats011
