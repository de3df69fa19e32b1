// One leaderboard: finding it, uploading with or without details, downloading entries, reading
// them slot by slot, and what happened to each kind of request. The Leaderboard service's
// exports.
#include "tavrix/engine/decimal_text.h"
#include "tavrix/exports/exports.h"
#include "tavrix/exports/services.h"
#include "tavrix/leaderboard/leaderboard.h"

namespace {

// A slot reader: `none` without the service, -1 for an index outside 0 to 9, else what `read`
// gives for the slot's entry.
template <typename Read> EngineNumber readSlot(EngineNumber index, EngineNumber none, Read read) {
    if (g_leaderboard == nullptr)
        return none;
    const LeaderboardEntry_t* entry = g_leaderboard->slot(engineToInt(index));
    return entry != nullptr ? read(*entry) : kEngineError;
}

} // namespace

EngineNumber findLeaderboard(EngineString* name) {
    const char* text = engineStringText(name);
    if (g_leaderboard != nullptr && text != nullptr)
        g_leaderboard->find(text);
    return kNoResult;
}

EngineNumber uploadScore(EngineNumber score) {
    if (g_leaderboard != nullptr)
        g_leaderboard->upload(engineToInt(score));
    return kNoResult;
}

EngineNumber downloadScoresGlobal(EngineNumber start, EngineNumber end) {
    if (g_leaderboard == nullptr)
        return noService::downloadScoresGlobal;
    return engineFromBool(g_leaderboard->downloadGlobal(engineToInt(start), engineToInt(end)));
}

EngineNumber downloadScoresAroundUser(EngineNumber start, EngineNumber end) {
    if (g_leaderboard == nullptr)
        return noService::downloadScoresAroundUser;
    return engineFromBool(g_leaderboard->downloadAroundUser(engineToInt(start), engineToInt(end)));
}

EngineNumber downloadScoresFriends() {
    if (g_leaderboard == nullptr)
        return noService::downloadScoresFriends;
    return engineFromBool(g_leaderboard->downloadFriends());
}

EngineNumber isLeaderboardReady() {
    if (g_leaderboard == nullptr)
        return noService::isLeaderboardReady;
    return engineFromBool(g_leaderboard->isLeaderboardReady());
}

EngineNumber getLeaderboardStatus() {
    if (g_leaderboard == nullptr)
        return noService::getLeaderboardStatus;
    return engineFromInt(g_leaderboard->findStatus());
}

EngineNumber getUploadStatus() {
    if (g_leaderboard == nullptr)
        return noService::getUploadStatus;
    return engineFromInt(g_leaderboard->uploadStatus());
}

EngineNumber getUploadRank() {
    if (g_leaderboard == nullptr)
        return noService::getUploadRank;
    return engineFromInt(g_leaderboard->uploadRank());
}

EngineNumber getUploadChanged() {
    if (g_leaderboard == nullptr)
        return noService::getUploadChanged;
    return engineFromBool(g_leaderboard->uploadChanged());
}

EngineNumber isScoresReady() {
    if (g_leaderboard == nullptr)
        return noService::isScoresReady;
    return engineFromBool(g_leaderboard->isScoresReady());
}

EngineNumber getScoresStatus() {
    if (g_leaderboard == nullptr)
        return noService::getScoresStatus;
    return engineFromInt(g_leaderboard->downloadStatus());
}

EngineNumber getLeaderboardEntryCount() {
    if (g_leaderboard == nullptr)
        return noService::getLeaderboardEntryCount;
    return engineFromInt(g_leaderboard->deliveredEntries());
}

EngineNumber isNamesReady() {
    if (g_leaderboard == nullptr)
        return noService::isNamesReady;
    return engineFromBool(g_leaderboard->namesReady());
}

EngineNumber getLeaderboardItem_Rank(EngineNumber index) {
    return readSlot(index, noService::getLeaderboardItem_Rank, [](const LeaderboardEntry_t& entry) {
        return engineFromInt(entry.globalRank);
    });
}

EngineNumber getLeaderboardItem_Score(EngineNumber index) {
    return readSlot(index, noService::getLeaderboardItem_Score,
                    [](const LeaderboardEntry_t& entry) { return engineFromInt(entry.score); });
}

// The low 32 bits of the Steam ID, which the output conversion then wraps past 2^21.
EngineNumber getLeaderboardItem_AccountID(EngineNumber index) {
    return readSlot(index, noService::getLeaderboardItem_AccountID,
                    [](const LeaderboardEntry_t& entry) {
                        return engineFromInt(static_cast<int32_t>(entry.steamIDUser & 0xFFFFFFFFu));
                    });
}

// Without a friends interface no name can be had: -1 and the record untouched.
EngineNumber getLeaderboardItem_Name(EngineNumber index, EngineString* name) {
    return readSlot(index, noService::getLeaderboardItem_Name,
                    [name](const LeaderboardEntry_t& entry) -> EngineNumber {
                        if (engineStringText(name) == nullptr)
                            return refused::getLeaderboardItem_Name;
                        const char* text = g_leaderboard->slotName(entry);
                        if (text == nullptr)
                            return kEngineError;
                        engineStringWrite(name, text);
                        return kEngineTrue;
                    });
}

EngineNumber getLeaderboardItem_SteamID(EngineNumber index, EngineString* id) {
    return readSlot(index, noService::getLeaderboardItem_SteamID,
                    [id](const LeaderboardEntry_t& entry) -> EngineNumber {
                        if (engineStringText(id) == nullptr)
                            return refused::getLeaderboardItem_SteamID;
                        char buffer[24];
                        engineStringWrite(
                            id, decimalText(entry.steamIDUser, buffer + sizeof(buffer) - 1));
                        return kEngineTrue;
                    });
}

EngineNumber uploadScoreForce(EngineNumber score) {
    if (g_leaderboard != nullptr)
        g_leaderboard->uploadForce(engineToInt(score));
    return kNoResult;
}

EngineNumber setUploadDetail(EngineNumber index, EngineNumber value) {
    if (g_leaderboard == nullptr)
        return noService::setUploadDetail;
    return g_leaderboard->setUploadDetail(engineToInt(index), engineToInt(value)) ? kEngineTrue
                                                                                  : kEngineError;
}

EngineNumber clearUploadDetails() {
    if (g_leaderboard != nullptr)
        g_leaderboard->clearUploadDetails();
    return kNoResult;
}

EngineNumber getLeaderboardItem_DetailCount(EngineNumber index) {
    if (g_leaderboard == nullptr)
        return noService::getLeaderboardItem_DetailCount;
    const int32_t count = g_leaderboard->slotDetailCount(engineToInt(index));
    return count >= 0 ? engineFromInt(count) : kEngineError;
}

EngineNumber getLeaderboardItem_Detail(EngineNumber index, EngineNumber detail) {
    if (g_leaderboard == nullptr)
        return noService::getLeaderboardItem_Detail;
    const int32_t* value = g_leaderboard->slotDetail(engineToInt(index), engineToInt(detail));
    return value != nullptr ? engineFromInt(*value) : kEngineError;
}

EngineNumber findOrCreateLeaderboard(EngineString* name, EngineNumber sortMethod,
                                     EngineNumber displayType) {
    const char* text = engineStringText(name);
    if (g_leaderboard != nullptr && text != nullptr)
        g_leaderboard->findOrCreate(text, engineToInt(sortMethod), engineToInt(displayType));
    return kNoResult;
}

EngineNumber getLeaderboardTotalEntries() {
    if (g_leaderboard == nullptr)
        return noService::getLeaderboardTotalEntries;
    return engineFromInt(g_leaderboard->boardEntries());
}

// Without a board, or a name Steam can give, -1 and the record untouched.
EngineNumber getLeaderboardName(EngineString* name) {
    if (g_leaderboard == nullptr)
        return noService::getLeaderboardName;
    // The usual case needs nothing of Steam: the write itself refuses a missing record.
    size_t length = 0;
    if (const char* kept = g_leaderboard->keptBoardName(length))
        return engineStringWriteText(name, kept, length) ? kEngineTrue
                                                         : refused::getLeaderboardName;
    if (engineStringText(name) == nullptr)
        return refused::getLeaderboardName;
    const char* text = g_leaderboard->boardName();
    if (text == nullptr)
        return kEngineError;
    engineStringWrite(name, text);
    return kEngineTrue;
}

TAVRIX_CHECK_EXPORT_TYPES()
