/*
 * Holds a fixed table of named step lists that take the plugin through chosen situations. Lists
 * are put together from single steps made by s(), the shared callback step kPump and the
 * findAndDownload() block, which join() strings into one flat Sequence. Nothing is run here. The
 * order inside a list carries the meaning, since a fault, delay or setting has to come before the
 * request it shapes, and an answer can arrive only at a later pump. Slots, ranks and scores are
 * raw numbers with 1024 to the whole, so 10240 is 10.
 */
#include "tests/model/seed_sequences.h"

#include "steamsim/steamsim.h"
#include "tests/model/step_values.h"

namespace model {

namespace {

// What a to d mean depends on the kind: a find step takes the index of a board name and the shape
// of the input record, while setFault takes a request and a fault. Arguments left out are 0, which
// is a real value too (slot 0, the first name), so a step that needs something else must spell it
// out.
Step s(StepKind kind, int32_t a = 0, int32_t b = 0, int32_t c = 0, int32_t d = 0) {
    Step step;
    step.kind = kind;
    step.a = a;
    step.b = b;
    step.c = c;
    step.d = d;
    return step;
}

// Find steps carry an index into kBoardNames, not the text, so the lists look names up here and
// keep working when that table is reordered. A name that is not in the table gives 0, the same as
// the first entry, so each name used below has to be in kBoardNames.
int board(const char* name) {
    for (int i = 0; i < kBoardNameCount; ++i)
        if (textAt(kBoardNames, i) == name)
            return i;
    return 0;
}

// One pump is one frame. An answer without a delay is due at the next frame, so a single kPump
// after a request brings it; with a delay of 2 it takes three. This constant is set up during
// static initialization, so seedSequences() must not be called from another file's static
// initializer.
const Step kPump = s(StepKind::runSteamCallbacks);

// Start and end are raw ranks: 1024 to 10240 asks for ranks 1 to 10. The pump between the two
// requests lets the find's answer arrive first; without it the download would be asked for while
// the find is still open. The last two steps read both ends of the slots, the name at slot 0 and
// the score at slot 9 (9216 is 9 * 1024). The block needs a started plugin and no delay on the
// find or the download.
Sequence findAndDownload(const char* name, int32_t start, int32_t end) {
    return {s(StepKind::findLeaderboard, board(name), kInExactFit),
            kPump,
            s(StepKind::downloadScoresGlobal, start, end),
            kPump,
            s(StepKind::getLeaderboardItem_Name, 0, kOutExactFit),
            s(StepKind::getLeaderboardItem_Score, 9216)};
}

// Appends the parts in the order given. A part may be a braced run of single steps or a ready
// block from findAndDownload(), so both can stand side by side in one list.
Sequence join(std::initializer_list<Sequence> parts) {
    Sequence out;
    for (const Sequence& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace

// A request reads its fault and delay without clearing them, so a setting holds for later requests
// of that kind until it is set again; call-zero puts STEAMSIM_FAULT_NONE back before its second
// find for this reason. The other-app list needs an app ID with the top bit set: 0x80000001
// becomes 0x0000000080000001 when zero-extended and 0xFFFFFFFF80000001 when sign-extended, while
// below 0x80000000 both forms are equal and the two queued answers could not be told apart.
std::vector<NamedSequence> seedSequences() {
    const Step init = s(StepKind::initSteam);
    // In out-of-order the find's delay is 2 and the download's 1. With both requests sent at frame
    // f, the download on "Many" is due at f + 2 and the later find of "Three" at f + 3, so the
    // three pumps bring the download while the find is open. In board-extras the new board ranks
    // low scores first: 100 (102400 raw) goes in, 1000 is worse and leaves it, and the forced 1000
    // then replaces it. In reader-edges 10229 is 9 and 1013/1024, just short of slot 10.
    return {
        {"typical-road", join({{init, kPump},
                               findAndDownload("Ten", 1024, 10240),
                               {s(StepKind::uploadScore, 102400), kPump,
                                s(StepKind::unlockAchievement, 0, kInExactFit), kPump,
                                s(StepKind::getPlayerName, 0, kOutCap64)}})},
        {"faults",
         join({{init, kPump, s(StepKind::setFault, STEAMSIM_DOWNLOAD, STEAMSIM_FAULT_IO_FAILURE)},
               findAndDownload("Ten", 1024, 10240),
               {s(StepKind::setFault, STEAMSIM_FIND, STEAMSIM_FAULT_NOT_FOUND),
                s(StepKind::findLeaderboard, board("Ten"), kInRoomy), kPump,
                s(StepKind::setFault, STEAMSIM_UPLOAD, STEAMSIM_FAULT_NOT_FOUND),
                s(StepKind::uploadScore, 1024), kPump}})},
        {"out-of-order",
         {init, s(StepKind::setDelay, STEAMSIM_FIND, 2),
          s(StepKind::setDelay, STEAMSIM_DOWNLOAD, 1),
          s(StepKind::findLeaderboard, board("Many"), kInExactFit), kPump, kPump, kPump,
          s(StepKind::downloadScoresAroundUser, -4096, 5120),
          s(StepKind::findLeaderboard, board("Three"), kInExactFit), kPump, kPump, kPump,
          s(StepKind::getLeaderboardItem_Rank, 0)}},
        {"stop-in-flight",
         join({{init},
               findAndDownload("Many", 1024, 25600),
               {s(StepKind::downloadScoresFriends),
                s(StepKind::findLeaderboard, board("Ten"), kInExactFit), s(StepKind::shutdownSteam),
                kPump, s(StepKind::getLeaderboardItem_Name, 1024, kOutCap5), init, kPump,
                s(StepKind::uploadScore, 5120)}})},
        {"other-app",
         {s(StepKind::setAppId, static_cast<int32_t>(0x80000001u)), s(StepKind::setStatsResult, 2),
          init, kPump, s(StepKind::queueStats, kGameZeroExtended, 1), kPump,
          s(StepKind::queueStats, kGameSignExtended, 1), kPump, s(StepKind::statsReceived),
          s(StepKind::queueStats, kGameOtherApp, 1), s(StepKind::setStoreResult, 1, 8),
          s(StepKind::unlockAchievement, 2, kInRoomy), kPump}},
        {"steam-missing",
         {s(StepKind::setAvailable, 0), init, s(StepKind::findLeaderboard, 0, kInExactFit),
          s(StepKind::getPlayerName, 0, kOutCap4), s(StepKind::setAvailable, 1), init, kPump,
          s(StepKind::shutdownSteam), s(StepKind::setAvailable, 0), init,
          s(StepKind::unlockAchievement, 0, kInExactFit)}},
        {"logged-off",
         {s(StepKind::setLoggedOn, 0), init, s(StepKind::requestStats), kPump,
          s(StepKind::setLoggedOn, 1), s(StepKind::requestStats), kPump,
          s(StepKind::unlockAchievement, 3, kInExactFit)}},
        {"call-zero",
         {init, s(StepKind::setFault, STEAMSIM_FIND, STEAMSIM_FAULT_CALL_ZERO),
          s(StepKind::findLeaderboard, board("Ten"), kInExactFit), kPump,
          s(StepKind::setFault, STEAMSIM_FIND, STEAMSIM_FAULT_NONE),
          s(StepKind::findLeaderboard, board("Ten"), kInExactFit), kPump,
          s(StepKind::setFault, STEAMSIM_DOWNLOAD, STEAMSIM_FAULT_CALL_ZERO),
          s(StepKind::downloadScoresGlobal, 1024, 10240), kPump,
          s(StepKind::setFault, STEAMSIM_UPLOAD, STEAMSIM_FAULT_NO_ANSWER),
          s(StepKind::uploadScore, 1024), kPump}},
        {"table-sizes", join({{init},
                              findAndDownload("Many", 1024, 25600),
                              findAndDownload("Three", 0, 10240),
                              findAndDownload("Empty", 1024, 10240),
                              findAndDownload("Ten", 1024, 10240)})},
        {"reader-edges",
         join({{init},
               findAndDownload("Many", 1024, 10240),
               {s(StepKind::getLeaderboardItem_AccountID, 1024),
                s(StepKind::getLeaderboardItem_Score, static_cast<int32_t>(0x80000000u)),
                s(StepKind::getLeaderboardItem_Rank, 0x7FFFFFFF),
                s(StepKind::getLeaderboardItem_Name, -512, kOutCap0),
                s(StepKind::getLeaderboardItem_Name, 10229, kOutExactFitLess1),
                s(StepKind::getLeaderboardItem_Name, 7168, kOutCap64)}})},
        {"statuses-and-ids",
         {init,
          s(StepKind::getStatsStatus),
          kPump,
          s(StepKind::getStatsStatus),
          s(StepKind::findLeaderboard, board("Missing"), kInExactFit),
          kPump,
          s(StepKind::getLeaderboardStatus),
          s(StepKind::findLeaderboard, board("Many"), kInRoomy),
          kPump,
          s(StepKind::setFault, STEAMSIM_UPLOAD, STEAMSIM_FAULT_CALL_ZERO),
          s(StepKind::uploadScore, 1024),
          s(StepKind::getUploadStatus),
          s(StepKind::setFault, STEAMSIM_UPLOAD, STEAMSIM_FAULT_NONE),
          s(StepKind::uploadScore, 102400),
          kPump,
          s(StepKind::getUploadRank),
          s(StepKind::getUploadChanged),
          s(StepKind::uploadScore, 1024),
          kPump,
          s(StepKind::getUploadChanged),
          s(StepKind::downloadScoresGlobal, 1024,
            10240), // a stranger among them: names never all known
          kPump,
          s(StepKind::getLeaderboardEntryCount),
          s(StepKind::isNamesReady),
          s(StepKind::findLeaderboard, board("Ten"), kInExactFit),
          kPump,
          s(StepKind::downloadScoresAroundUser, -4096, 5120),
          kPump,
          s(StepKind::isNamesReady),
          s(StepKind::getScoresStatus),
          s(StepKind::getLeaderboardItem_SteamID, 4096, kOutExactFitLess1),
          s(StepKind::getLeaderboardItem_SteamID, 10229, kOutExactFit),
          s(StepKind::getPlayerSteamID, 0, kOutCap5),
          s(StepKind::setLoggedOn, 0),
          s(StepKind::requestStats),
          s(StepKind::getStatsStatus),
          s(StepKind::setLoggedOn, 1),
          s(StepKind::shutdownSteam),
          s(StepKind::getPlayerSteamID, 0, kOutExactFit),
          s(StepKind::downloadScoresFriends),
          s(StepKind::getScoresStatus)}},
        // A board made on first use (ascending), uploads with details, a forced upload over a
        // better score, details read back; a sort Steam does not know, and a find-or-create
        // that finds an existing board with its entries' details.
        {"board-extras",
         {init,
          kPump,
          s(StepKind::findOrCreateLeaderboard, board("Missing"), kInExactFit, 1024, 3072),
          kPump,
          s(StepKind::getLeaderboardName, 0, kOutExactFit),
          s(StepKind::getLeaderboardTotalEntries),
          s(StepKind::setUploadDetail, 2048, 7168),
          s(StepKind::setUploadDetail, 0, -1024),
          s(StepKind::uploadScore, 102400),
          kPump,
          s(StepKind::uploadScore, 1024000),
          kPump,
          s(StepKind::setUploadDetail, 64 * 1024, 1024),
          s(StepKind::uploadScoreForce, 1024000),
          kPump,
          s(StepKind::downloadScoresGlobal, 1024, 10240),
          kPump,
          s(StepKind::getLeaderboardItem_DetailCount, 0),
          s(StepKind::getLeaderboardItem_Detail, 0, 2048),
          s(StepKind::clearUploadDetails),
          s(StepKind::uploadScoreForce, 5120),
          kPump,
          s(StepKind::findOrCreateLeaderboard, board("Ten"), kInRoomy, 0, 1024),
          s(StepKind::getLeaderboardStatus),
          s(StepKind::findOrCreateLeaderboard, board("Ten"), kInRoomy, 2048, 1024),
          kPump,
          s(StepKind::downloadScoresGlobal, 1024, 10240),
          kPump,
          s(StepKind::getLeaderboardItem_Detail, 1024, 63 * 1024),
          s(StepKind::getLeaderboardName, 0, kOutCap2),
          s(StepKind::shutdownSteam),
          s(StepKind::getLeaderboardName, 0, kOutExactFit),
          s(StepKind::getLeaderboardTotalEntries)}},
        // Stats and achievements before and after the stats arrive, stores that succeed, fail
        // and are refused, and the global figures with their faults and a shutdown.
        {"stats-and-achievements",
         {init,
          s(StepKind::getStatInt, 0, kInExactFit),
          s(StepKind::getAchievementCount),
          kPump,
          s(StepKind::getStatInt, 0, kInExactFit),
          s(StepKind::getStatFloat, 1, kInRoomy),
          s(StepKind::getStatFloat, 2, kInExactFit),
          s(StepKind::getStatFloat, 3, kInExactFit),
          s(StepKind::setStatInt, 0, kInExactFit, 2560),
          s(StepKind::setStatFloat, 1, kInExactFit, -512),
          s(StepKind::getStatFloat, 1, kInExactFit),
          s(StepKind::setStatFloat, 0, kInExactFit, 1024),
          s(StepKind::storeStats),
          kPump,
          s(StepKind::getStoreStatus),
          s(StepKind::setStoreResult, 1, 8),
          s(StepKind::unlockAchievement, 0, kInExactFit),
          kPump,
          s(StepKind::setFault, STEAMSIM_STATS_STORE, STEAMSIM_FAULT_CALL_ZERO),
          s(StepKind::clearAchievement, 2, kInRoomy),
          s(StepKind::setFault, STEAMSIM_STATS_STORE, STEAMSIM_FAULT_NONE),
          s(StepKind::getAchievement, 0, kInExactFit),
          s(StepKind::indicateAchievementProgress, 0, kInExactFit, 1024, 10240),
          s(StepKind::getAchievementID, 2048, kOutExactFitLess1),
          s(StepKind::getAchievementDisplayName, 2, kInExactFit, kOutExactFit),
          s(StepKind::getAchievementDescription, 3, kInRoomy, kOutCap4),
          s(StepKind::isAchievementHidden, 2, kInExactFit),
          s(StepKind::getAchievementPercent, 0, kInExactFit),
          s(StepKind::requestGlobalAchievementPercentages),
          s(StepKind::requestNumberOfPlayers),
          kPump,
          s(StepKind::getAchievementPercent, 2, kInExactFit),
          s(StepKind::setFault, STEAMSIM_PLAYERS, STEAMSIM_FAULT_CALL_ZERO),
          s(StepKind::setDelay, STEAMSIM_PERCENTAGES, 2),
          s(StepKind::requestGlobalAchievementPercentages),
          s(StepKind::requestNumberOfPlayers),
          s(StepKind::shutdownSteam),
          s(StepKind::requestGlobalAchievementPercentages),
          kPump,
          kPump,
          kPump,
          s(StepKind::getNumberOfPlayers)}},
    };
}

} // namespace model
