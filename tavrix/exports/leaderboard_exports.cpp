// One leaderboard: finding it, uploading with or without details, downloading entries, reading
// them slot by slot, and what happened to each kind of request. The Leaderboard service's
// exports.
#include "tavrix/engine/decimal_text.h"
#include "tavrix/exports/exports.h"
#include "tavrix/exports/guard.h"
#include "tavrix/leaderboard/leaderboard.h"

namespace {

// A slot reader, after the guards: -1 for an index outside 0 to 9, else what `read` gives for
// the slot's entry.
template <typename Row, typename Read> EngineNumber readSlot(EngineNumber index, Read read) {
    // Row must be one without a string record, as this overload of withService asserts. Readers
    // that also write a record, such as getLeaderboardItem_Name, therefore look up the slot
    // themselves.
    return withService<Row>([index, read](Leaderboard& board) -> EngineNumber {
        const LeaderboardEntry_t* entry = board.slot(engineToInt(index));
        // The null test has to come before read, which takes a reference. The -1 equals the
        // noService column of these rows, so a script sees the same answer for an empty slot and
        // for a service that does not exist yet.
        return entry != nullptr ? read(*entry) : kEngineError;
    });
}

} // namespace

// The definitions here carry no extern "C"; they take it from the declarations in exports.h, which
// must be included first. This export returns the same number whether or not the service exists,
// so a script follows the search with getLeaderboardStatus.
EngineNumber findLeaderboard(EngineString* name) {
    return withService<row::findLeaderboard>(name, [](Leaderboard& board, const char* text) {
        board.find(text);
        return kNoResult;
    });
}

// An EngineNumber is the script's number times 1024: a score of 250 arrives as 256000, and
// engineToInt gives the board 250.
EngineNumber uploadScore(EngineNumber score) {
    return withService<row::uploadScore>([score](Leaderboard& board) {
        board.upload(engineToInt(score));
        return kNoResult;
    });
}

EngineNumber downloadScoresGlobal(EngineNumber start, EngineNumber end) {
    return withService<row::downloadScoresGlobal>([start, end](Leaderboard& board) {
        // Only what the board answers at once. The entries arrive later, and getScoresStatus tells
        // how the download went.
        return engineFromBool(board.downloadGlobal(engineToInt(start), engineToInt(end)));
    });
}

EngineNumber downloadScoresAroundUser(EngineNumber start, EngineNumber end) {
    return withService<row::downloadScoresAroundUser>([start, end](Leaderboard& board) {
        return engineFromBool(board.downloadAroundUser(engineToInt(start), engineToInt(end)));
    });
}

EngineNumber downloadScoresFriends() {
    return withService<row::downloadScoresFriends>(
        [](Leaderboard& board) { return engineFromBool(board.downloadFriends()); });
}

EngineNumber isLeaderboardReady() {
    return withService<row::isLeaderboardReady>(
        [](Leaderboard& board) { return engineFromBool(board.isLeaderboardReady()); });
}

// Without the service the row gives 0, which a Status reads as under way, so a script that polls
// too early goes on waiting and sees no failure.
EngineNumber getLeaderboardStatus() {
    return withService<row::getLeaderboardStatus>(
        [](Leaderboard& board) { return engineFromInt(board.findStatus()); });
}

EngineNumber getUploadStatus() {
    return withService<row::getUploadStatus>(
        [](Leaderboard& board) { return engineFromInt(board.uploadStatus()); });
}

EngineNumber getUploadRank() {
    return withService<row::getUploadRank>(
        [](Leaderboard& board) { return engineFromInt(board.uploadRank()); });
}

EngineNumber getUploadChanged() {
    return withService<row::getUploadChanged>(
        [](Leaderboard& board) { return engineFromBool(board.uploadChanged()); });
}

EngineNumber isScoresReady() {
    return withService<row::isScoresReady>(
        [](Leaderboard& board) { return engineFromBool(board.isScoresReady()); });
}

EngineNumber getScoresStatus() {
    return withService<row::getScoresStatus>(
        [](Leaderboard& board) { return engineFromInt(board.downloadStatus()); });
}

EngineNumber getLeaderboardEntryCount() {
    return withService<row::getLeaderboardEntryCount>(
        [](Leaderboard& board) { return engineFromInt(board.deliveredEntries()); });
}

EngineNumber isNamesReady() {
    return withService<row::isNamesReady>(
        [](Leaderboard& board) { return engineFromBool(board.namesReady()); });
}

EngineNumber getLeaderboardItem_Rank(EngineNumber index) {
    return readSlot<row::getLeaderboardItem_Rank>(
        index, [](const LeaderboardEntry_t& entry) { return engineFromInt(entry.globalRank); });
}

EngineNumber getLeaderboardItem_Score(EngineNumber index) {
    return readSlot<row::getLeaderboardItem_Score>(
        index, [](const LeaderboardEntry_t& entry) { return engineFromInt(entry.score); });
}

// The low 32 bits of the Steam ID, which the output conversion then wraps past 2^21.
EngineNumber getLeaderboardItem_AccountID(EngineNumber index) {
    return readSlot<row::getLeaderboardItem_AccountID>(index, [](const LeaderboardEntry_t& entry) {
        // The cast keeps the 32 bits as they are, so an ID of 0x80000000 or more is already
        // negative before the conversion. getLeaderboardItem_SteamID gives the whole ID as text.
        return engineFromInt(static_cast<int32_t>(entry.steamIDUser & 0xFFFFFFFFu));
    });
}

// Without a friends interface no name can be had: -1 and the record untouched.
EngineNumber getLeaderboardItem_Name(EngineNumber index, EngineString* name) {
    // The unnamed text is the record's present content, which the guard fetched only to prove that
    // there is a buffer. Writing goes through the captured record.
    return withService<row::getLeaderboardItem_Name>(
        name, [index, name](Leaderboard& board, const char*) -> EngineNumber {
            const LeaderboardEntry_t* entry = board.slot(engineToInt(index));
            // slotName is asked only for an entry that exists, and a single null test then covers
            // both an empty slot and a missing name.
            const char* text = entry != nullptr ? board.slotName(*entry) : nullptr;
            if (text == nullptr)
                return kEngineError;
            engineStringWrite(name, text);
            return kEngineTrue;
        });
}

EngineNumber getLeaderboardItem_SteamID(EngineNumber index, EngineString* id) {
    return withService<row::getLeaderboardItem_SteamID>(
        id, [index, id](Leaderboard& board, const char*) -> EngineNumber {
            const LeaderboardEntry_t* entry = board.slot(engineToInt(index));
            if (entry == nullptr)
                return kEngineError;
            // The largest 64-bit number, 18446744073709551615, has 20 digits, so 24 bytes hold it
            // with its terminator.
            char buffer[24];
            // decimalText is given the address of the last byte and works toward the front; the
            // text starts at the pointer it returns, not at buffer.
            engineStringWrite(id, decimalText(entry->steamIDUser, buffer + sizeof(buffer) - 1));
            return kEngineTrue;
        });
}

EngineNumber uploadScoreForce(EngineNumber score) {
    return withService<row::uploadScoreForce>([score](Leaderboard& board) {
        board.uploadForce(engineToInt(score));
        return kNoResult;
    });
}

EngineNumber setUploadDetail(EngineNumber index, EngineNumber value) {
    return withService<row::setUploadDetail>([index, value](Leaderboard& board) {
        // engineFromBool would give 0 for a refused detail; the row is an Int whose failure is -1,
        // so the two results are spelled out.
        return board.setUploadDetail(engineToInt(index), engineToInt(value)) ? kEngineTrue
                                                                             : kEngineError;
    });
}

EngineNumber clearUploadDetails() {
    return withService<row::clearUploadDetails>([](Leaderboard& board) {
        board.clearUploadDetails();
        return kNoResult;
    });
}

EngineNumber getLeaderboardItem_DetailCount(EngineNumber index) {
    return withService<row::getLeaderboardItem_DetailCount>([index](Leaderboard& board) {
        const int32_t count = board.slotDetailCount(engineToInt(index));
        // Zero is a real answer, an entry without details; only a negative count becomes -1.
        return count >= 0 ? engineFromInt(count) : kEngineError;
    });
}

EngineNumber getLeaderboardItem_Detail(EngineNumber index, EngineNumber detail) {
    return withService<row::getLeaderboardItem_Detail>([index, detail](Leaderboard& board) {
        const int32_t* value = board.slotDetail(engineToInt(index), engineToInt(detail));
        // The board returns a pointer so that a stored 0 stays distinct from a detail that is not
        // there.
        return value != nullptr ? engineFromInt(*value) : kEngineError;
    });
}

EngineNumber findOrCreateLeaderboard(EngineString* name, EngineNumber sortMethod,
                                     EngineNumber displayType) {
    // One record among three arguments, so the guard tests the name alone and the two numbers
    // travel in the capture.
    return withService<row::findOrCreateLeaderboard>(
        name, [sortMethod, displayType](Leaderboard& board, const char* text) {
            board.findOrCreate(text, engineToInt(sortMethod), engineToInt(displayType));
            return kNoResult;
        });
}

// Without the service this gives -1, while getLeaderboardEntryCount, which counts delivered
// entries, gives 0.
EngineNumber getLeaderboardTotalEntries() {
    return withService<row::getLeaderboardTotalEntries>(
        [](Leaderboard& board) { return engineFromInt(board.boardEntries()); });
}

// Without a board, or a name Steam can give, -1 and the record untouched. The usual case needs
// nothing of Steam: the name kept when the board was found.
EngineNumber getLeaderboardName(EngineString* name) {
    return withService<row::getLeaderboardName>(
        name, [name](Leaderboard& board, const char*) -> EngineNumber {
            size_t length = 0;
            // keptBoardName sets length along with the pointer, so length may be used only inside
            // this branch.
            if (const char* kept = board.keptBoardName(length)) {
                engineStringWriteText(name, kept, length);
                return kEngineTrue;
            }
            const char* text = board.boardName();
            if (text == nullptr)
                return kEngineError;
            engineStringWrite(name, text);
            return kEngineTrue;
        });
}

// Checks every row, not just those defined above; the others pass on their declarations alone.
// Placed before the definitions it would miss an overload with wrong arguments, as &name would
// still be unambiguous there.
TAVRIX_CHECK_EXPORT_TYPES()
