#include "leaderboard/leaderboard.h"

#include <string.h>

#include "host/debug_output.h"
#include "steam/steam_context.h"

Leaderboard::Leaderboard()
    : leaderboardHandle(0), entryCount(0), entries(), leaderboardReady(false), scoresReady(false) {
    memset(entries, 0, sizeof(entries));
}

void Leaderboard::find(const char* name) {
    leaderboardReady = false;
    scoresReady = false;
    leaderboardHandle = 0;
    ISteamUserStats* stats = steamContext().userStats;
    if (stats == nullptr)
        return;
    findCallResult.Set(stats->FindLeaderboard(name), this, &Leaderboard::handleFindResult);
}

bool Leaderboard::upload(int32_t score) {
    if (leaderboardHandle == 0)
        return false;
    ISteamUserStats* stats = steamContext().userStats;
    if (stats == nullptr)
        return false;
    const SteamAPICall_t call = stats->UploadLeaderboardScore(
        leaderboardHandle, k_ELeaderboardUploadScoreMethodKeepBest, score, nullptr, 0);
    uploadCallResult.Set(call, this, &Leaderboard::handleScoreUploaded);
    return true;
}

bool Leaderboard::download(ELeaderboardDataRequest kind, int32_t start, int32_t end) {
    scoresReady = false;
    if (leaderboardHandle == 0)
        return false;
    ISteamUserStats* stats = steamContext().userStats;
    if (stats == nullptr)
        return false;
    const SteamAPICall_t call = stats->DownloadLeaderboardEntries(leaderboardHandle, kind, start, end);
    downloadCallResult.Set(call, this, &Leaderboard::handleScoresDownloaded);
    return true;
}

bool Leaderboard::downloadGlobal(int32_t start, int32_t end) {
    return download(k_ELeaderboardDataRequestGlobal, start, end);
}

bool Leaderboard::downloadAroundUser(int32_t start, int32_t end) {
    return download(k_ELeaderboardDataRequestGlobalAroundUser, start, end);
}

bool Leaderboard::downloadFriends() { return download(k_ELeaderboardDataRequestFriends, 0, 0); }

const LeaderboardEntry_t* Leaderboard::slot(int32_t index) const {
    return index >= 0 && index < kSlots ? &entries[index] : nullptr;
}

const char* Leaderboard::slotName(const LeaderboardEntry_t& entry) const {
    ISteamFriends* friends = steamContext().friends;
    if (friends == nullptr)
        return nullptr;
    if (entry.steamIDUser == 0)
        return "";
    const char* nickname = friends->GetPlayerNickname(entry.steamIDUser);
    if (nickname != nullptr && nickname[0] != '\0')
        return nickname;
    const char* persona = friends->GetFriendPersonaName(entry.steamIDUser);
    return persona != nullptr ? persona : "";
}

void Leaderboard::handleFindResult(LeaderboardFindResult_t* payload, bool ioFailure) {
    if (payload->leaderboardFound == 0 || ioFailure) {
        writeDebugLine("Leaderboard could not be found\n");
        leaderboardReady = false;
        return;
    }
    leaderboardHandle = payload->leaderboard;
    leaderboardReady = true;
}

void Leaderboard::handleScoreUploaded(LeaderboardScoreUploaded_t* payload, bool ioFailure) {
    if (payload->success == 0 || ioFailure)
        writeDebugLine("Score could not be uploaded to Steam\n");
}

void Leaderboard::handleScoresDownloaded(LeaderboardScoresDownloaded_t* payload, bool ioFailure) {
    if (ioFailure)
        return;
    ISteamUserStats* stats = steamContext().userStats;
    if (stats == nullptr)
        return;
    entryCount = payload->entryCount < kSlots ? payload->entryCount : kSlots;
    if (entryCount <= 0)
        return;
    for (int32_t i = 0; i < entryCount; ++i) {
        stats->GetDownloadedLeaderboardEntry(payload->entries, i, &entries[i], nullptr, 0);
        scoresReady = true;
    }
    // Slots past the answer would otherwise show an earlier download as part of this one.
    memset(&entries[entryCount], 0, sizeof(entries[0]) * static_cast<size_t>(kSlots - entryCount));
}

const CCallbackBase* Leaderboard::binding(int index) const {
    switch (index) {
    case 0: return findCallResult.base();
    case 1: return downloadCallResult.base();
    case 2: return uploadCallResult.base();
    default: return nullptr;
    }
}
