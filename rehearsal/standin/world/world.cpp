// The configured world and the steamsim_* functions that configure it, plus steamsim_reset.
//
// Guarantees: boards rank by score, highest first, ties in the order the scores were placed;
// a user is on a board at most once; board handles are non-zero and stay the same until a
// reset; names are kept and compared exactly, any length (up to the text arena's 256 KiB);
// a board name of kSimBoardNameBytes or more is no board's, as in Steam. A world beyond the
// tables (users, boards, entries, texts) is never cut silently: each overflow is reported as
// a limit of the stand-in (steamsim_limit_hits), not as the plugin's violation.
#include "rehearsal/standin/world/world.h"

#include <string.h>

#include "rehearsal/standin/face.h"
#include "rehearsal/standin/world/answers.h"
#include "rehearsal/standin/world/apps.h"
#include "rehearsal/standin/world/log.h"
#include "rehearsal/standin/world/overlay.h"
#include "rehearsal/standin/world/text_pool.h"
#include "rehearsal/standin/world/world_stats.h"

SimConfig g_simConfig;

namespace {

SimUser g_users[kSimMaxUsers];
int g_userCount = 0;
SimBoard g_boards[kSimMaxBoards];
int g_boardCount = 0;
SimTextPool<kSimTextBytes> g_texts;

// A kept copy of text; "" when text is null or the arena is full (reported).
const char* keep(const char* text) {
    if (text == nullptr)
        return "";
    const char* copy = g_texts.copy(text);
    if (copy == nullptr) {
        simLimit("the names of the world take more than %d KiB", kSimTextBytes / 1024);
        return "";
    }
    return copy;
}

// Steam names no board "" and none of kSimBoardNameBytes or more: no find finds such a
// name, no find-or-create makes it.
bool boardNameFits(const char* name) {
    const size_t length = strnlen(name, kSimBoardNameBytes);
    return length > 0 && length < kSimBoardNameBytes;
}

bool validRequest(int request) {
    return request >= 0 && request < kSimRequestKinds;
}

} // namespace

SimUser* simFindUser(uint64_t steamId) {
    for (int i = 0; i < g_userCount; ++i)
        if (g_users[i].steamId == steamId)
            return &g_users[i];
    return nullptr;
}

bool simNameKnown(const SimUser& user) {
    if (user.nameDelayFrames <= 0)
        return true;
    return user.requested && simFrame() - user.requestFrame >= user.nameDelayFrames;
}

SimBoard* simBoardByName(const char* name) {
    if (name == nullptr || !boardNameFits(name))
        return nullptr;
    for (int i = 0; i < g_boardCount; ++i)
        if (strcmp(g_boards[i].name, name) == 0)
            return &g_boards[i];
    return nullptr;
}

SimBoard* simBoardByHandle(uint64_t handle) {
    for (int i = 0; i < g_boardCount; ++i)
        if (g_boards[i].handle == handle)
            return &g_boards[i];
    return nullptr;
}

int simBoardRank(const SimBoard& board, uint64_t steamId) {
    for (int i = 0; i < board.count; ++i)
        if (board.entries[i].steamId == steamId)
            return i + 1;
    return 0;
}

bool simBoardBetter(const SimBoard& board, int32_t score, int32_t other) {
    return board.sortMethod == 1 ? score < other : score > other;
}

bool simBoardSet(SimBoard& board, uint64_t steamId, int32_t score, const int32_t* details,
                 int detailCount) {
    const int rank = simBoardRank(board, steamId);
    if (rank > 0) {
        memmove(&board.entries[rank - 1], &board.entries[rank],
                sizeof(SimBoardEntry) * static_cast<size_t>(board.count - rank));
        --board.count;
    } else if (board.count == kSimMaxBoardEntries) {
        return false;
    }
    int at = 0;
    while (at < board.count && !simBoardBetter(board, score, board.entries[at].score))
        ++at;
    memmove(&board.entries[at + 1], &board.entries[at],
            sizeof(SimBoardEntry) * static_cast<size_t>(board.count - at));
    SimBoardEntry& entry = board.entries[at];
    memset(&entry, 0, sizeof(entry));
    entry.steamId = steamId;
    entry.score = score;
    if (details != nullptr && detailCount > 0) {
        entry.detailCount = detailCount < kSimMaxDetails ? detailCount : kSimMaxDetails;
        memcpy(entry.details, details, sizeof(int32_t) * static_cast<size_t>(entry.detailCount));
    }
    ++board.count;
    return true;
}

SimBoard* simBoardCreate(const char* name, int sortMethod, int displayType) {
    if (name == nullptr || !boardNameFits(name))
        return nullptr;
    if (g_boardCount == kSimMaxBoards) {
        simLimit("more than %d boards", kSimMaxBoards);
        return nullptr;
    }
    const char* kept = g_texts.copy(name);
    if (kept == nullptr) {
        simLimit("the names of the world take more than %d KiB", kSimTextBytes / 1024);
        return nullptr;
    }
    SimBoard& board = g_boards[g_boardCount];
    board.name = kept;
    board.handle = static_cast<uint64_t>(g_boardCount) + 1;
    board.sortMethod = sortMethod;
    board.displayType = displayType;
    board.created = false;
    board.count = 0;
    ++g_boardCount;
    return &board;
}

int simFault(int request) {
    return validRequest(request) ? g_simConfig.faults[request] : 0;
}

bool simEntryReadRefused(int index) {
    return g_simConfig.refusedEntryRead >= 0 && index == g_simConfig.refusedEntryRead;
}

int simDelay(int request) {
    return validRequest(request) ? g_simConfig.delays[request] : 0;
}

// ---- control API ----

int simFriendCount() {
    int n = 0;
    for (int i = 0; i < g_userCount; ++i)
        n += g_users[i].isFriend ? 1 : 0;
    return n;
}

const SimUser* simFriendAt(int index) {
    for (int i = 0; i < g_userCount; ++i)
        if (g_users[i].isFriend && index-- == 0)
            return &g_users[i];
    return nullptr;
}

void STEAMSIM_API steamsim_reset(void) {
    g_simConfig = SimConfig();
    g_userCount = 0;
    g_boardCount = 0;
    g_texts.clear();
    simResetAnswers();
    simResetClient();
    simResetFace();
    simResetUserStats();
    simResetWorldStats();
    simResetApps();
    simResetOverlay();
    simResetRemoteStorage();
    simResetLog();
}

void STEAMSIM_API steamsim_set_available(int available) {
    steamsim_set_init_failure(available != 0 ? STEAMSIM_INIT_OK : STEAMSIM_INIT_NO_CLIENT, nullptr);
}

const char* simUsualStartFailure(int result) {
    static const char* const kUsual[] = {
        "",
        ("No appID found.  Either launch the game from Steam, or put the file steam_appid.txt "
         "containing the correct appID in your game folder."),
        "Cannot create IPC pipe to Steam client process.  Steam is probably not running.",
        "No SteamUser023",
    };
    const bool known = result >= STEAMSIM_INIT_OK && result <= STEAMSIM_INIT_NO_INTERFACE;
    return known ? kUsual[result] : "";
}

void STEAMSIM_API steamsim_set_init_failure(int result, const char* message) {
    g_simConfig.initResult = result;
    g_simConfig.initMessage =
        message != nullptr && message[0] != '\0' ? keep(message) : simUsualStartFailure(result);
}

void STEAMSIM_API steamsim_set_logged_on(int loggedOn) {
    g_simConfig.loggedOn = loggedOn != 0;
}

void STEAMSIM_API steamsim_set_app_id(uint32_t appId) {
    g_simConfig.appId = appId;
}

void STEAMSIM_API steamsim_set_player(const char* personaName, uint64_t steamId) {
    g_simConfig.playerName = keep(personaName);
    g_simConfig.playerId = steamId;
}

void STEAMSIM_API steamsim_add_user(uint64_t steamId, const char* personaName, const char* nickname,
                                    int isFriend, int nameDelayFrames) {
    SimUser* user = simFindUser(steamId);
    if (user == nullptr) {
        if (g_userCount == kSimMaxUsers) {
            simLimit("more than %d users", kSimMaxUsers);
            return;
        }
        user = &g_users[g_userCount++];
    }
    user->steamId = steamId;
    user->personaName = keep(personaName);
    user->nickname = nickname != nullptr && nickname[0] != '\0' ? keep(nickname) : nullptr;
    user->isFriend = isFriend != 0;
    user->nameDelayFrames = nameDelayFrames > 0 ? nameDelayFrames : 0;
    user->requested = false;
    user->requestFrame = 0;
}

uint64_t STEAMSIM_API steamsim_add_board(const char* name) {
    return steamsim_add_sorted_board(name, 2, 1);
}

uint64_t STEAMSIM_API steamsim_add_sorted_board(const char* name, int sortMethod, int displayType) {
    if (name == nullptr || !boardNameFits(name))
        return 0;
    if (SimBoard* existing = simBoardByName(name))
        return existing->handle;
    SimBoard* board = simBoardCreate(name, sortMethod == 1 ? 1 : 2, displayType);
    return board != nullptr ? board->handle : 0;
}

void STEAMSIM_API steamsim_add_entry(const char* board, uint64_t steamId, int32_t score) {
    steamsim_add_entry_details(board, steamId, score, nullptr, 0);
}

void STEAMSIM_API steamsim_add_entry_details(const char* board, uint64_t steamId, int32_t score,
                                             const int32_t* details, int detailCount) {
    if (SimBoard* b = simBoardByName(board))
        if (!simBoardSet(*b, steamId, score, details, detailCount))
            simLimit("more than %d entries on one board", kSimMaxBoardEntries);
}

int STEAMSIM_API steamsim_board_details(const char* board, uint64_t steamId, int32_t* out,
                                        int max) {
    const SimBoard* b = simBoardByName(board);
    const int rank = b != nullptr ? simBoardRank(*b, steamId) : 0;
    if (rank == 0)
        return -1;
    const SimBoardEntry& e = b->entries[rank - 1];
    for (int i = 0; out != nullptr && i < e.detailCount && i < max; ++i)
        out[i] = e.details[i];
    return e.detailCount;
}

int STEAMSIM_API steamsim_board_info(const char* board, int* sortMethod, int* displayType) {
    const SimBoard* b = simBoardByName(board);
    if (b == nullptr)
        return 0;
    if (sortMethod != nullptr)
        *sortMethod = b->sortMethod;
    if (displayType != nullptr)
        *displayType = b->displayType;
    return b->created ? 2 : 1;
}

int STEAMSIM_API steamsim_board_entry_count(const char* board) {
    const SimBoard* b = simBoardByName(board);
    return b != nullptr ? b->count : 0;
}

int32_t STEAMSIM_API steamsim_board_score(const char* board, uint64_t steamId) {
    const SimBoard* b = simBoardByName(board);
    const int rank = b != nullptr ? simBoardRank(*b, steamId) : 0;
    return rank > 0 ? b->entries[rank - 1].score : INT32_MIN;
}

void STEAMSIM_API steamsim_set_fault(int request, int fault) {
    if (validRequest(request))
        g_simConfig.faults[request] = fault;
}

void STEAMSIM_API steamsim_set_delay(int request, int frames) {
    if (validRequest(request))
        g_simConfig.delays[request] = frames > 0 ? frames : 0;
}

void STEAMSIM_API steamsim_refuse_entry_read(int index) {
    g_simConfig.refusedEntryRead = index >= 0 ? index : -1;
}

void STEAMSIM_API steamsim_report_entry_details(int count) {
    g_simConfig.reportEntryDetails = count != -1;
    g_simConfig.reportedDetails = count;
}

void STEAMSIM_API steamsim_set_stats_result(int32_t result) {
    g_simConfig.statsResult = result;
}

void STEAMSIM_API steamsim_set_store_result(int accepted, int32_t result) {
    g_simConfig.storeAccepted = accepted != 0;
    g_simConfig.storeResult = result;
}
