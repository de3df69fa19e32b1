/*
 * Exposes the leaderboard service to scripts as plain functions. Each export checks that the
 * service exists, converts the engine's arguments, and forwards the call or reads one field of a
 * downloaded row. Requests finish later, so a script starts one and then polls the ready and
 * status exports.
 */
#include "leaderboard/leaderboard.h"
#include "plugin/exports.h"
#include "plugin/services.h"

namespace {

// Null covers both a service not yet created and an index for which slot gives no entry.
const LeaderboardEntry_t* slotAt(EngineNumber index) {
    return g_leaderboard != nullptr ? g_leaderboard->slot(engineToInt(index)) : nullptr;
}

} // namespace

// The result is the same whether or not a request was sent; getLeaderboardStatus tells the
// outcome.
EngineNumber findLeaderboard(EngineString* name) {
    const char* text = engineStringText(name);
    if (g_leaderboard != nullptr && text != nullptr)
        g_leaderboard->find(text);
    return kEngineFalse;
}

// As with findLeaderboard, the result carries no outcome; getUploadStatus does.
EngineNumber uploadScore(EngineNumber score) {
    if (g_leaderboard != nullptr)
        g_leaderboard->upload(engineToInt(score));
    return kEngineFalse;
}

// True means the request was passed on, not that rows have arrived; isScoresReady tells that.
EngineNumber downloadScoresGlobal(EngineNumber start, EngineNumber end) {
    return engineFromBool(g_leaderboard != nullptr &&
                          g_leaderboard->downloadGlobal(engineToInt(start), engineToInt(end)));
}

EngineNumber downloadScoresAroundUser(EngineNumber start, EngineNumber end) {
    return engineFromBool(g_leaderboard != nullptr &&
                          g_leaderboard->downloadAroundUser(engineToInt(start), engineToInt(end)));
}

EngineNumber downloadScoresFriends() {
    return engineFromBool(g_leaderboard != nullptr && g_leaderboard->downloadFriends());
}

EngineNumber getLeaderboardItem_AccountID(EngineNumber index) {
    const LeaderboardEntry_t* entry = slotAt(index);
    // Keeps the low 32 bits of the 64-bit Steam id: 0x0110000100000005 gives 5.
    return entry != nullptr ? engineFromInt(static_cast<int32_t>(entry->steamIDUser & 0xFFFFFFFFu))
                            : kEngineError;
}

EngineNumber getLeaderboardItem_Score(EngineNumber index) {
    const LeaderboardEntry_t* entry = slotAt(index);
    return entry != nullptr ? engineFromInt(entry->score) : kEngineError;
}

EngineNumber getLeaderboardItem_Rank(EngineNumber index) {
    const LeaderboardEntry_t* entry = slotAt(index);
    return entry != nullptr ? engineFromInt(entry->globalRank) : kEngineError;
}

EngineNumber getLeaderboardItem_Name(EngineNumber index, EngineString* name) {
    const LeaderboardEntry_t* entry = slotAt(index);
    if (entry == nullptr || engineStringText(name) == nullptr)
        return kEngineError;
    // A non-null entry came through g_leaderboard, so the pointer needs no second check here.
    const char* text = g_leaderboard->slotName(*entry);
    if (text == nullptr)
        return kEngineError;
    // An empty name is still written and reported as true, which overwrites the text of an earlier
    // row.
    engineStringWrite(name, text);
    return kEngineTrue;
}

EngineNumber isLeaderboardReady() {
    return engineFromBool(g_leaderboard != nullptr && g_leaderboard->isLeaderboardReady());
}

EngineNumber isScoresReady() {
    return engineFromBool(g_leaderboard != nullptr && g_leaderboard->isScoresReady());
}

TAVRIX_CHECK_EXPORT_TYPES()
