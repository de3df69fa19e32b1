// ISteamUserStats: stats requests, achievements, and leaderboard find, upload and download.
//
// Guarantees:
// - Each request's answer is queued for the next frame, later by the configured delay of its
//   kind. Faults of a kind apply to every request of that kind made while set:
//   call-zero: the request returns 0 and has no effect; no-answer: a call handle, no effect and
//   no answer; io-failure: the full answer, effect included, with the I/O-failure flag;
//   not-found: find reports no board, upload reports success 0 and leaves the board alone.
//   Logged off, a find, upload or download gets its call and an answer flagged as an I/O
//   failure that has no effect: no board found or made, no score placed, no entries;
//   RequestCurrentStats returns false and queues nothing; StoreStats is as when logged on
//   (Steam keeps the stats on the machine until the next log-on).
//   For RequestCurrentStats (no call handle): call-zero returns false and queues nothing;
//   no-answer and io-failure (a callback has no failure flag) return true and queue nothing;
//   not-found is ignored; StoreStats meets the stats-store fault the same way. For downloads
//   not-found is ignored.
// - Stats answers and find answers are made at request time. Uploads and downloads take
//   effect when their answer comes due (inside RunCallbacks, in queue order, even when nobody
//   is armed for it), as a server would act on them: an upload changes the board then, and a
//   download snapshots the board then into one of the newest kEntrySets entry sets of up to
//   kSetEntries entries; older sets are gone.
// - Uploads keep the best score (method 1: better by the board's sort method) or force it
//   (method 2); any other method fails. The details an upload names (at most 64) are copied at
//   request time and replace the entry's details whenever its score is placed: a forced upload
//   always places it, a keep-best one only when the score is better. Downloads give every
//   entry's details, as many as the caller's buffer holds; the entry's count is the full one.
// - SetAchievement unlocks the world's achievement of that name; as Steam, it refuses (false,
//   nothing recorded) a name the world does not define.
// - Nothing here allocates: achievement names are kept in a fixed arena.
#include <inttypes.h>
#include <stdio.h>
#include <string.h>

#include "rehearsal/standin/slots/interfaces.h"
#include "rehearsal/standin/world/answers.h"
#include "rehearsal/standin/world/find_answer.h"
#include "rehearsal/standin/world/log.h"
#include "rehearsal/standin/world/text_pool.h"
#include "rehearsal/standin/world/world.h"
#include "rehearsal/standin/world/world_stats.h"
#include "tavrix/steam/steam_api.h"

namespace {

enum { kEntrySets = 16, kSetEntries = 100, kMaxAchievements = 1024, kPendingUploads = 1024 };

struct SetEntry {
    uint64_t steamId;
    int32_t rank;
    int32_t score;
    int32_t detailCount;
    int32_t details[kSimMaxDetails];
};

// The details of uploads whose answers are still to be made, by call handle: an answer dropped
// at a shutdown leaves its place to a later upload's.
struct PendingDetails {
    uint64_t call; // 0: free
    int count;
    int32_t values[kSimMaxDetails];
};
PendingDetails g_pendingDetails[kPendingUploads];

struct EntrySet {
    uint64_t handle; // 0: unused
    int count;
    SetEntry entries[kSetEntries];
};

const uint64_t kFirstSetHandle = 1001;

EntrySet g_sets[kEntrySets];
uint64_t g_nextSetHandle = kFirstSetHandle;

SimTextPool<64 * 1024> g_achievementTexts;
const char* g_achievements[kMaxAchievements];
int g_achievementCount = 0;
// The newest name set since the last StoreStats, for the achievement-stored answer.
char g_pendingAchievement[sizeof(UserAchievementStored_t::achievementName)];

const char* boolText(bool value) {
    return value ? "true" : "false";
}

int findAchievement(const char* name) {
    for (int i = 0; i < g_achievementCount; ++i)
        if (strcmp(g_achievements[i], name) == 0)
            return i;
    return -1;
}

// False when the name cannot be kept (table or arena full).
bool recordAchievement(const char* name) {
    if (findAchievement(name) >= 0)
        return true;
    if (g_achievementCount == kMaxAchievements)
        return false;
    const char* kept = g_achievementTexts.copy(name);
    if (kept == nullptr)
        return false;
    g_achievements[g_achievementCount++] = kept;
    return true;
}

EntrySet& newEntrySet() {
    const uint64_t handle = g_nextSetHandle++;
    EntrySet& set = g_sets[handle % kEntrySets];
    set.handle = handle;
    set.count = 0;
    return set;
}

EntrySet* findEntrySet(uint64_t handle) {
    if (handle == 0)
        return nullptr;
    EntrySet& set = g_sets[handle % kEntrySets];
    return set.handle == handle ? &set : nullptr;
}

void addToSet(EntrySet& set, const SimBoard& board, int rank) {
    if (set.count == kSetEntries)
        return;
    const SimBoardEntry& e = board.entries[rank - 1];
    SetEntry& out = set.entries[set.count++];
    out.steamId = e.steamId;
    out.rank = rank;
    out.score = e.score;
    out.detailCount = e.detailCount;
    memcpy(out.details, e.details, sizeof(out.details));
}

// Keeps a copy of an upload's details until its answer is made, under its call handle.
void keepDetails(uint64_t call, const int32_t* details, int count) {
    if (details == nullptr || count <= 0)
        return;
    PendingDetails& p = g_pendingDetails[call % kPendingUploads];
    if (p.call != 0)
        simLimit("more than %d uploads with details in flight: the details of call %" PRIu64
                 " were lost",
                 kPendingUploads, p.call);
    p.call = call;
    p.count = count < kSimMaxDetails ? count : kSimMaxDetails;
    memcpy(p.values, details, sizeof(int32_t) * static_cast<size_t>(p.count));
}

// The kept details of the call (released), or null with a count of 0 when it has none.
const int32_t* takeDetails(uint64_t call, int& count) {
    count = 0;
    PendingDetails& p = g_pendingDetails[call % kPendingUploads];
    if (call == 0 || p.call != call)
        return nullptr;
    p.call = 0;
    count = p.count;
    return p.values;
}

// Ranks first..last (1-based, inclusive) after clamping to the board.
void addRanks(EntrySet& set, const SimBoard& board, int64_t first, int64_t last) {
    if (first < 1)
        first = 1;
    if (last > board.count)
        last = board.count;
    for (int64_t r = first; r <= last; ++r)
        addToSet(set, board, static_cast<int>(r));
}

void fillEntrySet(EntrySet& set, const SimBoard& board, int request, int start, int end) {
    switch (request) {
    case k_ELeaderboardDataRequestGlobal:
        addRanks(set, board, start, end);
        break;
    case k_ELeaderboardDataRequestGlobalAroundUser: {
        const int rank = simBoardRank(board, g_simConfig.playerId);
        if (rank > 0)
            addRanks(set, board, static_cast<int64_t>(rank) + start,
                     static_cast<int64_t>(rank) + end);
        break;
    }
    case k_ELeaderboardDataRequestFriends:
        for (int i = 0; i < board.count; ++i) {
            const uint64_t id = board.entries[i].steamId;
            const SimUser* user = simFindUser(id);
            if (id == g_simConfig.playerId || (user != nullptr && user->isFriend))
                addToSet(set, board, i + 1);
        }
        break;
    default:
        break;
    }
}

// The upload's effect on the board and its answer, made when the answer comes due.
// args: board handle, method, score (as uint32), not-found fault or logged off (0 or 1), the
// call handle its details are kept under.
void produceUpload(const uint64_t* args, void* payload) {
    const SteamLeaderboard_t handle = args[0];
    const uint64_t method = args[1];
    const int32_t score = static_cast<int32_t>(static_cast<uint32_t>(args[2]));
    int detailCount = 0;
    const int32_t* details = takeDetails(args[4], detailCount);
    LeaderboardScoreUploaded_t answer;
    memset(&answer, 0, sizeof(answer));
    answer.leaderboard = handle;
    answer.score = score;
    SimBoard* board = simBoardByHandle(handle);
    const bool validMethod = method == k_ELeaderboardUploadScoreMethodKeepBest ||
                             method == k_ELeaderboardUploadScoreMethodForceUpdate;
    const uint64_t player = g_simConfig.playerId;
    const int previous = board != nullptr ? simBoardRank(*board, player) : 0;
    const bool force = method == k_ELeaderboardUploadScoreMethodForceUpdate;
    bool change = previous == 0;
    if (board != nullptr && !change) {
        const int32_t old = board->entries[previous - 1].score;
        change = force ? score != old : simBoardBetter(*board, score, old);
    }
    // A full board without the player takes no new entry: the upload fails, a limit of the
    // stand-in's own (Steam's boards have room).
    bool placed = true;
    if (board != nullptr && args[3] == 0 && validMethod && (change || force) &&
        !simBoardSet(*board, player, score, details, detailCount)) {
        placed = false;
        simLimit("more than %d entries on one board: the player's score was not placed",
                 kSimMaxBoardEntries);
    }
    if (board != nullptr && args[3] == 0 && validMethod && placed) {
        answer.success = 1;
        answer.scoreChanged = change ? 1 : 0;
        answer.globalRankNew = simBoardRank(*board, player);
        answer.globalRankPrevious = previous;
    }
    memcpy(payload, &answer, sizeof(answer));
}

// The entry set of a download, taken when the answer comes due; none for a logged-off player.
// args: board handle, request kind, range start and end (as uint32), logged off (0 or 1).
void produceDownload(const uint64_t* args, void* payload) {
    LeaderboardScoresDownloaded_t answer;
    memset(&answer, 0, sizeof(answer));
    answer.leaderboard = args[0];
    if (args[4] != 0) {
        memcpy(payload, &answer, sizeof(answer));
        return;
    }
    EntrySet& set = newEntrySet();
    if (const SimBoard* board = simBoardByHandle(args[0]))
        fillEntrySet(set, *board, static_cast<int>(args[1]),
                     static_cast<int32_t>(static_cast<uint32_t>(args[2])),
                     static_cast<int32_t>(static_cast<uint32_t>(args[3])));
    answer.entries = set.handle;
    answer.entryCount = set.count;
    memcpy(payload, &answer, sizeof(answer));
}

uint64_t asArg(int32_t value) {
    return static_cast<uint32_t>(value);
}

// The entry's details into a caller's buffer of `max`, then zeros up to the count the read
// reports when that is more than the entry holds; how many were written.
int copyDetails(const SetEntry& e, int32_t reported, int32_t* out, int max) {
    const int n = out == nullptr || max <= 0 ? 0 : e.detailCount < max ? e.detailCount : max;
    if (n > 0)
        memcpy(out, e.details, sizeof(int32_t) * static_cast<size_t>(n));
    int written = n;
    for (; out != nullptr && written < reported && written < max; ++written)
        out[written] = 0;
    return written;
}

enum { kDetailsShown = 8, kDetailsTextMax = kDetailsShown * 12 + 16 };

// " [1 2 3]" for an upload's details, the first eight and " ..." for more, "" for none or a
// null pointer: a log line stays short.
void detailsText(const int32_t* details, int count, char* out, size_t max) {
    out[0] = '\0';
    if (details == nullptr || count <= 0)
        return;
    size_t at = static_cast<size_t>(snprintf(out, max, " ["));
    for (int i = 0; i < count && i < kDetailsShown && at < max; ++i)
        at += static_cast<size_t>(
            snprintf(out + at, max - at, i == 0 ? "%d" : " %d", static_cast<int>(details[i])));
    if (at < max)
        snprintf(out + at, max - at, count > kDetailsShown ? " ...]" : "]");
}

} // namespace

namespace sim_user_stats011 {

// As Steam's: false only when no user is logged on, or under the call-zero fault.
bool SIM_SLOT RequestCurrentStats(SimSelf) {
    simCount(SIM_RequestCurrentStats);
    const int fault = simFault(STEAMSIM_STATS);
    const bool accepted = fault != STEAMSIM_FAULT_CALL_ZERO && !simLoggedOff();
    if (accepted && fault != STEAMSIM_FAULT_NO_ANSWER && fault != STEAMSIM_FAULT_IO_FAILURE) {
        UserStatsReceived_t answer;
        memset(&answer, 0, sizeof(answer));
        answer.gameID = g_simConfig.appId;
        answer.result = g_simConfig.statsResult;
        answer.steamIDUser = g_simConfig.playerId;
        simQueueCallback(UserStatsReceived_t::k_iCallback, &answer, sizeof(answer),
                         simDelay(STEAMSIM_STATS));
    }
    simCallLine(SIM_RequestCurrentStats, true, "RequestCurrentStats() -> %s", boolText(accepted));
    return accepted;
}

bool SIM_SLOT SetAchievement(SimSelf, const char* name) {
    simCount(SIM_SetAchievement);
    if (name == nullptr) {
        simCallLine(SIM_SetAchievement, true, "SetAchievement(null) -> false");
        return false;
    }
    SimAchievement* defined = simFindAchievement(name);
    if (defined == nullptr) {
        simCallLine(SIM_SetAchievement, true, "SetAchievement(\"%s\") -> false", name);
        return false;
    }
    const bool kept = recordAchievement(name);
    defined->unlocked = true;
    snprintf(g_pendingAchievement, sizeof(g_pendingAchievement), "%s", name);
    simCallLine(SIM_SetAchievement, true, "SetAchievement(\"%s\") -> true%s", name,
                kept ? "" : " [not recorded: the achievement table is full]");
    return true;
}

// The stats-store fault acts as the stats fault does on a callback: call-zero refuses the
// store, no-answer and io-failure accept it and queue nothing.
bool SIM_SLOT StoreStats(SimSelf) {
    simCount(SIM_StoreStats);
    const int fault = simFault(STEAMSIM_STATS_STORE);
    const bool accepted = g_simConfig.storeAccepted && fault != STEAMSIM_FAULT_CALL_ZERO;
    if (accepted && fault != STEAMSIM_FAULT_NO_ANSWER && fault != STEAMSIM_FAULT_IO_FAILURE) {
        UserStatsStored_t stored;
        memset(&stored, 0, sizeof(stored));
        stored.gameID = g_simConfig.appId;
        stored.result = g_simConfig.storeResult;
        simQueueCallback(UserStatsStored_t::k_iCallback, &stored, sizeof(stored),
                         simDelay(STEAMSIM_STATS_STORE));
        UserAchievementStored_t achievement;
        memset(&achievement, 0, sizeof(achievement));
        achievement.gameID = g_simConfig.appId;
        memcpy(achievement.achievementName, g_pendingAchievement,
               sizeof(achievement.achievementName));
        simQueueCallback(UserAchievementStored_t::k_iCallback, &achievement, sizeof(achievement),
                         simDelay(STEAMSIM_STATS_STORE));
        g_pendingAchievement[0] = '\0';
    }
    simCallLine(SIM_StoreStats, true, "StoreStats() -> %s", boolText(accepted));
    return accepted;
}

uint64_t SIM_SLOT FindLeaderboard(SimSelf, const char* name) {
    simCount(SIM_FindLeaderboard);
    const SteamAPICall_t call = simFindCall(name, simBoardByName);
    if (name != nullptr)
        simCallLine(SIM_FindLeaderboard, true, "FindLeaderboard(\"%s\") -> call %" PRIu64, name,
                    call);
    else
        simCallLine(SIM_FindLeaderboard, true, "FindLeaderboard(null) -> call 0");
    simSetLastHandle(SIM_FindLeaderboard, call);
    return call;
}

uint64_t SIM_SLOT UploadLeaderboardScore(SimSelf, uint64_t board, int32_t method, int32_t score,
                                         const int32_t* details, int32_t detailsCount) {
    simCount(SIM_UploadLeaderboardScore);
    const int fault = simFault(STEAMSIM_UPLOAD);
    SteamAPICall_t call = 0;
    if (fault != STEAMSIM_FAULT_CALL_ZERO) {
        call = simIssueCall();
        if (fault != STEAMSIM_FAULT_NO_ANSWER) {
            const bool offline = simLoggedOff();
            const uint64_t args[kSimProducerArgs] = {
                board, static_cast<uint64_t>(method), asArg(score),
                fault == STEAMSIM_FAULT_NOT_FOUND || offline ? 1u : 0u, call};
            keepDetails(call, details, detailsCount);
            if (!simQueueProducedCallResult(call, LeaderboardScoreUploaded_t::k_iCallback,
                                            sizeof(LeaderboardScoreUploaded_t), &produceUpload,
                                            args, fault == STEAMSIM_FAULT_IO_FAILURE || offline,
                                            simDelay(STEAMSIM_UPLOAD))) {
                int unused = 0;
                takeDetails(call, unused);
            }
        }
    }
    char values[kDetailsTextMax];
    detailsText(details, detailsCount, values, sizeof(values));
    simCallLine(SIM_UploadLeaderboardScore, true,
                "UploadLeaderboardScore(board=%" PRIu64
                ", method=%d, score=%d, details=%d%s) -> call %" PRIu64,
                board, static_cast<int>(method), static_cast<int>(score), detailsCount, values,
                call);
    simSetLastHandle(SIM_UploadLeaderboardScore, call);
    return call;
}

uint64_t SIM_SLOT DownloadLeaderboardEntries(SimSelf, uint64_t board, int32_t request,
                                             int32_t rangeStart, int32_t rangeEnd) {
    simCount(SIM_DownloadLeaderboardEntries);
    const int fault = simFault(STEAMSIM_DOWNLOAD);
    SteamAPICall_t call = 0;
    if (fault != STEAMSIM_FAULT_CALL_ZERO) {
        call = simIssueCall();
        if (fault != STEAMSIM_FAULT_NO_ANSWER) {
            const bool offline = simLoggedOff();
            const uint64_t args[kSimProducerArgs] = {board, static_cast<uint64_t>(request),
                                                     asArg(rangeStart), asArg(rangeEnd),
                                                     offline ? 1u : 0u};
            simQueueProducedCallResult(call, LeaderboardScoresDownloaded_t::k_iCallback,
                                       sizeof(LeaderboardScoresDownloaded_t), &produceDownload,
                                       args, fault == STEAMSIM_FAULT_IO_FAILURE || offline,
                                       simDelay(STEAMSIM_DOWNLOAD));
        }
    }
    simCallLine(SIM_DownloadLeaderboardEntries, true,
                "DownloadLeaderboardEntries(board=%" PRIu64
                ", request=%d, start=%d, end=%d) -> call %" PRIu64,
                board, static_cast<int>(request), rangeStart, rangeEnd, call);
    simSetLastHandle(SIM_DownloadLeaderboardEntries, call);
    return call;
}

// The entry's details go into the caller's buffer, as many as it holds.
bool SIM_SLOT GetDownloadedLeaderboardEntry(SimSelf, uint64_t entries, int32_t index,
                                            LeaderboardEntry_t* entry, int32_t* details,
                                            int32_t detailsMax) {
    simCount(SIM_GetDownloadedLeaderboardEntry);
    const EntrySet* set = findEntrySet(entries);
    const bool refused = simEntryReadRefused(index);
    const bool ok =
        !refused && set != nullptr && entry != nullptr && index >= 0 && index < set->count;
    if (refused && entry != nullptr)
        memset(entry, 0xA5, sizeof(*entry));
    if (refused && details != nullptr && detailsMax > 0)
        memset(details, 0xA5,
               sizeof(int32_t) *
                   static_cast<size_t>(detailsMax < kSimMaxDetails ? detailsMax : kSimMaxDetails));
    if (ok) {
        const SetEntry& e = set->entries[index];
        memset(entry, 0, sizeof(*entry));
        entry->steamIDUser = e.steamId;
        entry->globalRank = e.rank;
        entry->score = e.score;
        entry->details =
            g_simConfig.reportEntryDetails ? g_simConfig.reportedDetails : e.detailCount;
        const int copied = copyDetails(e, entry->details, details, detailsMax);
        simCallLine(SIM_GetDownloadedLeaderboardEntry, true,
                    "GetDownloadedLeaderboardEntry(entries=%" PRIu64
                    ", index=%d) -> true (user=%" PRIu64
                    ", rank=%d, score=%d, details=%d, %d into a buffer of %d)",
                    entries, index, e.steamId, static_cast<int>(e.rank), static_cast<int>(e.score),
                    static_cast<int>(entry->details), copied, static_cast<int>(detailsMax));
    } else {
        simCallLine(SIM_GetDownloadedLeaderboardEntry, true,
                    "GetDownloadedLeaderboardEntry(entries=%" PRIu64
                    ", index=%d) -> false (a buffer of %d details)",
                    entries, index, static_cast<int>(detailsMax));
    }
    return ok;
}

} // namespace sim_user_stats011

void simResetUserStats() {
    memset(g_sets, 0, sizeof(g_sets));
    memset(g_pendingDetails, 0, sizeof(g_pendingDetails));
    g_nextSetHandle = kFirstSetHandle;
    g_achievementTexts.clear();
    g_achievementCount = 0;
    g_pendingAchievement[0] = '\0';
}

int STEAMSIM_API steamsim_achievement_unlocked(const char* name) {
    return name != nullptr && findAchievement(name) >= 0 ? 1 : 0;
}
