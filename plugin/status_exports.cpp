// Exports that tell a script what happened to its requests, and exact 64-bit IDs as text.
#include "host/decimal_text.h"
#include "leaderboard/leaderboard.h"
#include "plugin/exports.h"
#include "plugin/services.h"
#include "stats/achievements.h"
#include "steam/steam_context.h"

namespace {

// RequestStatus is a signed 8-bit enum, so widening it to an integer keeps -1 as -1 for the
// script.
EngineNumber fromStatus(RequestStatus status) {
    return engineFromInt(status);
}

} // namespace

// Without the leaderboard service there is no request to describe, and kEngineFalse stands in for
// a status. The score and upload status exports below follow the same rule.
EngineNumber getLeaderboardStatus() {
    return g_leaderboard != nullptr ? fromStatus(g_leaderboard->findStatus()) : kEngineFalse;
}

EngineNumber getScoresStatus() {
    return g_leaderboard != nullptr ? fromStatus(g_leaderboard->downloadStatus()) : kEngineFalse;
}

EngineNumber getUploadStatus() {
    return g_leaderboard != nullptr ? fromStatus(g_leaderboard->uploadStatus()) : kEngineFalse;
}

EngineNumber getStatsStatus() {
    return g_achievements != nullptr ? fromStatus(g_achievements->statsStatus()) : kEngineFalse;
}

EngineNumber getLeaderboardEntryCount() {
    return g_leaderboard != nullptr ? engineFromInt(g_leaderboard->deliveredEntries()) : 0;
}

// Without a leaderboard this gives 0. The number alone does not tell whether an upload is still
// running or has failed; getUploadStatus does.
EngineNumber getUploadRank() {
    return g_leaderboard != nullptr ? engineFromInt(g_leaderboard->uploadRank()) : 0;
}

// The null test comes first in the condition, so a missing leaderboard gives false without being
// called.
EngineNumber getUploadChanged() {
    return engineFromBool(g_leaderboard != nullptr && g_leaderboard->uploadChanged());
}

EngineNumber isNamesReady() {
    return engineFromBool(g_leaderboard != nullptr && g_leaderboard->namesReady());
}

// Without Steam's user interface no ID can be had: an empty text and 0.
EngineNumber getPlayerSteamID(EngineString* id) {
    // Tested before Steam is asked, because without a text to write into there is nowhere to put
    // the ID.
    if (engineStringText(id) == nullptr)
        return kEngineFalse;
    ISteamUser* user = steamContext().user;
    char buffer[24];
    engineStringWrite(
        id, user != nullptr ? decimalText(user->GetSteamID(), buffer + sizeof(buffer) - 1) : "");
    return engineFromBool(user != nullptr);
}

EngineNumber getLeaderboardItem_SteamID(EngineNumber index, EngineString* id) {
    const LeaderboardEntry_t* entry =
        g_leaderboard != nullptr ? g_leaderboard->slot(engineToInt(index)) : nullptr;
    // A null slot and a missing output text give the same kEngineError, and in both cases nothing
    // is written.
    if (entry == nullptr || engineStringText(id) == nullptr)
        return kEngineError;
    // An unsigned 64-bit number has at most 20 decimal digits, so 24 bytes hold it with its NUL.
    // decimalText is handed the last byte of the buffer and returns where the text starts.
    char buffer[24];
    engineStringWrite(id, decimalText(entry->steamIDUser, buffer + sizeof(buffer) - 1));
    return kEngineTrue;
}

TAVRIX_CHECK_EXPORT_TYPES()
