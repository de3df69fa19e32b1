// Leaderboard: one Steam leaderboard at a time, and a table of up to ten downloaded entries
// with up to 64 details each.
//
// Every request is asynchronous: it arms one of three call results (find, download, upload),
// each holding only the newest request of its kind, and the answer arrives inside a later
// runSteamCallbacks. Construction calls nothing in Steam. A download answer of n entries
// (n of 1 or more, at most 10 taken) refills slots 0 to n-1 and clears the rest; an entry Steam
// fails to give leaves its slot empty (all 0) and is not counted, and an answer none of whose
// entries could be read fails. An empty or failed answer, or one that arrives while Steam holds
// no user-stats interface to read entries with (after a shutdown), leaves the table and the
// entry count as they were (an empty answer sets the count to 0); so does a download answer
// for a board other than the one found now (a board found since, or none while a find is under
// way), which fails and writes "Leaderboard download was for another board". Readers never call
// Steam, except the name reader and namesReady, which ask Steam for the slot users' names (both
// fail without a friends interface, after a shutdown), and the board's name and entry count,
// which Steam keeps.
//
// Beside the flags, each kind of request keeps a status that a script can tell apart:
// 0 while none was made or the newest is under way, 1 when the newest succeeded, -1 when it
// failed (not found, I/O failure, call handle 0, or no board or Steam interface to ask).
// A request Steam refuses with call handle 0 drops the earlier request of its kind: arming the
// call result with 0 unregisters the pending call. Only a request refused before Steam is asked
// (no board, no user-stats interface) leaves an earlier one of its kind in flight; that earlier
// request's answer, when it comes, sets the status and flags like any answer. Steam drops every
// request still under way at a shutdown: failRequestsInFlight, called just before, turns each
// such status to -1.
//
// Details: the service keeps up to 64 details for the next uploads; every upload, keep-best or
// forced, sends details 0 to n-1, n being 1 + the highest index set since the last clear (none:
// a null pointer and a count of 0). A download reads each entry's details into its slot's own
// row of the fixed 10 x 64 table, emptied with the slot.
#pragma once

#include "tavrix/service/request_status.h"
#include "tavrix/steam/steam_callback.h"

class Leaderboard {
  public:
    enum { kSlots = 10, kMaxDetails = 64 };

    Leaderboard();

    void find(const char* name);
    // A find that Steam answers by creating the board when it does not exist, ranked by
    // sortMethod (1 ascending, 2 descending) and shown as displayType (1 numeric, 2 seconds,
    // 3 milliseconds). Other values clear the board as a find does and send nothing.
    void findOrCreate(const char* name, int32_t sortMethod, int32_t displayType);
    bool upload(int32_t score);
    // Replaces the stored score even when it is better.
    bool uploadForce(int32_t score);
    // False for an index outside 0 to 63.
    bool setUploadDetail(int32_t index, int32_t value);
    void clearUploadDetails();
    bool downloadGlobal(int32_t start, int32_t end);
    bool downloadAroundUser(int32_t start, int32_t end);
    bool downloadFriends();

    // The board is ready exactly when the newest find succeeded.
    bool isLeaderboardReady() const { return leaderboardStatus == kRequestSucceeded; }
    bool isScoresReady() const { return scoresReady; }
    // Null for a slot number outside 0 to 9.
    const LeaderboardEntry_t* slot(int32_t index) const {
        return index >= 0 && index < kSlots ? &entries[index] : nullptr;
    }
    // The name Steam gives the slot's user: the player's nickname for them, else their persona
    // name; empty for a slot without an entry. Null without a friends interface.
    const char* slotName(const LeaderboardEntry_t& entry) const;
    // The found board's name as Steam gave it when the board was found; null without a board.
    // An answer that came while Steam was shut down could not ask for it: Steam is asked now,
    // and null when it cannot be.
    const char* boardName() const {
        if (leaderboardHandle == 0)
            return nullptr;
        return leaderboardNameKept ? leaderboardName : askBoardName();
    }
    // The name kept when the board was found, and its length in bytes; null when there is none
    // kept.
    const char* keptBoardName(size_t& length) const {
        length = leaderboardNameLength;
        return leaderboardHandle != 0 && leaderboardNameKept ? leaderboardName : nullptr;
    }
    // Steam's count of the entries on the whole found board; -1 without a board or interface.
    int32_t boardEntries() const;
    // The details the slot's entry carries, 0 to 64 (Steam's count is how many the entry has,
    // of which at most 64 were read); -1 for a slot number outside 0 to 9.
    int32_t slotDetailCount(int32_t index) const {
        return static_cast<uint32_t>(index) < kSlots ? detailsKept[index] : -1;
    }
    // Null for a bad slot number, or a detail index outside 0 to that count - 1.
    const int32_t* slotDetail(int32_t index, int32_t detail) const {
        return static_cast<uint32_t>(index) < kSlots &&
                       static_cast<uint32_t>(detail) < static_cast<uint32_t>(detailsKept[index])
                   ? &details[index][detail]
                   : nullptr;
    }

    // Every status of a request still under way becomes -1; the others keep their value.
    void failRequestsInFlight();

    void handleFindResult(LeaderboardFindResult_t* payload, bool ioFailure);
    void handleScoresDownloaded(LeaderboardScoresDownloaded_t* payload, bool ioFailure);
    void handleScoreUploaded(LeaderboardScoreUploaded_t* payload, bool ioFailure);

    RequestStatus findStatus() const { return leaderboardStatus; }
    RequestStatus downloadStatus() const { return scoresStatus; }
    RequestStatus uploadStatus() const { return uploadRequestStatus; }
    // Entries the newest download answer delivered into the table, 0 to 10.
    int32_t deliveredEntries() const { return entryCount > 0 ? entryCount : 0; }
    // From the newest successful upload answer; 0 before one.
    int32_t uploadRank() const { return uploadGlobalRank; }
    bool uploadChanged() const { return uploadScoreChanged; }
    // True while isScoresReady is, Steam's friends interface is there, and Steam knows every
    // delivered entry's name. Asks Steam again only for the names still missing; never waits.
    bool namesReady();

    const CCallbackBase* binding(int index) const;

  private:
    static int32_t detailsRead(const LeaderboardEntry_t& entry) {
        return entry.details < 0 ? 0 : entry.details > kMaxDetails ? kMaxDetails : entry.details;
    }
    // Clears the board as every find does; the user-stats interface to ask, or null.
    ISteamUserStats* startFind();
    void armFind(SteamAPICall_t call);
    bool download(ELeaderboardDataRequest kind, int32_t start, int32_t end);
    bool upload(ELeaderboardUploadScoreMethod method, int32_t score);
    void emptySlot(int32_t index);
    void keepBoardName();
    const char* askBoardName() const;
    void askForMissingNames();

    SteamLeaderboard_t leaderboardHandle;
    int32_t entryCount;
    LeaderboardEntry_t entries[kSlots];
    int32_t details[kSlots][kMaxDetails]; // row i: slot i's details, detailsKept[i] of them
    // Slot i's detail count, entries[i].details held to 0..64 when the entry is read: the
    // readers, called every frame, then bound an index with one comparison.
    int32_t detailsKept[kSlots];
    bool scoresReady;
    CCallResult<Leaderboard, LeaderboardFindResult_t> findCallResult;
    CCallResult<Leaderboard, LeaderboardScoresDownloaded_t> downloadCallResult;
    CCallResult<Leaderboard, LeaderboardScoreUploaded_t> uploadCallResult;

    RequestStatus leaderboardStatus;
    RequestStatus scoresStatus;
    RequestStatus uploadRequestStatus;
    bool uploadScoreChanged;
    int32_t uploadGlobalRank;
    uint16_t missingNames; // bit i: slot i's user's name not yet known to Steam
    int32_t uploadDetails[kMaxDetails];
    int32_t uploadDetailCount;    // 1 + the highest index set since the last clear, 0 when none
    char leaderboardName[128];    // the found board's, "" while there is none
    size_t leaderboardNameLength; // in bytes, without the NUL
    bool leaderboardNameKept;     // leaderboardName holds the found board's name
    static_assert(sizeof(missingNames) * 8 >= kSlots, "a bit of missingNames for every slot");
};
