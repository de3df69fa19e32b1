// After initSteam has returned, no handler allocates on a failed or odd answer (stats that
// failed or belong to another game, stores refused, finds, uploads and downloads with every
// fault, percentages, number of players, stats stores and the cloud's asynchronous write and
// read with every fault, a late download overtaken, answers through either slot or with another
// call's handle),
// and no reader of names allocates, whether the name is a nickname, arrives late or is cut to
// fit a small record.
#include <gtest/gtest.h>
#include <stdint.h>

#include "rehearsal/loader/guarded_record.h"
#include "rehearsal/standin/steamsim.h"
#include "tavrix/exports/exports.h"
#include "tavrix/steam/steam_api.h"
#include "tests/alloc/debug_lines.h"
#include "tests/alloc/state_fixture.h"
#include "tests/support/engine_values.h"

using namespace alloc_test;

// The regions build on each other: the board found and the stats received at the start stay in
// use, and each fault is armed before its region and taken off again before a later one needs a
// good answer. The simulator is configured between regions, never inside, so only plugin calls and
// the frames that deliver their answers are counted. The single check at the end covers them all.
TEST_F(NoAllocationAfterStart, EveryHandlerOnFailedAndOddAnswers) {
    GuardedRecord board(64, "Weekly");
    GuardedRecord achievement(64, kAchievement);
    GuardedRecord text(64, "");
    counted("stats arrive, the board is found", [&] {
        pump();
        findLeaderboard(board.get());
        pump();
    });
    // Fatal checks, because the uploads, downloads and stores further down mean nothing without
    // stats and a board.
    ASSERT_EQ(statsReceived(), kEngineTrue);
    ASSERT_EQ(isLeaderboardReady(), kEngineTrue);

    // The result set here comes back as the number at the end of the failure line, which ties that
    // line to this answer.
    steamsim_set_stats_result(2);
    counted("stats received with a failure", [&] {
        requestStats();
        pump();
        readEverything(text.get());
    });
    EXPECT_TRUE(debug_lines::contains("RequestStats - failed, 2\n"));
    steamsim_set_stats_result(1);
    counted("stats received again", [&] {
        requestStats();
        pump();
    });
    ASSERT_EQ(statsReceived(), kEngineTrue);

    // The first argument decides whether the store call is accepted, the second is the result its
    // answer carries. With 1 and 3 the call succeeds and the handler reports 3; with 0 and 1
    // further down the call itself is refused.
    steamsim_set_store_result(1, 3);
    counted("stats stored with a failure", [&] {
        unlockAchievement(achievement.get());
        pump();
    });
    EXPECT_TRUE(debug_lines::contains("StatsStored - failed, 3\n"));
    steamsim_set_store_result(0, 1);
    counted("a store Steam refuses", [&] {
        unlockAchievement(achievement.get());
        pump();
    });
    steamsim_set_store_result(1, 1);

    // Answers for another game reach the handlers, which ignore them.
    UserStatsReceived_t otherReceived = {};
    otherReceived.gameID = 12345;
    // A failing result, so a handler that took this answer for its own game's would write a
    // failure line or lose the stats already received.
    otherReceived.result = 2;
    UserStatsStored_t otherStored = {};
    otherStored.gameID = 12345;
    otherStored.result = 2;
    UserAchievementStored_t otherAchievement = {};
    otherAchievement.gameID = 12345;
    steamsim_queue_callback(UserStatsReceived_t::k_iCallback, &otherReceived,
                            sizeof(otherReceived));
    steamsim_queue_callback(UserStatsStored_t::k_iCallback, &otherStored, sizeof(otherStored));
    steamsim_queue_callback(UserAchievementStored_t::k_iCallback, &otherAchievement,
                            sizeof(otherAchievement));
    // Lines are counted rather than searched for: "RequestStats - failed, 2" is already kept from
    // the earlier failure, so finding it would prove nothing about this answer.
    const int linesBefore = debug_lines::count();
    counted("stats answers of another game", [&] { pump(); });
    EXPECT_EQ(debug_lines::count(), linesBefore);
    // Nothing left pending shows that the three answers were delivered, so the unchanged line
    // count means they were ignored and not merely undelivered.
    EXPECT_EQ(steamsim_pending_answers(), 0);
    EXPECT_EQ(statsReceived(), kEngineTrue);

    for (int fault : {STEAMSIM_FAULT_IO_FAILURE, STEAMSIM_FAULT_NOT_FOUND, STEAMSIM_FAULT_CALL_ZERO,
                      STEAMSIM_FAULT_NO_ANSWER}) {
        steamsim_set_fault(STEAMSIM_UPLOAD, fault);
        steamsim_set_fault(STEAMSIM_DOWNLOAD, fault);
        counted("upload and download with a fault", [&] {
            uploadScore(num(77));
            downloadScoresGlobal(num(1), num(10));
            pump(2);
            readEverything(text.get());
        });
    }
    EXPECT_TRUE(debug_lines::contains("Score could not be uploaded to Steam\n"));
    steamsim_set_fault(STEAMSIM_UPLOAD, STEAMSIM_FAULT_NONE);
    steamsim_set_fault(STEAMSIM_DOWNLOAD, STEAMSIM_FAULT_NONE);

    GuardedRecord stat(64, kIntStat);
    // The order matters: the fault without an answer comes last, so the status read after the loop
    // is that of a request still waiting, 0, and not of one that failed.
    for (int fault : {STEAMSIM_FAULT_IO_FAILURE, STEAMSIM_FAULT_NOT_FOUND, STEAMSIM_FAULT_CALL_ZERO,
                      STEAMSIM_FAULT_NO_ANSWER}) {
        steamsim_set_fault(STEAMSIM_PERCENTAGES, fault);
        steamsim_set_fault(STEAMSIM_PLAYERS, fault);
        steamsim_set_fault(STEAMSIM_STATS_STORE, fault);
        counted("percentages, number of players and a stats store with a fault", [&] {
            requestGlobalAchievementPercentages();
            requestNumberOfPlayers();
            storeStats();
            pump(2);
            getAchievementPercent(achievement.get());
            getStatInt(stat.get());
            readEverything(text.get());
        });
    }
    EXPECT_EQ(getGlobalAchievementsStatus(), 0); // the newest, unanswered
    EXPECT_TRUE(debug_lines::contains("getAchievementPercent failed: ACH_WIN_ONE_GAME\n"));
    steamsim_set_fault(STEAMSIM_PERCENTAGES, STEAMSIM_FAULT_NONE);
    steamsim_set_fault(STEAMSIM_PLAYERS, STEAMSIM_FAULT_NONE);
    steamsim_set_fault(STEAMSIM_STATS_STORE, STEAMSIM_FAULT_NONE);

    // The delay keeps the first answer back beyond the single frame, so the second download is
    // requested while the first is still open. The three frames after it leave time for both
    // answers, and the scores must end up ready from the newer request.
    steamsim_set_delay(STEAMSIM_DOWNLOAD, 2);
    counted("a late download overtaken by a newer one", [&] {
        downloadScoresGlobal(num(1), num(10));
        pump();
        downloadScoresGlobal(num(1), num(10));
        pump(3);
    });
    steamsim_set_delay(STEAMSIM_DOWNLOAD, 0);
    EXPECT_EQ(isScoresReady(), kEngineTrue);

    // The fault without an answer must stay last here too: it leaves a find open, and the raw
    // answer queued further down needs that call's handle.
    for (int fault : {STEAMSIM_FAULT_IO_FAILURE, STEAMSIM_FAULT_NOT_FOUND, STEAMSIM_FAULT_CALL_ZERO,
                      STEAMSIM_FAULT_NO_ANSWER}) {
        steamsim_set_fault(STEAMSIM_FIND, fault);
        counted("find with a fault", [&] {
            findLeaderboard(board.get());
            pump(2);
            readEverything(text.get());
        });
    }

    GuardedRecord file(64, "save.txt");
    GuardedRecord missing(64, "missing.dat");
    // The 7 is the length of "level=3" in bytes.
    steamsim_add_cloud_file("save.txt", "level=3", 7, 1700000000, 1);
    for (int fault : {STEAMSIM_FAULT_CALL_ZERO, STEAMSIM_FAULT_IO_FAILURE, STEAMSIM_FAULT_NO_ANSWER,
                      STEAMSIM_FAULT_NOT_FOUND}) {
        steamsim_set_fault(STEAMSIM_CLOUD_WRITE, fault);
        steamsim_set_fault(STEAMSIM_CLOUD_READ, fault);
        counted("the cloud's asynchronous write and read with a fault", [&] {
            // One record serves as both the file's name and its content, so the text written would
            // be "save.txt".
            fileWriteAsync(file.get(), file.get());
            fileReadAsync(file.get());
            pump(2);
            takeFileRead(text.get());
            readEverything(text.get());
        });
        // Checked inside the loop because each round replaces the status: a read without an answer
        // stays at 0, while the other three faults end in an error.
        EXPECT_EQ(getFileReadStatus(), fault == STEAMSIM_FAULT_NO_ANSWER ? 0 : kEngineError);
    }
    steamsim_set_fault(STEAMSIM_CLOUD_WRITE, STEAMSIM_FAULT_NONE);
    steamsim_set_fault(STEAMSIM_CLOUD_READ, STEAMSIM_FAULT_NONE);
    // The content offered below is the text "missing.dat", 11 bytes, which cannot fit a quota of
    // 4.
    steamsim_set_cloud_quota(4);
    counted("cloud calls Steam refuses: a full quota, files it does not hold", [&] {
        fileWrite(file.get(), missing.get());
        fileWriteAsync(file.get(), missing.get());
        pump();
        fileRead(missing.get(), text.get());
        fileReadAsync(missing.get());
        getFileSize(missing.get(), text.get());
        getFileTimestamp(missing.get(), text.get());
        fileDelete(missing.get());
        fileForget(missing.get());
        getFileName(num(5), text.get());
    });
    EXPECT_EQ(getFileWriteStatus(), kEngineError);
    EXPECT_TRUE(debug_lines::contains("fileRead failed: missing.dat\n"));

    // The find left armed (no answer) gets a raw answer through slot 1, then one through
    // slot 0 carrying another call's handle, which the binding ignores.
    const uint64_t armed = steamsim_last_call_handle("FindLeaderboard");
    ASSERT_NE(armed, 0u);
    steamsim_set_fault(STEAMSIM_FIND, STEAMSIM_FAULT_NONE);
    LeaderboardFindResult_t found = {};
    found.leaderboard = boardHandle_;
    found.leaderboardFound = 1;
    steamsim_queue_call_result(armed, armed, LeaderboardFindResult_t::k_iCallback, &found,
                               sizeof(found), 0, 1);
    counted("a find answer through slot 1", [&] { pump(); });
    EXPECT_EQ(isLeaderboardReady(), kEngineTrue);

    // A new find is needed because the answer through slot 1 completed the previous one. The fault
    // is lifted only after the call has been made, so this find stays open.
    steamsim_set_fault(STEAMSIM_FIND, STEAMSIM_FAULT_NO_ANSWER);
    counted("a find that stays unanswered", [&] { findLeaderboard(board.get()); });
    const uint64_t again = steamsim_last_call_handle("FindLeaderboard");
    steamsim_set_fault(STEAMSIM_FIND, STEAMSIM_FAULT_NONE);
    // The answer itself reports a board found; only the handle it carries, 1000 above the awaited
    // one, is wrong. If the handle were not compared, the board would become ready.
    steamsim_queue_call_result(again, again + 1000, LeaderboardFindResult_t::k_iCallback, &found,
                               sizeof(found), 0, 0);
    counted("a find answer with another call's handle", [&] { pump(); });
    EXPECT_EQ(isLeaderboardReady(), 0);
    // The mismatched answer was delivered, so the board is not ready because the answer was
    // ignored, not because it is still queued.
    EXPECT_EQ(steamsim_pending_answers(), 0);
    expectNoAllocation();
}

TEST_F(NoAllocationAfterStart, NamesNicknamesLateNamesAndCutNames) {
    GuardedRecord board(64, "Weekly");
    // Starts with a text no user has, so a reader that wrote nothing would show in the checks
    // below.
    GuardedRecord name(64, "stale");
    GuardedRecord four(4, "");
    GuardedRecord thirty(30, "");
    // Filled inside the counted region and checked after it, which keeps the assertions out of the
    // count.
    EngineNumber namesReady[4] = {};
    counted("a download, then every name into records of 64, 30 and 4 bytes", [&] {
        pump();
        findLeaderboard(board.get());
        pump();
        downloadScoresGlobal(num(1), num(10));
        pump();
        // Read in the same frame as the scores arrive, before the late name can have come.
        namesReady[0] = isNamesReady();
        for (int i = 0; i < 10; ++i) {
            getLeaderboardItem_Name(num(i), name.get());
            getLeaderboardItem_Name(num(i), thirty.get());
            // Four bytes leave room for three and the terminator, so longer names take the path
            // that cuts them.
            getLeaderboardItem_Name(num(i), four.get());
        }
        // Only the last of these three frames is checked, so the test does not fix the exact frame
        // in which the late name arrives.
        for (int frame = 1; frame < 4; ++frame) {
            pump();
            namesReady[frame] = isNamesReady();
        }
        // The loop read this entry before its name had arrived; reading it again must give the
        // real one.
        getLeaderboardItem_Name(num(kLateUser), name.get());
    });
    EXPECT_EQ(namesReady[0], 0) << "one name arrives late";
    EXPECT_EQ(namesReady[3], kEngineTrue);
    EXPECT_EQ(name.text(), "Racer 3");
    // These reads run uncounted and only check the texts.
    EXPECT_EQ(getLeaderboardItem_Name(num(kNicknamedUser), name.get()), kEngineTrue);
    EXPECT_EQ(name.text(), "Pal"); // the player's nickname for the user comes first
    EXPECT_EQ(getLeaderboardItem_Name(num(kLongNamedUser), thirty.get()), kEngineTrue);
    EXPECT_LT(thirty.text().size(), 30u);
    // The guard bytes show whether a cut name was written past the end of its record, which
    // matters most for the one of 4 bytes, whose text is not compared.
    EXPECT_TRUE(name.intact() && four.intact() && thirty.intact() && board.intact());
    expectNoAllocation();
}
