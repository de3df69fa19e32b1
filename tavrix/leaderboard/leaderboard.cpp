/*
 * Works with one Steam leaderboard at a time: finds it, uploads scores to it and keeps the latest
 * downloaded entries in fixed slots. A find has to succeed first, because uploads and downloads
 * need the handle it stores. Each request marks its status failed, asks Steam, takes the status of
 * the armed call, and is settled by its handler when Steam's callbacks run. Player names can
 * arrive after the scores, so missingNames keeps one bit for each slot still waiting.
 */
#include "tavrix/leaderboard/leaderboard.h"

#include <string.h>

#include "tavrix/engine/debug_output.h"
#include "tavrix/engine/utf8_fit.h"
#include "tavrix/steam/steam_context.h"

// The statuses start as pending although nothing has been asked yet, which is why
// failRequestsInFlight also tests for an active call.
Leaderboard::Leaderboard()
    : leaderboardHandle(0), entryCount(0), entries(), scoresReady(false),
      leaderboardStatus(kRequestPending), scoresStatus(kRequestPending),
      uploadRequestStatus(kRequestPending), uploadScoreChanged(false), uploadGlobalRank(0),
      missingNames(0), uploadDetailCount(0), leaderboardName(), leaderboardNameLength(0),
      leaderboardNameKept(false) {
    memset(entries, 0, sizeof(entries));
    memset(details, 0, sizeof(details));
    memset(detailsKept, 0, sizeof(detailsKept));
    memset(uploadDetails, 0, sizeof(uploadDetails));
}

// Forgets the previous board before the new one is asked for, so a find that fails leaves no
// handle and later uploads and downloads are refused. The status stays failed unless armFind
// replaces it. Returns null when Steam's stats interface is absent.
ISteamUserStats* Leaderboard::startFind() {
    scoresReady = false;
    leaderboardHandle = 0;
    leaderboardName[0] = '\0';
    leaderboardNameLength = 0;
    leaderboardNameKept = false;
    leaderboardStatus = kRequestFailed;
    return steamContext().userStats;
}

void Leaderboard::armFind(SteamAPICall_t call) {
    leaderboardStatus = armed(call);
    findCallResult.Set(call, this, &Leaderboard::handleFindResult);
}

void Leaderboard::find(const char* name) {
    if (ISteamUserStats* stats = startFind())
        armFind(stats->FindLeaderboard(name));
}

void Leaderboard::findOrCreate(const char* name, int32_t sortMethod, int32_t displayType) {
    // Runs before the arguments are tested, so a refused sort or display type also drops the
    // current board and reads as failed.
    ISteamUserStats* stats = startFind();
    const bool validSort = sortMethod == k_ELeaderboardSortMethodAscending ||
                           sortMethod == k_ELeaderboardSortMethodDescending;
    const bool validDisplay = displayType >= k_ELeaderboardDisplayTypeNumeric &&
                              displayType <= k_ELeaderboardDisplayTypeTimeMilliSeconds;
    // Steam would create a board it cannot rank or show: refused before it is asked.
    if (stats == nullptr || !validSort || !validDisplay)
        return;
    armFind(stats->FindOrCreateLeaderboard(name, static_cast<ELeaderboardSortMethod>(sortMethod),
                                           static_cast<ELeaderboardDisplayType>(displayType)));
}

// The size of the whole board on Steam, not the number of slots filled. An empty board gives 0, so
// -1 is left for no board or no Steam.
int32_t Leaderboard::boardEntries() const {
    ISteamUserStats* stats = steamContext().userStats;
    return leaderboardHandle != 0 && stats != nullptr
               ? stats->GetLeaderboardEntryCount(leaderboardHandle)
               : -1;
}

// True means only that Steam was asked; handleScoreUploaded settles the status later. Both early
// returns leave it failed.
bool Leaderboard::upload(ELeaderboardUploadScoreMethod method, int32_t score) {
    uploadRequestStatus = kRequestFailed;
    if (leaderboardHandle == 0)
        return false;
    ISteamUserStats* stats = steamContext().userStats;
    if (stats == nullptr)
        return false;
    // Steam copies the details during the call, so later changes reach only later uploads.
    const SteamAPICall_t call = stats->UploadLeaderboardScore(
        leaderboardHandle, method, score, uploadDetailCount > 0 ? uploadDetails : nullptr,
        uploadDetailCount);
    uploadRequestStatus = armed(call);
    uploadCallResult.Set(call, this, &Leaderboard::handleScoreUploaded);
    return true;
}

bool Leaderboard::upload(int32_t score) {
    return upload(k_ELeaderboardUploadScoreMethodKeepBest, score);
}

bool Leaderboard::uploadForce(int32_t score) {
    return upload(k_ELeaderboardUploadScoreMethodForceUpdate, score);
}

// The count reaches up to the highest index set and never shrinks here. After a clear, setting
// index 3 makes it 4, and details 0 to 2 are sent as 0.
bool Leaderboard::setUploadDetail(int32_t index, int32_t value) {
    if (index < 0 || index >= kMaxDetails)
        return false;
    uploadDetails[index] = value;
    if (index >= uploadDetailCount)
        uploadDetailCount = index + 1;
    return true;
}

void Leaderboard::clearUploadDetails() {
    // The values must go along with the count, or an old one would be sent again in a gap below a
    // higher index.
    memset(uploadDetails, 0, sizeof(uploadDetails));
    uploadDetailCount = 0;
}

bool Leaderboard::download(ELeaderboardDataRequest kind, int32_t start, int32_t end) {
    // Hides the previous table at once, even when the new download is refused below.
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

// Here start and end count from the player's own rank, so start may be negative.
bool Leaderboard::downloadAroundUser(int32_t start, int32_t end) {
    return download(k_ELeaderboardDataRequestGlobalAroundUser, start, end);
}

// Steam ignores the range for a friends request, hence the zeros.
bool Leaderboard::downloadFriends() {
    return download(k_ELeaderboardDataRequestFriends, 0, 0);
}

// Null means that names cannot be read at all, without a friends interface; "" means an empty slot
// or a player without a known name. A nickname the player gave wins over the persona name.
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

// Has to run while the calls are still active, so shutdownSteam calls it before stopSteam. A
// status already settled is kept.
void Leaderboard::failRequestsInFlight() {
    if (leaderboardStatus == kRequestPending && findCallResult.IsActive())
        leaderboardStatus = kRequestFailed;
    if (scoresStatus == kRequestPending && downloadCallResult.IsActive())
        scoresStatus = kRequestFailed;
    if (uploadRequestStatus == kRequestPending && uploadCallResult.IsActive())
        uploadRequestStatus = kRequestFailed;
}

void Leaderboard::handleFindResult(LeaderboardFindResult_t* payload, bool ioFailure) {
    if (payload->leaderboardFound == 0 || ioFailure) {
        writeDebugLine("Leaderboard could not be found\n");
        leaderboardStatus = kRequestFailed;
        return;
    }
    leaderboardHandle = payload->leaderboard;
    leaderboardStatus = kRequestSucceeded;
    // Needs the handle stored above, since the name is asked by handle.
    keepBoardName();
}

void Leaderboard::handleScoreUploaded(LeaderboardScoreUploaded_t* payload, bool ioFailure) {
    if (payload->success == 0 || ioFailure) {
        writeDebugLine("Score could not be uploaded to Steam\n");
        uploadRequestStatus = kRequestFailed;
        return;
    }
    uploadRequestStatus = kRequestSucceeded;
    // Rank and change flag are written on success only. After a failed upload they still hold the
    // last successful one's values, so they are read together with the status.
    uploadGlobalRank = payload->globalRankNew;
    uploadScoreChanged = payload->scoreChanged != 0;
}

void Leaderboard::handleScoresDownloaded(LeaderboardScoresDownloaded_t* payload, bool ioFailure) {
    // Failed until proven otherwise: each early return below that does not set a status relies on
    // this.
    scoresStatus = kRequestFailed;
    if (ioFailure)
        return;
    // A download still on its way when another board was found belongs to that other board's
    // table: taking it would show its entries under the current board's name.
    if (payload->leaderboard != leaderboardHandle) {
        writeDebugLine("Leaderboard download was for another board\n");
        return;
    }
    ISteamUserStats* stats = steamContext().userStats;
    if (stats == nullptr)
        return;
    const int32_t offered = payload->entryCount < kSlots ? payload->entryCount : kSlots;
    missingNames = 0;
    // An empty table is a success with nothing to show: scoresReady stays false, and so does
    // namesReady.
    if (offered <= 0) {
        scoresStatus = kRequestSucceeded;
        entryCount = 0;
        return;
    }
    int32_t read = 0;
    for (int32_t i = 0; i < offered; ++i) {
        // Steam writes the details the entry has, and the readers read no further. A slot Steam
        // did not fill must not show the previous download's entry, nor half of one: it is
        // emptied, details too, and not counted.
        if (!stats->GetDownloadedLeaderboardEntry(payload->entries, i, &entries[i], details[i],
                                                  kMaxDetails)) {
            emptySlot(i);
            continue;
        }
        detailsKept[i] = detailsRead(entries[i]);
        ++read;
        // Bit i stands for slot i: with slots 0 and 2 filled the mask is 1 | 4 = 5. The mask has
        // 16 bits, so kSlots must not exceed 16.
        if (entries[i].steamIDUser != 0)
            missingNames = static_cast<uint16_t>(missingNames | 1u << i);
    }
    // Slots past the answer would otherwise show an earlier download as part of this one.
    for (int32_t i = offered; i < kSlots; ++i)
        emptySlot(i);
    // Counts the filled slots, which keep their places: if slot 1 of 5 fails, the count is 4 and
    // slot 1 stays empty between its neighbours.
    entryCount = read;
    // Entries were offered but none could be read, so the status remains failed.
    if (read == 0)
        return;
    scoresReady = true;
    scoresStatus = kRequestSucceeded;
    askForMissingNames();
}

// The name is asked once, when the board is found: a board's name never changes, and a
// reader then needs no Steam. Steam keeps names below 128 bytes; a longer one is cut after its
// last whole UTF-8 character.
void Leaderboard::keepBoardName() {
    const char* name = askBoardName();
    // Tells a board whose name could not be had from one whose name is empty, as both leave a
    // length of 0.
    leaderboardNameKept = name != nullptr;
    const size_t n = name != nullptr ? utf8Fit(name, strnlen(name, sizeof(leaderboardName)),
                                               sizeof(leaderboardName))
                                     : 0;
    if (n > 0)
        memcpy(leaderboardName, name, n);
    leaderboardName[n] = '\0';
    leaderboardNameLength = n;
}

const char* Leaderboard::askBoardName() const {
    ISteamUserStats* stats = steamContext().userStats;
    return stats != nullptr ? stats->GetLeaderboardName(leaderboardHandle) : nullptr;
}

// Clears entry, details and detail count together. The zero Steam ID is what slotName takes as an
// empty slot.
void Leaderboard::emptySlot(int32_t index) {
    memset(&entries[index], 0, sizeof(entries[index]));
    memset(details[index], 0, sizeof(details[index]));
    detailsKept[index] = 0;
}

// RequestUserInformation returns false when the name is already at hand, and only then is the bit
// cleared. With mask 5 and slot 0 known, 4 remains. The argument true asks for the name without
// the avatar.
void Leaderboard::askForMissingNames() {
    ISteamFriends* friends = steamContext().friends;
    if (friends == nullptr)
        return;
    for (int i = 0; i < kSlots; ++i)
        if ((missingNames & 1u << i) &&
            !friends->RequestUserInformation(entries[i].steamIDUser, true))
            missingNames = static_cast<uint16_t>(missingNames & ~(1u << i));
}

// Without a friends interface (after a shutdown) no name can be read, so none is ready.
bool Leaderboard::namesReady() {
    if (!scoresReady || steamContext().friends == nullptr)
        return false;
    // Asking again is how an arrived name is noticed, so a script's polling is what brings the
    // mask down to 0.
    if (missingNames != 0)
        askForMissingNames();
    return missingNames == 0;
}

// Indexes 0 to 2 give find, download and upload; anything else gives null. The pointers lead into
// this object and live no longer than it does.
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
