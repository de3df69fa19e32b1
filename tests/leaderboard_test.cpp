// The leaderboard service: the typical road, its state table, readers and names.
#include <limits.h>
#include <string.h>

#include <string>

#include "tests/support/service_fixture.h"

namespace {
// Drives the leaderboard exports against a simulated Steam and checks flags, table, debug lines
// and the calls that reach Steam. A test stocks boards, starts the service, finds a board, then
// downloads or uploads. Each request is only sent by its call; its answer arrives with a later
// pump, so checks stand on both sides of the pump. A find must be answered before a download or
// upload can go out, and the readers then serve the ten slots from the last table taken.
const uint64_t kPlayer = 76561198000000001ull;
const uint64_t kUserBase = 76561198000000100ull;
} // namespace

class LeaderboardTest : public ServiceTest {
  protected:
    // A board of n users with scores 1000, 990, ... and names "User 0", "User 1", ...
    void makeBoard(const char* name, int n) {
        // Scores fall by 10 per user, so on a board made here User i holds rank i + 1 and lands in
        // slot i of a download that starts at rank 1. Two boards made in one test share the same
        // users.
        steamsim_add_board(name);
        for (int i = 0; i < n; ++i) {
            const std::string user = "User " + std::to_string(i);
            steamsim_add_user(kUserBase + i, user.c_str(), nullptr, i % 2, 0);
            steamsim_add_entry(name, kUserBase + i, 1000 - 10 * i);
        }
    }
    void findReady(const char* name) {
        findAndPump(name);
        // A failed ASSERT leaves only this helper, not the test that called it, so the board name
        // is printed to show which find went wrong.
        ASSERT_EQ(isLeaderboardReady(), kEngineTrue) << name;
    }
    std::string nameAt(int index, uint32_t capacity = 64) {
        // The old text tells a written empty name from an untouched record: an empty slot must
        // turn "stale" into "". The capacity counts the closing zero.
        GuardedRecord s(capacity, "stale");
        EXPECT_EQ(getLeaderboardItem_Name(num(index), s.get()), kEngineTrue);
        EXPECT_TRUE(s.intact());
        return s.text();
    }
};

TEST_F(LeaderboardTest, TypicalRoadFindDownloadRead) {
    makeBoard("Weekly", 12);
    start();
    find("Weekly");
    // The find is under way but unanswered, so the flag must still be false. Without this check a
    // service that reported ready too early would pass.
    EXPECT_EQ(isLeaderboardReady(), 0);
    pump();
    EXPECT_EQ(isLeaderboardReady(), kEngineTrue);
    ASSERT_EQ(downloadScoresGlobal(num(1), num(10)), kEngineTrue);
    EXPECT_EQ(isScoresReady(), 0);
    pump();
    ASSERT_EQ(isScoresReady(), kEngineTrue);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(getLeaderboardItem_Rank(num(i)), num(i + 1));
        EXPECT_EQ(getLeaderboardItem_Score(num(i)), num(1000 - 10 * i));
        // An account ID is the low 32 bits of the Steam ID. For User 0 that is 39734372, beyond
        // the whole numbers an engine number can hold, so the expected value goes through the same
        // wrapping conversion.
        EXPECT_EQ(getLeaderboardItem_AccountID(num(i)),
                  engineFromInt(static_cast<int32_t>((kUserBase + i) & 0xFFFFFFFFu)));
        EXPECT_EQ(nameAt(i), "User " + std::to_string(i));
    }
    // The board has twelve users, but the request covered ranks 1 to 10, so ten entries are read,
    // one for each slot.
    EXPECT_EQ(steamsim_call_count("GetDownloadedLeaderboardEntry"), 10);
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(LeaderboardTest, RightAfterStartNothingIsReadyAndSlotsAreZero) {
    makeBoard("Weekly", 3);
    start();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(getLeaderboardItem_Rank(num(i)), 0);
        EXPECT_EQ(getLeaderboardItem_Score(num(i)), 0);
        EXPECT_EQ(getLeaderboardItem_AccountID(num(i)), 0);
        EXPECT_EQ(nameAt(i), ""); // no entry: an empty name
    }
    // Without a found board the downloads return 0 at once. The upload gives no result to check
    // here, so the call counts below are the only sign that nothing was sent.
    EXPECT_EQ(downloadScoresGlobal(num(1), num(10)), 0);
    EXPECT_EQ(downloadScoresFriends(), 0);
    uploadScore(num(5));
    EXPECT_EQ(steamsim_call_count("UploadLeaderboardScore"), 0);
    EXPECT_EQ(steamsim_call_count("DownloadLeaderboardEntries"), 0);
}

TEST_F(LeaderboardTest, FindClearsBothFlagsAtOnceAndTheHandle) {
    makeBoard("Weekly", 3);
    start();
    findReady("Weekly");
    downloadScoresGlobal(num(1), num(10));
    pump();
    ASSERT_EQ(isScoresReady(), kEngineTrue);
    // The same board is found again on purpose: even then the old handle and both flags go at the
    // call, not when the answer comes.
    find("Weekly");
    EXPECT_EQ(isLeaderboardReady(), 0);
    EXPECT_EQ(isScoresReady(), 0);
    EXPECT_EQ(downloadScoresGlobal(num(1), num(10)), 0); // no board until the answer
    pump();
    EXPECT_EQ(isLeaderboardReady(), kEngineTrue);
    // A new find brings back the board but not the scores. They need a download of their own.
    EXPECT_EQ(isScoresReady(), 0);
}

TEST_F(LeaderboardTest, TwoFindsBeforeAPumpDeliverOnlyTheSecond) {
    makeBoard("Weekly", 3);
    start();
    // The unknown name goes first because its answer, if still delivered, would leave a debug
    // line. A new find must replace the one that is waiting.
    find("Missing");
    find("Weekly");
    pump();
    EXPECT_EQ(isLeaderboardReady(), kEngineTrue);
    EXPECT_TRUE(debugLines().empty()); // the first answer (not found) never arrived
}

TEST_F(LeaderboardTest, NotFoundWritesItsLineAndTheNextDownloadFails) {
    start();
    find("Missing");
    pump();
    EXPECT_EQ(isLeaderboardReady(), 0);
    EXPECT_EQ(debugLines(), std::vector<std::string>{"Leaderboard could not be found\n"});
    EXPECT_EQ(downloadScoresGlobal(num(1), num(10)), 0);
}

TEST_F(LeaderboardTest, FindWithIoFailureCountsAsNotFound) {
    makeBoard("Weekly", 3);
    // The board exists, so only the failure flag of the answer can make this find fail. The
    // service has to look at that flag as well as at the answer's content.
    steamsim_set_fault(STEAMSIM_FIND, STEAMSIM_FAULT_IO_FAILURE);
    start();
    find("Weekly");
    pump();
    EXPECT_EQ(isLeaderboardReady(), 0);
    EXPECT_EQ(debugLines(), std::vector<std::string>{"Leaderboard could not be found\n"});
}

TEST_F(LeaderboardTest, DownloadWithoutBoardClearsScoresReady) {
    makeBoard("Weekly", 3);
    start();
    findReady("Weekly");
    downloadScoresGlobal(num(1), num(10));
    pump();
    ASSERT_EQ(isScoresReady(), kEngineTrue);
    // The name that was found a moment ago now gets a not-found answer, which leaves the service
    // without a board although it had one before.
    steamsim_set_fault(STEAMSIM_FIND, STEAMSIM_FAULT_NOT_FOUND);
    find("Weekly");
    pump();
    ASSERT_EQ(isLeaderboardReady(), 0);
    EXPECT_EQ(downloadScoresFriends(), 0);
    EXPECT_EQ(isScoresReady(), 0);
    // The one call is the first download. The friends request is turned down before it reaches
    // Steam.
    EXPECT_EQ(steamsim_call_count("DownloadLeaderboardEntries"), 1);
}

TEST_F(LeaderboardTest, AnswersFillTheTableAndClearSlotsPastThem) {
    makeBoard("Big", 25);
    makeBoard("Small", 3);
    start();
    findReady("Big");
    // Asks for more than the table can hold, and so fills all ten slots. The smaller board below
    // then has old entries to clear.
    downloadScoresGlobal(num(1), num(25));
    pump();
    ASSERT_EQ(isScoresReady(), kEngineTrue);
    EXPECT_EQ(steamsim_call_count("GetDownloadedLeaderboardEntry"), 10); // capped at 10
    EXPECT_EQ(getLeaderboardItem_Rank(num(9)), num(10));

    findReady("Small");
    downloadScoresGlobal(num(1), num(10));
    pump();
    ASSERT_EQ(isScoresReady(), kEngineTrue);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(getLeaderboardItem_Rank(num(i)), num(i + 1));
    // The second answer has three entries, so slots 3 to 9 must lose what the big board left
    // there. Otherwise a script would show users who are not on this board.
    for (int i = 3; i < 10; ++i) {
        EXPECT_EQ(getLeaderboardItem_Rank(num(i)), 0) << i;
        EXPECT_EQ(getLeaderboardItem_Score(num(i)), 0) << i;
        EXPECT_EQ(getLeaderboardItem_AccountID(num(i)), 0) << i;
        EXPECT_EQ(nameAt(i), "") << i;
    }
}

TEST_F(LeaderboardTest, EmptyOrFailedAnswersLeaveTheTableAsItWas) {
    makeBoard("Weekly", 5);
    steamsim_add_board("Empty");
    start();
    findReady("Weekly");
    downloadScoresGlobal(num(1), num(10));
    pump();
    ASSERT_EQ(isScoresReady(), kEngineTrue);

    // A valid answer with no entries counts as a failed download for the flag, yet the earlier
    // table stays readable. Slot 4 still gives 1000 - 40 = 960.
    downloadScoresGlobal(num(50), num(60)); // past the end: 0 entries
    pump();
    EXPECT_EQ(isScoresReady(), 0);
    EXPECT_EQ(getLeaderboardItem_Score(num(4)), num(960));

    steamsim_set_fault(STEAMSIM_DOWNLOAD, STEAMSIM_FAULT_IO_FAILURE);
    downloadScoresGlobal(num(1), num(10));
    pump();
    EXPECT_EQ(isScoresReady(), 0);
    EXPECT_EQ(getLeaderboardItem_Score(num(0)), num(1000));
    // Neither the empty answer nor the failed one writes a line, unlike a failed find or upload.
    EXPECT_TRUE(debugLines().empty());
}

// A download still on its way when a find is made fills the table only when its answer comes
// for the board found at that moment: the same board found again, yes; another board, or none
// while the find is still under way, no.
TEST_F(LeaderboardTest, ADownloadAnswerFillsTheTableOnlyForTheBoardFoundThen) {
    // The delays decide which answer comes first. With 0 and 1 the find is answered before the
    // download, which then meets the new board; with 2 and 0 the download arrives while no board
    // is held.
    const struct {
        const char* what;
        const char* foundSince;
        int findDelay;
        int downloadDelay;
        bool taken;
    } cases[] = {
        {"another board found since", "Daily", 0, 1, false},
        {"the same board found again", "Weekly", 0, 1, true},
        {"a find of the same board still under way", "Weekly", 2, 0, false},
        {"a find of another board still under way", "Daily", 2, 0, false},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh simulation and service, so the fixture's own steps are run by
        // hand. The test framework runs them around the whole test too, so both must bear being
        // run twice in a row.
        SetUp();
        makeBoard("Weekly", 3);
        steamsim_add_board("Daily");
        steamsim_add_entry("Daily", kUserBase + 9, 5);
        start();
        findReady("Weekly");
        // Ranks 2 and 3 give a table that cannot be mistaken for the later one. If it is kept, the
        // count is 2, slot 0 holds 990 and slot 2 is empty; if the new answer is taken, these are
        // 3, 1000 and 980.
        downloadScoresGlobal(num(2), num(3)); // an earlier table of two entries
        pump();
        ASSERT_EQ(getLeaderboardEntryCount(), num(2)) << c.what;
        steamsim_set_delay(STEAMSIM_DOWNLOAD, c.downloadDelay);
        steamsim_set_delay(STEAMSIM_FIND, c.findDelay);
        ASSERT_EQ(downloadScoresGlobal(num(1), num(10)), kEngineTrue) << c.what;
        find(c.foundSince);
        pump(3);
        GuardedRecord board(32);
        if (c.findDelay == 0) {
            EXPECT_EQ(getLeaderboardName(board.get()), kEngineTrue) << c.what;
            EXPECT_EQ(board.text(), c.foundSince) << c.what;
        }
        EXPECT_EQ(isScoresReady(), c.taken ? kEngineTrue : 0) << c.what;
        // A refused answer ends the download with status -1 instead of leaving it pending, so a
        // script that waits on the status does not wait forever.
        EXPECT_EQ(getScoresStatus(), num(c.taken ? 1 : -1)) << c.what;
        EXPECT_EQ(getLeaderboardEntryCount(), num(c.taken ? 3 : 2)) << c.what;
        EXPECT_EQ(getLeaderboardItem_Score(num(0)), num(c.taken ? 1000 : 990)) << c.what;
        EXPECT_EQ(getLeaderboardItem_Score(num(2)), c.taken ? num(980) : 0) << c.what;
        EXPECT_EQ(debugLines(),
                  c.taken
                      ? std::vector<std::string>()
                      : std::vector<std::string>{"Leaderboard download was for another board\n"})
            << c.what;
        TearDown();
    }
}

TEST_F(LeaderboardTest, RequestKindsAndRanges) {
    makeBoard("Weekly", 3);
    start();
    findReady("Weekly");
    // No pump is needed here, since each request reaches Steam within the call and the last one
    // can be read back at once.
    downloadScoresFriends();
    EXPECT_NE(std::string(steamsim_last_call("DownloadLeaderboardEntries"))
                  .find("request=2, start=0, end=0)"),
              std::string::npos);
    downloadScoresGlobal(num(1), num(10));
    EXPECT_NE(std::string(steamsim_last_call("DownloadLeaderboardEntries"))
                  .find("request=0, start=1, end=10)"),
              std::string::npos);
    // The range around the user is relative to the player's own place, so a negative start is
    // valid and must pass through unchanged.
    downloadScoresAroundUser(num(-4), num(5));
    EXPECT_NE(std::string(steamsim_last_call("DownloadLeaderboardEntries"))
                  .find("request=1, start=-4, end=5)"),
              std::string::npos);
    // Fractions are rounded down, not towards zero: 2.5 becomes 2, but -0.5 becomes -1.
    downloadScoresGlobal(num(2.5), num(-0.5));
    EXPECT_NE(std::string(steamsim_last_call("DownloadLeaderboardEntries"))
                  .find("request=0, start=2, end=-1)"),
              std::string::npos);
}

TEST_F(LeaderboardTest, UploadKeepsBestAndChangesNoFlag) {
    makeBoard("Weekly", 3);
    start();
    findReady("Weekly");
    downloadScoresGlobal(num(1), num(10));
    pump();
    uploadScore(num(1234.75));
    EXPECT_NE(std::string(steamsim_last_call("UploadLeaderboardScore")).find("1234"),
              std::string::npos);
    // INT32_MIN is what the simulation gives for a user with no score on the board. The upload has
    // been sent but takes effect only with the pump.
    EXPECT_EQ(steamsim_board_score("Weekly", kPlayer), INT32_MIN); // not before the pump
    pump();
    EXPECT_EQ(steamsim_board_score("Weekly", kPlayer), 1234);
    // Rounds down to -1, which is lower than the 1234 on the board. The call still goes to Steam,
    // and the better score stays.
    uploadScore(num(-0.5));
    pump();
    EXPECT_EQ(steamsim_board_score("Weekly", kPlayer), 1234);
    EXPECT_NE(std::string(steamsim_last_call("UploadLeaderboardScore")).find("-1"),
              std::string::npos);
    EXPECT_EQ(isLeaderboardReady(), kEngineTrue);
    EXPECT_EQ(isScoresReady(), kEngineTrue);
    // The board's best score is now 1234, but the table shows what the last download brought. An
    // upload does not refresh it.
    EXPECT_EQ(getLeaderboardItem_Score(num(0)), num(1000));
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(LeaderboardTest, FailedUploadWritesItsLine) {
    makeBoard("Weekly", 3);
    start();
    findReady("Weekly");
    // A refusal by Steam and a failed transfer must give the same line. Reading the debug lines
    // also takes them, so the second pass sees one line, not two.
    for (int fault : {STEAMSIM_FAULT_NOT_FOUND, STEAMSIM_FAULT_IO_FAILURE}) {
        steamsim_set_fault(STEAMSIM_UPLOAD, fault);
        uploadScore(num(10));
        pump();
        EXPECT_EQ(debugLines(), std::vector<std::string>{"Score could not be uploaded to Steam\n"});
    }
    EXPECT_EQ(isLeaderboardReady(), kEngineTrue);
}

TEST_F(LeaderboardTest, ReaderIndexesAndValueWrap) {
    steamsim_add_board("Wrap");
    // The low 32 bits are 4194304 + 5. The whole part of an engine number wraps at 4194304, so the
    // account ID reads as 5.
    steamsim_add_user(1ull << 32 | ((1u << 22) + 5), "Wrapped", nullptr, 0, 0);
    steamsim_add_user(0x01100001FFFFFFFFull, "AllOnes", nullptr, 0, 0);
    // The score is 2097152, one more than the largest whole engine number. It wraps to 2097152 -
    // 4194304 = -2097152.
    steamsim_add_entry("Wrap", 1ull << 32 | ((1u << 22) + 5), 1 << 21);
    steamsim_add_entry("Wrap", 0x01100001FFFFFFFFull, 7);
    start();
    findReady("Wrap");
    downloadScoresGlobal(num(1), num(10));
    pump();
    EXPECT_EQ(getLeaderboardItem_Score(num(0)), num(-(1 << 21)));
    EXPECT_EQ(getLeaderboardItem_AccountID(num(0)), num(5));
    EXPECT_EQ(getLeaderboardItem_AccountID(num(1)), kEngineError); // all ones reads as -1
    EXPECT_EQ(getLeaderboardItem_Score(num(9.99)), getLeaderboardItem_Score(num(9)));
    EXPECT_EQ(getLeaderboardItem_Rank(num(1.5)), num(2));
    // The valid indexes are 0 to 9 after rounding down, so 9.99 still reads slot 9 while -0.5
    // becomes -1 and is refused. INT_MIN and INT_MAX are raw values at the ends of the range.
    for (EngineNumber bad : {num(10), num(-0.5), num(-1), INT_MIN, INT_MAX}) {
        EXPECT_EQ(getLeaderboardItem_Rank(bad), kEngineError) << bad;
        EXPECT_EQ(getLeaderboardItem_Score(bad), kEngineError) << bad;
        EXPECT_EQ(getLeaderboardItem_AccountID(bad), kEngineError) << bad;
        // A bad index leaves the record as it was, whereas a valid index to an empty slot writes
        // an empty name.
        GuardedRecord s(16, "kept");
        EXPECT_EQ(getLeaderboardItem_Name(bad, s.get()), kEngineError) << bad;
        EXPECT_EQ(s.text(), "kept");
    }
}

TEST_F(LeaderboardTest, NamesAreTheSlotUsersNicknameOrPersonaCutAtABoundary) {
    steamsim_add_board("Names");
    steamsim_add_user(kUserBase + 1, "Bj\xC3\xB6rn", nullptr, 0, 0);
    steamsim_add_user(kUserBase + 2, "Persona", "Nick", 1, 0);
    steamsim_add_entry("Names", kUserBase + 1, 20);
    steamsim_add_entry("Names", kUserBase + 2, 10);
    steamsim_add_entry("Names", kPlayer, 5);
    start();
    findReady("Names");
    downloadScoresGlobal(num(1), num(10));
    pump();
    EXPECT_EQ(nameAt(0), "Bj\xC3\xB6rn");
    // Three bytes are left beside the closing zero, and they would end in the middle of the
    // two-byte letter, so the whole letter is dropped. One more byte of capacity lets it in.
    EXPECT_EQ(nameAt(0, 4), "Bj"); // "ö" would not fit whole
    EXPECT_EQ(nameAt(0, 5), "Bj\xC3\xB6");
    // This user has both names, and the nickname wins over the persona name.
    EXPECT_EQ(nameAt(1), "Nick");
    EXPECT_EQ(nameAt(2), "Player");
    EXPECT_GE(steamsim_call_count("GetPlayerNickname"), 3);
    // The entry itself outlives the shutdown, but a name has to be asked of Steam when it is read,
    // so even a filled slot then gives an error.
    shutdownSteam();
    GuardedRecord s(16, "kept");
    EXPECT_EQ(getLeaderboardItem_Name(num(0), s.get()), kEngineError); // no friends interface
    EXPECT_EQ(s.text(), "kept");
}

TEST_F(LeaderboardTest, CallHandleZeroLeavesTheFlagFalse) {
    makeBoard("Weekly", 3);
    start();
    findReady("Weekly");
    steamsim_set_fault(STEAMSIM_DOWNLOAD, STEAMSIM_FAULT_CALL_ZERO);
    // The result only says that a board was there and the request was made. With call handle 0 no
    // answer can follow, so a script has to watch the flag too.
    EXPECT_EQ(downloadScoresGlobal(num(1), num(10)), kEngineTrue);
    // Several pumps rule out an answer that is merely late.
    pump(3);
    EXPECT_EQ(isScoresReady(), 0);
    EXPECT_EQ(steamsim_call_count("SteamAPI_RegisterCallResult"), 1); // the find only
    steamsim_set_fault(STEAMSIM_FIND, STEAMSIM_FAULT_CALL_ZERO);
    find("Weekly");
    pump();
    EXPECT_EQ(isLeaderboardReady(), 0);
}

TEST_F(LeaderboardTest, WithoutUserStatsNothingIsSent) {
    makeBoard("Weekly", 3);
    start();
    findReady("Weekly");
    shutdownSteam();
    EXPECT_EQ(downloadScoresGlobal(num(1), num(10)), 0);
    uploadScore(num(3));
    find("Weekly");
    // The find clears the flag before it looks for Steam, so a find that cannot be sent still
    // gives up the old board.
    EXPECT_EQ(isLeaderboardReady(), 0);
    EXPECT_EQ(steamsim_call_count("FindLeaderboard"), 1);
    EXPECT_EQ(steamsim_call_count("UploadLeaderboardScore"), 0);
}

TEST_F(LeaderboardTest, LongAndEmptyNamesReachSteamUnchanged) {
    start();
    const std::string longName(5000, 'L');
    GuardedRecord s(6000, longName.c_str());
    findLeaderboard(s.get());
    // The call log is searched for a hundred letters only, enough to tell that the long name
    // arrived as text.
    EXPECT_NE(std::string(steamsim_last_call("FindLeaderboard")).find(std::string(100, 'L')),
              std::string::npos);
    GuardedRecord empty(4, "");
    findLeaderboard(empty.get());
    // An empty name is still a name and is sent like any other. Only a missing record or buffer is
    // refused.
    EXPECT_EQ(steamsim_call_count("FindLeaderboard"), 2);
}

// One entry more than the table holds: exactly ten are read, with indexes 0 to 9, and nothing
// past the table is written (the service's other fields still answer as before).
TEST_F(LeaderboardTest, ElevenEntriesFillExactlyTheTenSlots) {
    makeBoard("Eleven", 11);
    start();
    findReady("Eleven");
    downloadScoresGlobal(num(1), num(11));
    pump();
    ASSERT_EQ(isScoresReady(), kEngineTrue);
    EXPECT_EQ(steamsim_call_count("GetDownloadedLeaderboardEntry"), 10);
    EXPECT_NE(std::string(steamsim_last_call("GetDownloadedLeaderboardEntry")).find("index=9)"),
              std::string::npos)
        << steamsim_last_call("GetDownloadedLeaderboardEntry");
    EXPECT_EQ(getLeaderboardEntryCount(), num(10));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(getLeaderboardItem_Rank(num(i)), num(i + 1)) << i;
    EXPECT_EQ(getLeaderboardItem_Rank(num(10)), kEngineError);
    EXPECT_EQ(isLeaderboardReady(), kEngineTrue);
    EXPECT_EQ(getLeaderboardStatus(), num(1));
    EXPECT_EQ(getScoresStatus(), num(1));
    // The entry past the tenth must not spill into neighbouring fields. A second download works
    // only if the board handle was not overwritten.
    EXPECT_EQ(downloadScoresGlobal(num(1), num(11)), kEngineTrue); // the board handle is intact
    pump();
    EXPECT_EQ(getLeaderboardItem_Rank(num(9)), num(10));
}

// An entry Steam fails to give leaves its slot empty, every field (details too), instead of the
// previous download's entry or whatever the failed read left there, and is not counted. When
// no entry could be read the download failed: not ready, status -1, count 0.
TEST_F(LeaderboardTest, AnEntryReadSteamRefusesLeavesItsSlotEmpty) {
    makeBoard("Weekly", 5);
    makeBoard("One", 1);
    start();
    findReady("Weekly");
    downloadScoresGlobal(num(1), num(10));
    pump();
    ASSERT_EQ(getLeaderboardItem_Score(num(2)), num(980));

    // The refusal stays in force until another index replaces it or -1 lifts it, so each part of
    // this test sets it anew.
    steamsim_refuse_entry_read(2);
    downloadScoresGlobal(num(1), num(10));
    pump();
    // Five entries from the first download and five from this one: the refused read is still
    // attempted, and the reads after it go on.
    EXPECT_EQ(steamsim_call_count("GetDownloadedLeaderboardEntry"), 10);
    EXPECT_EQ(isScoresReady(), kEngineTrue);
    EXPECT_EQ(getScoresStatus(), num(1));
    EXPECT_EQ(getLeaderboardEntryCount(), num(4));
    const LeaderboardEntry_t empty = {};
    const LeaderboardEntry_t* refused = g_leaderboard->slot(2);
    ASSERT_NE(refused, nullptr);
    // Comparing the whole record also catches fields that have no reader of their own here, such
    // as the details.
    EXPECT_EQ(memcmp(refused, &empty, sizeof(empty)), 0);
    EXPECT_EQ(getLeaderboardItem_Rank(num(2)), 0);
    EXPECT_EQ(getLeaderboardItem_Score(num(2)), 0);
    EXPECT_EQ(getLeaderboardItem_AccountID(num(2)), 0);
    EXPECT_EQ(nameAt(2), "");
    for (int i : {0, 1, 3, 4})
        EXPECT_EQ(getLeaderboardItem_Rank(num(i)), num(i + 1)) << i;
    EXPECT_EQ(isNamesReady(), kEngineTrue); // the empty slot has no user to wait for

    findReady("One");
    // The board has a single entry, so refusing index 0 leaves nothing that could be read.
    steamsim_refuse_entry_read(0);
    downloadScoresGlobal(num(1), num(10));
    pump();
    EXPECT_EQ(isScoresReady(), 0);
    EXPECT_EQ(getScoresStatus(), num(-1));
    EXPECT_EQ(getLeaderboardEntryCount(), 0);
    EXPECT_EQ(isNamesReady(), 0);
    EXPECT_EQ(memcmp(g_leaderboard->slot(0), &empty, sizeof(empty)), 0);
    // An answer without entries leaves the old table alone, but this one announced an entry. The
    // table is therefore cleared, and rank 2 from the Weekly board goes with it.
    EXPECT_EQ(getLeaderboardItem_Rank(num(1)), 0); // slots past the answer are emptied too

    steamsim_refuse_entry_read(-1);
    downloadScoresGlobal(num(1), num(10));
    pump();
    EXPECT_EQ(isScoresReady(), kEngineTrue);
    EXPECT_EQ(getLeaderboardEntryCount(), num(1));
}
