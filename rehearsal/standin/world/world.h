// The simulated Steam world: availability, the player, other users, leaderboards, faults and
// the stats results, as the steamsim_* functions configure them.
//
// Everything lives in fixed tables; Steam-facing code reads and updates it without allocating.
// Texts (names, nicknames, board names) are kept in a fixed arena cleared by steamsim_reset.
#pragma once

#include <stdint.h>

#include "rehearsal/standin/steamsim.h"

enum {
    kSimInitMessageBytes = 1024, // the start routine's message buffer, NUL included
    kSimMaxUsers = 256,
    kSimMaxBoards = 16,
    kSimMaxBoardEntries = 128,
    kSimMaxDetails = 64, // Steam keeps at most 64 details with a score
    kSimRequestKinds = 10,
    kSimTextBytes = 256 * 1024, // names, nicknames and board names, each with its NUL
    // Steam keeps a board's name below this many bytes, its NUL included: a longer name is no
    // board's, so finding it reports the board missing.
    kSimBoardNameBytes = 128,
};

struct SimConfig {
    int initResult = 0;           // SteamsimInitResult
    const char* initMessage = ""; // its reason
    bool loggedOn = true;
    uint32_t appId = 480;
    const char* playerName = "Player";
    uint64_t playerId = 76561198000000001ull;
    int faults[kSimRequestKinds] = {};
    int delays[kSimRequestKinds] = {};
    int32_t statsResult = 1;
    bool storeAccepted = true;
    int32_t storeResult = 1;
    int refusedEntryRead = -1;       // the entry index whose read fails, -1 none
    bool reportEntryDetails = false; // entry reads report reportedDetails, not their own count
    int32_t reportedDetails = 0;
    // the overlay and what Steam tells of the machine
    bool overlayEnabled = true;
    int overlayStayFrames = 2; // how long a game's overlay page stays before the player closes it
    uint32_t secondsSinceAppActive = 0;
    uint32_t serverRealTime = 1767225600; // 2026-01-01 00:00:00 UTC
    char ipCountry[4] = "US";
    uint8_t batteryPower = 255; // on mains power
    bool runningInVR = false;
    bool bigPicture = false;
    bool steamDeck = false;
};

struct SimUser {
    uint64_t steamId;
    const char* personaName;
    const char* nickname; // null when none is set
    bool isFriend;
    int nameDelayFrames;
    bool requested;   // RequestUserInformation asked for the name
    int requestFrame; // the frame it asked in
};

struct SimBoardEntry {
    uint64_t steamId;
    int32_t score;
    int32_t detailCount;
    int32_t details[kSimMaxDetails];
};

// Entries are kept in rank order: rank r is entries[r - 1]. A descending board ranks the
// highest score first, an ascending one the lowest.
struct SimBoard {
    const char* name;
    uint64_t handle;
    int sortMethod;  // 1 ascending, 2 descending
    int displayType; // 1 numeric, 2 seconds, 3 milliseconds
    bool created;    // made by a find-or-create request, not described with the world
    int count;
    SimBoardEntry entries[kSimMaxBoardEntries];
};

extern SimConfig g_simConfig;

// The reason a start failure of this result code usually gives.
const char* simUsualStartFailure(int result);

// Whether Steam may start: no start failure is configured.
inline bool simAvailable() {
    return g_simConfig.initResult == STEAMSIM_INIT_OK;
}

// Whether the player is logged off: a request that needs Steam's servers then gets its call
// and an answer flagged as an I/O failure, with no effect.
inline bool simLoggedOff() {
    return !g_simConfig.loggedOn;
}

SimUser* simFindUser(uint64_t steamId);
// The player's immediate friends, in the order the world added them; null past the last.
int simFriendCount();
const SimUser* simFriendAt(int index);
// Whether the user's persona name is known by now; the player's always is.
bool simNameKnown(const SimUser& user);

SimBoard* simBoardByName(const char* name);
SimBoard* simBoardByHandle(uint64_t handle);
// The user's rank (1 is best), 0 when the user has no entry.
int simBoardRank(const SimBoard& board, uint64_t steamId);
// Places the user's score with its details (count clamped to 0..64), replacing any earlier
// entry: below every entry of the same or a better score. False when the board is full and the
// user has no entry.
bool simBoardSet(SimBoard& board, uint64_t steamId, int32_t score, const int32_t* details = nullptr,
                 int detailCount = 0);
// Whether `score` ranks before `other` on the board.
bool simBoardBetter(const SimBoard& board, int32_t score, int32_t other);
// A new board made by a find-or-create request; null when the board table is full or the name
// cannot be kept.
SimBoard* simBoardCreate(const char* name, int sortMethod, int displayType);

int simFault(int request);
// Whether a read of the downloaded entry at this index is refused.
bool simEntryReadRefused(int index);
int simDelay(int request);

// Resets of the other parts, called by steamsim_reset.
void simResetClient();
// The client object for "SteamClient017" unless withheld; null otherwise.
void* simClient017(const char* version);
// Whether the client serves this interface version at all.
bool simKnowsVersion(const char* version);
void simResetUserStats();
void simResetRemoteStorage();
