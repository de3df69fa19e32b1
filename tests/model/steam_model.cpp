/*
 * Simulates Steam in memory as the plugin would meet it: stats, achievements, leaderboards, DLC,
 * cloud files, friends, the overlay and rich presence. A request is counted, meets the fault set
 * for its kind and, unless refused or lost, queues an answer with a due frame. runFrame moves the
 * frame counter on, does the work postponed to the due frame and hands the answers over. Uploads
 * and downloads touch the board only then, while stats and achievements change at once. Name
 * lookups and the overlay measure time by the same counter, which stands still until init
 * succeeds.
 */
#include "tests/model/steam_model.h"

#include "rehearsal/standin/steamsim.h"
#include "tests/model/step_values.h"
#include "tests/model/world_data.h"

namespace model {

const char* const kSentNames[kSentKinds] = {
    "RequestCurrentStats",
    "SetAchievement",
    "StoreStats",
    "FindLeaderboard",
    "UploadLeaderboardScore",
    "DownloadLeaderboardEntries",
    "FindOrCreateLeaderboard",
    "RequestGlobalAchievementPercentages",
    "GetNumberOfCurrentPlayers",
    "InstallDLC",
    "UninstallDLC",
    "FileWriteAsync",
    "FileReadAsync",
};

SteamModel::SteamModel()
    : appId_(kDefaultAppId), players_(kWorldPlayers), quota_(kWorldCloudQuota) {
    for (int i = 0; i < kWorldCloudFileCount; ++i) {
        const WorldCloudFile& f = kWorldCloudFiles[i];
        files_.push_back(CloudFile{f.name, f.data, f.timestamp, f.persisted});
    }
    for (int i = 0; i < kWorldStatCount; ++i) {
        const WorldStat& s = kWorldStats[i];
        stats_.push_back(Stat{s.name, s.isFloat, s.intValue, s.floatValue});
    }
    for (int i = 0; i < kWorldAchievementCount; ++i) {
        const WorldAchievement& a = kWorldAchievements[i];
        achievements_.push_back(ModelAchievement{textAt(&a.apiName, 0), textAt(&a.displayName, 0),
                                                 a.description, a.hidden, a.unlocked, a.percent});
    }
    // Sort 2 puts the higher score first (see better).
    for (int i = 0; i < kWorldBoardCount; ++i)
        boards_.push_back(Board{kWorldBoards[i], {}, 2});
    for (int i = 0; i < kWorldDlcCount; ++i) {
        // Installed needs owned, whatever the table says, and a DLC that is not owned gets
        // purchase time 0.
        const WorldDlc& d = kWorldDlc[i];
        dlc_.push_back(ModelDlc{d.appId, textAt(&d.name, 0), d.owned, d.owned && d.installed,
                                d.available, d.owned ? d.purchaseTime : 0});
    }
    // Runs after the boards exist, and goes through `place` so that the ranks come from the
    // scores. Among equal scores the earlier table row ranks higher. A row that names no known
    // board is dropped.
    for (int i = 0; i < kWorldEntryCount; ++i)
        for (Board& b : boards_)
            if (b.name == kWorldEntries[i].board)
                place(
                    b, kWorldEntries[i].steamId, kWorldEntries[i].score,
                    std::vector<int32_t>(kWorldEntries[i].details,
                                         kWorldEntries[i].details + kWorldEntries[i].detailCount));
}

const WorldUser* SteamModel::user(uint64_t steamId) const {
    for (int i = 0; i < kWorldUserCount; ++i)
        if (kWorldUsers[i].steamId == steamId)
            return &kWorldUsers[i];
    return nullptr;
}

// Ranks start at 1, so 0 can mean "not on this board" and callers can test the result as a
// condition.
int SteamModel::rankOf(const Board& board, uint64_t steamId) const {
    for (size_t i = 0; i < board.ranked.size(); ++i)
        if (board.ranked[i].steamId == steamId)
            return static_cast<int>(i) + 1;
    return 0;
}

// Strict on purpose: an equal score is not better, which keeps ties in order of arrival in `place`
// and makes an equal upload count as no change in `complete`.
bool SteamModel::better(const Board& board, int32_t score, int32_t other) {
    return board.sort == 1 ? score < other : score > other;
}

// The best score first by the board's sort; a newly placed score goes below every equal one.
void SteamModel::place(Board& board, uint64_t steamId, int32_t score,
                       const std::vector<int32_t>& details) {
    // The old entry goes first, so a user has at most one entry and is not ranked against their
    // own earlier score.
    if (const int old = rankOf(board, steamId))
        board.ranked.erase(board.ranked.begin() + (old - 1));
    // With sort 2 and the scores 50, 40, 40, 30, a new 40 passes the first three and lands at
    // position 3, which is rank 4.
    size_t at = 0;
    while (at < board.ranked.size() && !better(board, score, board.ranked[at].score))
        ++at;
    board.ranked.insert(board.ranked.begin() + at, Entry{steamId, score, details});
}

// Board handles are positions counted from 1. Handle 0 and handles past the end are no board and
// give 0.
int32_t SteamModel::boardEntryCount(int board) const {
    return board >= 1 && board <= static_cast<int>(boards_.size())
               ? static_cast<int32_t>(boards_[static_cast<size_t>(board - 1)].ranked.size())
               : 0;
}

std::string SteamModel::boardName(int board) const {
    return board >= 1 && board <= static_cast<int>(boards_.size())
               ? boards_[static_cast<size_t>(board - 1)].name
               : "";
}

// Cuts the range to the ranks that exist: -2 to 3 on a board of 10 gives ranks 1, 2 and 3, and a
// reversed range gives none. The bounds are 64 bits wide so that a rank plus any 32-bit offset
// cannot overflow.
void SteamModel::addRanks(std::vector<BoardRow>& rows, const Board& board, int64_t first,
                          int64_t last) const {
    const int64_t count = static_cast<int64_t>(board.ranked.size());
    for (int64_t r = first < 1 ? 1 : first; r <= last && r <= count; ++r) {
        const Entry& e = board.ranked[static_cast<size_t>(r - 1)];
        rows.push_back(BoardRow{e.steamId, static_cast<int32_t>(r), e.score, e.details});
    }
}

void SteamModel::queue(const Answer& answer, int delay, int request, int32_t a0, int32_t a1,
                       int32_t a2) {
    Queued q;
    q.answer = answer;
    // With delay 0 an answer is due at the next runFrame, never in the current frame: queued at
    // frame 5, it is due at frame 6.
    q.dueFrame = frame_ + 1 + delay;
    q.request = request;
    q.args[0] = a0;
    q.args[1] = a1;
    q.args[2] = a2;
    // Method 1 keeps the better score. uploadScore overwrites it after queueing.
    q.method = 1;
    queue_.push_back(q);
}

// Queues an answer nobody asked for: no request is counted and no fault applies. The caller picks
// the game ID, so it can also be another app's.
void SteamModel::queueStatsReceived(uint64_t gameId, int32_t result) {
    Answer a = {};
    a.kind = kStatsAnswer;
    a.gameId = gameId;
    a.result = result;
    queue(a, 0);
}

bool SteamModel::init() {
    if (started_)
        return true;               // Valve's library: a start while started succeeds at once
    if (available_ && appId_ != 0) // Valve's library fails to start without an app ID
        started_ = true;
    return started_;
}

// Counted before the fault is looked at, so a refused request still counts as sent.
bool SteamModel::requestCurrentStats() {
    ++sent_[kSentStats];
    const int fault = faults_[STEAMSIM_STATS];
    if (fault == STEAMSIM_FAULT_CALL_ZERO)
        return false;
    // This answer is a callback without a call handle, so there is no I/O failure flag to carry.
    // Both faults look the same to the plugin: accepted, then silence.
    if (fault == STEAMSIM_FAULT_NO_ANSWER || fault == STEAMSIM_FAULT_IO_FAILURE)
        return true;
    Answer a = {};
    a.kind = kStatsAnswer;
    a.gameId = appId_; // Steam's game ID of an app: the app ID, zero-extended
    a.result = statsResult_;
    queue(a, delays_[STEAMSIM_STATS]);
    return true;
}

bool SteamModel::storeStats() {
    ++sent_[kSentStore];
    const int fault = faults_[STEAMSIM_STATS_STORE];
    if (!storeAccepted_ || fault == STEAMSIM_FAULT_CALL_ZERO)
        return false;
    if (fault == STEAMSIM_FAULT_NO_ANSWER || fault == STEAMSIM_FAULT_IO_FAILURE)
        return true;
    Answer a = {};
    a.kind = kStoredAnswer;
    a.gameId = appId_;
    // The result is fixed when the request is made. Changing storeResult_ later does not alter an
    // answer already queued.
    a.result = storeResult_;
    queue(a, delays_[STEAMSIM_STATS_STORE]);
    return true;
}

// Unlocks at once, without waiting for storeStats. An unknown name returns false but has been
// counted as sent. The comma expression assigns first, then returns true.
bool SteamModel::setAchievement(const std::string& name) {
    ++sent_[kSentSetAchievement];
    for (ModelAchievement& a : achievements_)
        if (a.apiName == name)
            return a.unlocked = true, true;
    return false;
}

// The type must match as well as the name: asking for a float stat here returns false and leaves
// `value` alone.
bool SteamModel::statInt(const std::string& name, int32_t& value) const {
    for (const Stat& s : stats_)
        if (s.name == name && !s.isFloat)
            return value = s.intValue, true;
    return false;
}

bool SteamModel::statFloat(const std::string& name, float& value) const {
    for (const Stat& s : stats_)
        if (s.name == name && s.isFloat)
            return value = s.floatValue, true;
    return false;
}

bool SteamModel::setStatInt(const std::string& name, int32_t value) {
    for (Stat& s : stats_)
        if (s.name == name && !s.isFloat)
            return s.intValue = value, true;
    return false;
}

bool SteamModel::setStatFloat(const std::string& name, float value) {
    for (Stat& s : stats_)
        if (s.name == name && s.isFloat)
            return s.floatValue = value, true;
    return false;
}

const ModelAchievement* SteamModel::achievement(const std::string& name) const {
    for (const ModelAchievement& a : achievements_)
        if (a.apiName == name)
            return &a;
    return nullptr;
}

// Gives -1 for an unknown name, 1 for unlocked and 0 for locked.
int SteamModel::achievementState(const std::string& name) const {
    const ModelAchievement* a = achievement(name);
    return a == nullptr ? -1 : a->unlocked ? 1 : 0;
}

bool SteamModel::clearAchievement(const std::string& name) {
    for (ModelAchievement& a : achievements_)
        if (a.apiName == name)
            return a.unlocked = false, true;
    return false;
}

// Refused for an unknown or unlocked achievement and once the goal is reached: 9 of 10 is
// accepted, 10 of 10 is not.
bool SteamModel::indicateProgress(const std::string& name, uint32_t current, uint32_t max) const {
    const ModelAchievement* a = achievement(name);
    return a != nullptr && !a->unlocked && current < max;
}

uint64_t SteamModel::requestPercentages() {
    uint64_t call;
    Answer a;
    if (!startRequest(STEAMSIM_PERCENTAGES, kSentPercentages, kPercentagesAnswer, call, a))
        return call;
    // These are Steam's result codes: 1 is OK and 2 is a general failure.
    a.result = faults_[STEAMSIM_PERCENTAGES] == STEAMSIM_FAULT_NOT_FOUND || !loggedOn_ ? 2 : 1;
    queue(a, delays_[STEAMSIM_PERCENTAGES]);
    return call;
}

uint64_t SteamModel::requestPlayers() {
    uint64_t call;
    Answer a;
    if (!startRequest(STEAMSIM_PLAYERS, kSentPlayers, kPlayersAnswer, call, a))
        return call;
    a.success = faults_[STEAMSIM_PLAYERS] != STEAMSIM_FAULT_NOT_FOUND && loggedOn_;
    a.players = a.success ? players_ : 0;
    queue(a, delays_[STEAMSIM_PLAYERS]);
    return call;
}

// A request of one kind meets its fault: call handle 0 (returned as 0), no answer (a call
// but nothing queued), or an answer of `kind`, flagged on an I/O failure, which a logged-off
// player's request always is unless it works logged off (the cloud's). True when the caller is
// to fill in and queue `answer`.
bool SteamModel::startRequest(int request, SentKind sent, AnswerKind kind, uint64_t& call,
                              Answer& answer, bool worksLoggedOff) {
    ++sent_[sent];
    const int fault = faults_[request];
    // Set before the first return, because callers pass `call` on as their own result even when
    // this returns false.
    call = 0;
    if (fault == STEAMSIM_FAULT_CALL_ZERO)
        return false;
    // Taken before the no-answer test, so a lost request still has a handle of its own that no
    // later request gets.
    call = nextCall_++;
    if (fault == STEAMSIM_FAULT_NO_ANSWER)
        return false;
    answer = Answer{};
    answer.kind = kind;
    answer.call = call;
    answer.ioFailure = fault == STEAMSIM_FAULT_IO_FAILURE || (!loggedOn_ && !worksLoggedOff);
    return true;
}

// Steam keeps board names below 128 bytes with the NUL, and names no board "": such a name is
// no board's, found by no find and made by no find-or-create.
bool SteamModel::isBoardName(const std::string& name) {
    // size() leaves out the NUL: 127 bytes pass, 128 do not.
    return !name.empty() && name.size() < 128;
}

uint64_t SteamModel::findLeaderboard(const std::string& name) {
    uint64_t call;
    Answer a;
    if (!startRequest(STEAMSIM_FIND, kSentFind, kFindAnswer, call, a))
        return call;
    // The board is looked up when the request is made, not when the answer is due. A board created
    // in between is therefore not in this answer.
    if (faults_[STEAMSIM_FIND] != STEAMSIM_FAULT_NOT_FOUND && loggedOn_ && isBoardName(name))
        for (size_t i = 0; i < boards_.size(); ++i)
            if (boards_[i].name == name)
                a.board = static_cast<int>(i) + 1;
    queue(a, delays_[STEAMSIM_FIND]);
    return call;
}

uint64_t SteamModel::findOrCreateLeaderboard(const std::string& name, int32_t sort,
                                             int32_t display) {
    uint64_t call;
    Answer a;
    if (!startRequest(STEAMSIM_FIND, kSentFindOrCreate, kFindAnswer, call, a))
        return call;
    if (faults_[STEAMSIM_FIND] != STEAMSIM_FAULT_NOT_FOUND && loggedOn_ && isBoardName(name)) {
        // An existing board is returned as it is. The sort asked for is ignored and does not
        // reorder it.
        for (size_t i = 0; i < boards_.size(); ++i)
            if (boards_[i].name == name)
                a.board = static_cast<int>(i) + 1;
        // The world's boards and the names steps try stay below the stand-in's board limit.
        if (a.board == 0 && (sort == 1 || sort == 2) && display >= 1 && display <= 3) {
            // The board exists from this moment, even while the answer waits in the queue, so a
            // find sent in the meantime finds it.
            boards_.push_back(Board{name, {}, sort});
            a.board = static_cast<int>(boards_.size());
        }
    }
    queue(a, delays_[STEAMSIM_FIND]);
    return call;
}

uint64_t SteamModel::uploadScore(int board, int32_t score, int method,
                                 const std::vector<int32_t>& details) {
    uint64_t call;
    Answer a;
    if (!startRequest(STEAMSIM_UPLOAD, kSentUpload, kUploadAnswer, call, a))
        return call;
    a.board = board;
    // Whether the upload is turned down is decided now and carried as the last argument. A fault
    // cleared or a login before the due frame does not rescue it.
    queue(a, delays_[STEAMSIM_UPLOAD], STEAMSIM_UPLOAD, 0, score,
          faults_[STEAMSIM_UPLOAD] == STEAMSIM_FAULT_NOT_FOUND || !loggedOn_);
    // `queue` has no parameters for the method and the details, so they are added to the item it
    // has just pushed. Nothing may be queued in between.
    queue_.back().method = method;
    queue_.back().details = details;
    return call;
}

uint64_t SteamModel::downloadEntries(int board, int request, int32_t start, int32_t end) {
    uint64_t call;
    Answer a;
    if (!startRequest(STEAMSIM_DOWNLOAD, kSentDownload, kDownloadAnswer, call, a))
        return call;
    // The entries are read when the answer comes due, so uploads completed by then are included. A
    // negative request tells runFrame to skip that work, which leaves the rows empty.
    a.board = board;
    // Logged off, the answer takes no entries.
    queue(a, delays_[STEAMSIM_DOWNLOAD], loggedOn_ ? STEAMSIM_DOWNLOAD : -1, request, start, end);
    return call;
}

// The work an upload or download does on the board when its answer comes due.
void SteamModel::complete(Queued& q) {
    Answer& a = q.answer;
    // DLC answers carry an app ID instead of a board, so they must be handled before the board
    // check. Only an owned DLC becomes installed.
    if (q.request == STEAMSIM_DLC_INSTALL) {
        if (ModelDlc* dlc = findDlc(a.appId))
            dlc->installed = dlc->owned;
        return;
    }
    if (a.board < 1 || a.board > static_cast<int>(boards_.size()))
        return;
    Board& board = boards_[static_cast<size_t>(a.board - 1)];
    if (q.request == STEAMSIM_UPLOAD) {
        if (q.args[2] != 0) // not-found fault or logged off: success 0, board untouched
            return;
        const int previous = rankOf(board, kPlayerId);
        const int32_t score = q.args[1];
        // The world's boards stay far below the stand-in's entry limit, so a new entry always
        // finds room and the upload succeeds.
        const bool force = q.method == 2;
        // A first entry is always a change. Suppose the old score is 100 on a board with sort 2:
        // an upload of 80 changes nothing by method 1, but replaces the score by method 2.
        bool change = previous == 0;
        if (!change) {
            const int32_t old = board.ranked[static_cast<size_t>(previous - 1)].score;
            change = force ? score != old : better(board, score, old);
        }
        // A forced upload of the same score reports no change, yet is placed again: it takes the
        // new details and drops below its equals.
        if (change || force)
            place(board, kPlayerId, score, q.details);
        a.success = true;
        a.scoreChanged = change;
        // Read after placing, so it is the new rank, or the unchanged one when the old score was
        // kept.
        a.globalRank = rankOf(board, kPlayerId);
        return;
    }
    const int request = q.args[0];
    const int32_t start = q.args[1];
    const int32_t end = q.args[2];
    // Request 0 takes start and end as ranks. Request 1 takes them as offsets from the player, so
    // rank 5 with -2 to 2 gives ranks 3 to 7, and a player without an entry gets no rows.
    if (request == 0) {
        addRanks(a.rows, board, start, end);
    } else if (request == 1) {
        if (const int rank = rankOf(board, kPlayerId))
            addRanks(a.rows, board, static_cast<int64_t>(rank) + start,
                     static_cast<int64_t>(rank) + end);
    } else {
        // The player and friends only, over the whole board: start and end are not used, and rows
        // keep their global ranks, so these can have gaps.
        for (size_t i = 0; i < board.ranked.size(); ++i) {
            const uint64_t id = board.ranked[i].steamId;
            const WorldUser* u = user(id);
            if (id == kPlayerId || (u != nullptr && u->isFriend))
                a.rows.push_back(BoardRow{id, static_cast<int32_t>(i) + 1, board.ranked[i].score,
                                          board.ranked[i].details});
        }
    }
}

std::vector<Answer> SteamModel::runFrame() {
    // Before a successful init no frame passes, and queued answers keep waiting.
    if (!started_)
        return {};
    ++frame_;
    std::vector<Answer> due;
    std::vector<Queued> later;
    // Answers due in the same frame are completed and delivered in the order they were queued. A
    // download queued after an upload therefore sees its score when both come due together.
    for (Queued& q : queue_) {
        if (q.dueFrame > frame_) {
            later.push_back(q);
            continue;
        }
        if (q.request >= 0)
            complete(q);
        // Copied after `complete`, which fills in the ranks and rows.
        due.push_back(q.answer);
    }
    queue_.swap(later);
    return due;
}

uint64_t SteamModel::playerSteamId() const {
    return kPlayerId;
}

bool SteamModel::nameKnown(uint64_t steamId) const {
    if (steamId == kPlayerId)
        return true;
    const WorldUser* u = user(steamId);
    if (u == nullptr)
        return false;
    if (u->nameDelayFrames <= 0)
        return true;
    // Asked at frame 10 with a delay of 3, the name is known from frame 13. A delayed name that
    // was never asked for stays unknown.
    for (const auto& asked : nameRequests_)
        if (asked.first == steamId)
            return frame_ - asked.second >= u->nameDelayFrames;
    return false;
}

// As in Steam, true means the name still has to come and false means it is already there.
bool SteamModel::requestUserInformation(uint64_t steamId) {
    if (nameKnown(steamId))
        return false;
    // A user outside the world is not recorded, so the caller is told to wait for a name that
    // never becomes known.
    const WorldUser* u = user(steamId);
    if (u == nullptr)
        return true;
    // Asking again does not restart the wait.
    for (const auto& asked : nameRequests_)
        if (asked.first == steamId)
            return true;
    nameRequests_.push_back(std::make_pair(steamId, frame_));
    return true;
}

std::string SteamModel::nickname(uint64_t steamId) const {
    const WorldUser* u = user(steamId);
    return u != nullptr && u->nickname != nullptr ? u->nickname : "";
}

std::string SteamModel::friendPersonaName(uint64_t steamId) const {
    // The player's name comes from playerName_, not from the world's user table, and needs no
    // request.
    if (steamId == kPlayerId)
        return playerName_;
    const WorldUser* u = user(steamId);
    if (u == nullptr || !nameKnown(steamId))
        return "";
    return u->personaName;
}

} // namespace model

namespace model {

static_assert(SteamModel::kOverlayStay == kOverlayStayFrames, "the world's overlay stay");

// Opened at frame 10 for 5 frames, the overlay reports open at frame 11 and closed at 16. Further
// openings are ignored until frame 16. overlayClosesAt_ uses the same sum as `queue`, and the two
// must stay alike.
void SteamModel::openOverlay(int frames) {
    if (!overlayEnabled_ || frame_ < overlayClosesAt_)
        return;
    Answer a = {};
    a.kind = kOverlayAnswer;
    a.active = true;
    queue(a, 0);
    a.active = false;
    queue(a, frames);
    overlayClosesAt_ = frame_ + 1 + frames;
}

// Queues the bare callback: it neither asks whether the overlay is enabled nor moves
// overlayClosesAt_.
void SteamModel::queueOverlay(bool active) {
    Answer a = {};
    a.kind = kOverlayAnswer;
    a.active = active;
    queue(a, 0);
}

bool SteamModel::setRichPresence(const std::string& key, const std::string& value) {
    // Steam's limits count the NUL, so a key may have 63 bytes and a value 255.
    if (key.size() >= 64)
        return false;
    for (size_t i = 0; i < presence_.size(); ++i)
        if (presence_[i].first == key) {
            // An empty value removes the key. Erasing inside the loop works because the function
            // returns before the index is used again.
            if (value.empty())
                presence_.erase(presence_.begin() + static_cast<long>(i));
            else if (value.size() >= 256)
                return false;
            else
                presence_[i].second = value;
            return true;
        }
    // Removing a key that was not set also succeeds, even when the table is full.
    if (value.empty())
        return true;
    // The limit of 20 keys applies only to new ones; a key already present can still be changed.
    if (value.size() >= 256 || presence_.size() == 20)
        return false;
    presence_.push_back({key, value});
    return true;
}

int SteamModel::friendCount() const {
    int n = 0;
    for (int i = 0; i < kWorldUserCount; ++i)
        n += kWorldUsers[i].isFriend ? 1 : 0;
    return n;
}

uint64_t SteamModel::friendAt(int index) const {
    // The index counts down only at friends, because && skips the decrement for other users. Index
    // 1 passes the first friend and returns the second. A negative index or one past the last
    // friend gives 0.
    for (int i = 0; i < kWorldUserCount; ++i)
        if (kWorldUsers[i].isFriend && index-- == 0)
            return kWorldUsers[i].steamId;
    return 0;
}

} // namespace model
