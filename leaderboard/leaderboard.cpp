/*
 * Runs three kinds of Steam leaderboard request, namely find, upload and download, and keeps their
 * latest results for polling. Each request first marks its status failed, then sets it pending
 * once Steam hands back a call handle, and a call-result handler later settles it. A find has to
 * succeed before an upload or download is accepted, because both need the handle it stores.
 * Downloaded rows go into a fixed array of slots, and a bit mask records which rows still wait for
 * a player name.
 */
#include "leaderboard/leaderboard.h"

#include <string.h>

#include "host/debug_output.h"
#include "steam/steam_context.h"

namespace {

// Steam's zero call handle means that no request was started, so no handler would ever settle a
// pending status.
RequestStatus armed(SteamAPICall_t call) {
    return call != 0 ? kRequestPending : kRequestFailed;
}

} // namespace

Leaderboard::Leaderboard()
    : leaderboardHandle(0), entryCount(0), entries(), scoresReady(false),
      leaderboardStatus(kRequestPending), scoresStatus(kRequestPending),
      uploadRequestStatus(kRequestPending), uploadScoreChanged(false), uploadGlobalRank(0),
      missingNames(0) {
    memset(entries, 0, sizeof(entries));
}

// Forgets the old board first, so uploads and downloads are refused until handleFindResult stores
// the new handle.
void Leaderboard::find(const char* name) {
    scoresReady = false;
    leaderboardHandle = 0;
    leaderboardStatus = kRequestFailed;
    ISteamUserStats* stats = steamContext().userStats;
    if (stats == nullptr)
        return;
    const SteamAPICall_t call = stats->FindLeaderboard(name);
    leaderboardStatus = armed(call);
    findCallResult.Set(call, this, &Leaderboard::handleFindResult);
}

// The return value tells whether the request reached Steam's interface; the outcome arrives in
// handleScoreUploaded.
bool Leaderboard::upload(int32_t score) {
    uploadRequestStatus = kRequestFailed;
    if (leaderboardHandle == 0)
        return false;
    ISteamUserStats* stats = steamContext().userStats;
    if (stats == nullptr)
        return false;
    // KeepBest leaves a better existing score in place, so an upload can succeed without changing
    // the board.
    const SteamAPICall_t call = stats->UploadLeaderboardScore(
        leaderboardHandle, k_ELeaderboardUploadScoreMethodKeepBest, score, nullptr, 0);
    uploadRequestStatus = armed(call);
    uploadCallResult.Set(call, this, &Leaderboard::handleScoreUploaded);
    return true;
}

// Shared by the three download variants. The ready flag drops at once, while the rows are replaced
// when the answer arrives.
bool Leaderboard::download(ELeaderboardDataRequest kind, int32_t start, int32_t end) {
    scoresReady = false;
    scoresStatus = kRequestFailed;
    if (leaderboardHandle == 0)
        return false;
    ISteamUserStats* stats = steamContext().userStats;
    if (stats == nullptr)
        return false;
    const SteamAPICall_t call =
        stats->DownloadLeaderboardEntries(leaderboardHandle, kind, start, end);
    scoresStatus = armed(call);
    downloadCallResult.Set(call, this, &Leaderboard::handleScoresDownloaded);
    return true;
}

bool Leaderboard::downloadGlobal(int32_t start, int32_t end) {
    return download(k_ELeaderboardDataRequestGlobal, start, end);
}

// The range is relative to the player's own row: -2 to 2 asks for up to five rows with the player
// in the middle.
bool Leaderboard::downloadAroundUser(int32_t start, int32_t end) {
    return download(k_ELeaderboardDataRequestGlobalAroundUser, start, end);
}

// Steam ignores the range for a friends request, hence the zeros.
bool Leaderboard::downloadFriends() {
    return download(k_ELeaderboardDataRequestFriends, 0, 0);
}

// Null means the friends interface is unavailable; an empty string means an empty slot or a name
// not known. A nickname set by the player wins over the persona name.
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
        leaderboardStatus = kRequestFailed;
        return;
    }
    leaderboardHandle = payload->leaderboard;
    leaderboardStatus = kRequestSucceeded;
}

void Leaderboard::handleScoreUploaded(LeaderboardScoreUploaded_t* payload, bool ioFailure) {
    if (payload->success == 0 || ioFailure) {
        writeDebugLine("Score could not be uploaded to Steam\n");
        uploadRequestStatus = kRequestFailed;
        return;
    }
    uploadRequestStatus = kRequestSucceeded;
    uploadGlobalRank = payload->globalRankNew;
    // False here together with a succeeded status means the earlier score was kept.
    uploadScoreChanged = payload->scoreChanged != 0;
}

void Leaderboard::handleScoresDownloaded(LeaderboardScoresDownloaded_t* payload, bool ioFailure) {
    scoresStatus = kRequestFailed;
    if (ioFailure)
        return;
    ISteamUserStats* stats = steamContext().userStats;
    if (stats == nullptr)
        return;
    // Steam may offer more rows than there are slots; the surplus is dropped so the loop stays
    // inside the array.
    const int32_t offered = payload->entryCount < kSlots ? payload->entryCount : kSlots;
    missingNames = 0;
    // An empty answer counts as success with zero entries, but scoresReady stays false.
    if (offered <= 0) {
        scoresStatus = kRequestSucceeded;
        entryCount = 0;
        return;
    }
    int32_t read = 0;
    for (int32_t i = 0; i < offered; ++i) {
        // A slot Steam did not fill must not show the previous download's entry, nor half of
        // one: it is emptied and not counted.
        if (!stats->GetDownloadedLeaderboardEntry(payload->entries, i, &entries[i], nullptr, 0)) {
            memset(&entries[i], 0, sizeof(entries[i]));
            continue;
        }
        ++read;
        if (entries[i].steamIDUser != 0)
            missingNames = static_cast<uint16_t>(missingNames | 1u << i);
    }
    // Slots past the answer would otherwise show an earlier download as part of this one.
    memset(&entries[offered], 0, sizeof(entries[0]) * static_cast<size_t>(kSlots - offered));
    entryCount = read;
    if (read == 0)
        return;
    scoresReady = true;
    scoresStatus = kRequestSucceeded;
    askForMissingNames();
}

// RequestUserInformation returns false when the name is already known, which clears that slot's
// bit. With mask 6, a false for slot 1 leaves 6 & ~2 = 4, so slot 2 is still awaited.
void Leaderboard::askForMissingNames() {
    ISteamFriends* friends = steamContext().friends;
    if (friends == nullptr)
        return;
    for (int i = 0; i < kSlots; ++i)
        if ((missingNames & 1u << i) &&
            !friends->RequestUserInformation(entries[i].steamIDUser, true))
            missingNames = static_cast<uint16_t>(missingNames & ~(1u << i));
}

// Polling this does work: it asks again for each outstanding name, and that is how the mask
// shrinks to zero after the download.
bool Leaderboard::namesReady() {
    if (!scoresReady)
        return false;
    if (missingNames != 0)
        askForMissingNames();
    return missingNames == 0;
}

// The order is find, download, upload; an index outside 0 to 2 gives null.
const CCallbackBase* Leaderboard::binding(int index) const {
    switch (index) {
    case 0:
        return findCallResult.base();
    case 1:
        return downloadCallResult.base();
    case 2:
        return uploadCallResult.base();
    default:
        return nullptr;
    }
}
