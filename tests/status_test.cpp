// What the status exports tell a script: request outcomes, entry count, upload rank, exact IDs,
// and names that arrive after the entries. Their results without a service are in
// lifecycle_test.cpp, with every other export's.
#include <string>

#include "tests/support/service_fixture.h"

namespace {
const uint64_t kPlayer = 76561198000000001ull;
// Base for the IDs of added users. SetUp takes kUser + 0 to 2, so tests that add their own start
// well above, at kUser + 50.
const uint64_t kUser = 76561198000000100ull;
} // namespace

class StatusTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        steamsim_add_board("Weekly");
        for (int i = 0; i < 3; ++i) {
            const std::string name = "User " + std::to_string(i);
            steamsim_add_user(kUser + i, name.c_str(), nullptr, 0, 0);
            // Scores fall as i rises: 300, 200, 100. User i therefore lands in table slot i, and
            // the rank and ID checks below rely on that order.
            steamsim_add_entry("Weekly", kUser + i, 300 - 100 * i);
        }
        steamsim_add_board("Empty");
    }
};

TEST_F(StatusTest, FindStatusForEachCause) {
    start();
    EXPECT_EQ(getLeaderboardStatus(), 0);
    const struct {
        const char* cause;
        const char* board;
        int fault;
        // Status between the request and the pump. A request whose answer is still to come reads
        // 0, but call handle 0 leaves nothing to wait for, so it must read -1 at once.
        EngineNumber beforePump;
    } failures[] = {
        {"not found", "Missing", STEAMSIM_FAULT_NONE, 0},
        {"I/O failure", "Weekly", STEAMSIM_FAULT_IO_FAILURE, 0},
        {"call handle 0", "Weekly", STEAMSIM_FAULT_CALL_ZERO, num(-1)},
    };
    for (const auto& f : failures) {
        find("Weekly"); // a newer request goes back to 0, then succeeds
        EXPECT_EQ(getLeaderboardStatus(), 0) << f.cause;
        pump();
        EXPECT_EQ(getLeaderboardStatus(), num(1)) << f.cause;
        // Set only after the good find has been answered, so the fault hits the second request
        // alone. The status has just been 1, which means the -1 below can't be left over from the
        // previous row.
        steamsim_set_fault(STEAMSIM_FIND, f.fault);
        find(f.board);
        EXPECT_EQ(getLeaderboardStatus(), f.beforePump) << f.cause;
        pump();
        EXPECT_EQ(getLeaderboardStatus(), num(-1)) << f.cause;
        // Without this the next row's opening find would fail too.
        steamsim_set_fault(STEAMSIM_FIND, STEAMSIM_FAULT_NONE);
    }
    shutdownSteam();
    find("Weekly"); // no Steam interface to ask
    EXPECT_EQ(getLeaderboardStatus(), num(-1));
    debugLines();
}

TEST_F(StatusTest, ScoresStatusCountAndEmptyBoard) {
    start();
    // With no board found there is nothing to ask for: the call returns 0 and the status is -1
    // without a pump.
    EXPECT_EQ(downloadScoresGlobal(num(1), num(10)), 0); // no board
    EXPECT_EQ(getScoresStatus(), num(-1));
    findAndPump("Weekly");
    downloadScoresGlobal(num(1), num(10));
    EXPECT_EQ(getScoresStatus(), 0);
    pump();
    EXPECT_EQ(getScoresStatus(), num(1));
    EXPECT_EQ(getLeaderboardEntryCount(), num(3));

    // An empty board is a success with count 0, so a script tells it from a failure by the status,
    // not by isScoresReady, which is 0 for both.
    findAndPump("Empty");
    downloadScoresGlobal(num(1), num(10));
    pump();
    EXPECT_EQ(getScoresStatus(), num(1));
    EXPECT_EQ(getLeaderboardEntryCount(), 0);
    EXPECT_EQ(isScoresReady(), 0); // unchanged rule: no entries, not ready

    for (int fault : {STEAMSIM_FAULT_IO_FAILURE, STEAMSIM_FAULT_CALL_ZERO}) {
        steamsim_set_fault(STEAMSIM_DOWNLOAD, fault);
        downloadScoresFriends();
        pump();
        EXPECT_EQ(getScoresStatus(), num(-1)) << fault;
    }
    steamsim_set_fault(STEAMSIM_DOWNLOAD, STEAMSIM_FAULT_NONE);
    // A new request takes the status from -1 back to 0 even though the last one failed. No pump
    // follows, so the test ends with it pending.
    downloadScoresFriends();
    EXPECT_EQ(getScoresStatus(), 0);
}

TEST_F(StatusTest, UploadStatusRankAndChanged) {
    start();
    uploadScore(num(50)); // no board
    EXPECT_EQ(getUploadStatus(), num(-1));
    findAndPump("Weekly");
    // The table holds 300, 200 and 100, so 250 goes in between 300 and 200.
    uploadScore(num(250)); // better than none: rank 2 of 4
    EXPECT_EQ(getUploadStatus(), 0);
    pump();
    EXPECT_EQ(getUploadStatus(), num(1));
    EXPECT_EQ(getUploadRank(), num(2));
    EXPECT_EQ(getUploadChanged(), num(1));
    // Status 1 means the upload was answered, not that the score was taken: only getUploadChanged
    // tells the two apart.
    uploadScore(num(10)); // worse: keep-best keeps 250
    pump();
    EXPECT_EQ(getUploadStatus(), num(1));
    EXPECT_EQ(getUploadRank(), num(2));
    EXPECT_EQ(getUploadChanged(), 0);
    uploadScore(num(400)); // best now
    pump();
    EXPECT_EQ(getUploadRank(), num(1));
    EXPECT_EQ(getUploadChanged(), num(1));
    for (int fault :
         {STEAMSIM_FAULT_NOT_FOUND, STEAMSIM_FAULT_IO_FAILURE, STEAMSIM_FAULT_CALL_ZERO}) {
        steamsim_set_fault(STEAMSIM_UPLOAD, fault);
        // 500 would beat the stored 400, so the failure comes from the fault and not from a score
        // too low to count.
        uploadScore(num(500));
        pump();
        EXPECT_EQ(getUploadStatus(), num(-1)) << fault;
        EXPECT_EQ(getUploadRank(), num(1)); // from the newest successful upload
    }
    debugLines();
}

TEST_F(StatusTest, StatsStatusForEachCause) {
    // Must come before start(), which already sends the first stats request: the status is 0 and
    // then -1 without this test calling requestStats().
    steamsim_set_stats_result(3);
    start();
    EXPECT_EQ(getStatsStatus(), 0);
    pump();
    EXPECT_EQ(getStatsStatus(), num(-1));
    steamsim_set_stats_result(1);
    requestStats();
    EXPECT_EQ(getStatsStatus(), 0);
    pump();
    EXPECT_EQ(getStatsStatus(), num(1));
    // Logged off, the request fails on the spot, so -1 is expected with no pump in between.
    steamsim_set_logged_on(0);
    requestStats();
    EXPECT_EQ(getStatsStatus(), num(-1));
    debugLines();
}

// RequestCurrentStats answering false will never be answered: -1 straight away, at initSteam
// as at requestStats, and it stays so.
TEST_F(StatusTest, AStatsRequestSteamRefusesReadsFailedAtOnce) {
    steamsim_set_fault(STEAMSIM_STATS, STEAMSIM_FAULT_CALL_ZERO);
    start();
    EXPECT_EQ(getStatsStatus(), num(-1));
    steamsim_set_fault(STEAMSIM_STATS, STEAMSIM_FAULT_NONE);
    requestStats();
    EXPECT_EQ(getStatsStatus(), 0);
    pump();
    EXPECT_EQ(getStatsStatus(), num(1));
    steamsim_set_fault(STEAMSIM_STATS, STEAMSIM_FAULT_CALL_ZERO);
    requestStats();
    EXPECT_EQ(getStatsStatus(), num(-1));
    pump(3);
    EXPECT_EQ(getStatsStatus(), num(-1));
    EXPECT_EQ(statsReceived(), 0);
    EXPECT_EQ(steamsim_call_count("RequestCurrentStats"), 3);
    EXPECT_TRUE(debugLines().empty());
}

namespace {

struct RequestKind {
    const char* name;
    int request;
    void (*ask)();
    EngineNumber (*status)();
};

void askFind() {
    findLeaderboard(GuardedRecord(16, "Weekly").get());
}
void askDownload() {
    downloadScoresGlobal(num(1), num(10));
}
void askUpload() {
    uploadScore(num(50));
}
void askStats() {
    requestStats();
}
void askStore() {
    storeStats();
}
void askPercentages() {
    requestGlobalAchievementPercentages();
}
void askPlayers() {
    requestNumberOfPlayers();
}

const RequestKind kRequestKinds[] = {
    {"find", STEAMSIM_FIND, askFind, getLeaderboardStatus},
    {"download", STEAMSIM_DOWNLOAD, askDownload, getScoresStatus},
    {"upload", STEAMSIM_UPLOAD, askUpload, getUploadStatus},
    {"stats", STEAMSIM_STATS, askStats, getStatsStatus},
    {"store", STEAMSIM_STATS_STORE, askStore, getStoreStatus},
    {"percentages", STEAMSIM_PERCENTAGES, askPercentages, getGlobalAchievementsStatus},
    {"players", STEAMSIM_PLAYERS, askPlayers, getNumberOfPlayersStatus},
};

} // namespace

// Steam drops every request still on its way at a shutdown and never answers it: that
// request's status reads -1, also after a new start. Every other status keeps its value, 1 for
// one answered, 0 for a kind never asked.
TEST_F(StatusTest, EachRequestUnderWayAtShutdownReadsFailed) {
    for (const RequestKind& under : kRequestKinds) {
        SetUp();
        start();
        pump(); // stats 1
        findAndPump("Weekly");
        steamsim_set_fault(under.request, STEAMSIM_FAULT_NO_ANSWER);
        under.ask();
        ASSERT_EQ(under.status(), 0) << under.name;
        EngineNumber before[sizeof(kRequestKinds) / sizeof(kRequestKinds[0])];
        for (size_t i = 0; i < sizeof(kRequestKinds) / sizeof(kRequestKinds[0]); ++i)
            before[i] = kRequestKinds[i].status();
        shutdownSteam();
        for (size_t i = 0; i < sizeof(kRequestKinds) / sizeof(kRequestKinds[0]); ++i)
            EXPECT_EQ(kRequestKinds[i].status(), &kRequestKinds[i] == &under ? num(-1) : before[i])
                << under.name << " under way, " << kRequestKinds[i].name << " read";
        EXPECT_EQ(getLeaderboardStatus(), under.request == STEAMSIM_FIND ? num(-1) : num(1));
        EXPECT_EQ(getScoresStatus(), under.request == STEAMSIM_DOWNLOAD ? num(-1) : 0);
        EXPECT_EQ(getStatsStatus(), under.request == STEAMSIM_STATS ? num(-1) : num(1));
        steamsim_set_fault(under.request, STEAMSIM_FAULT_NONE);
        ASSERT_EQ(initSteam(), kEngineTrue);
        pump(3);
        if (under.request != STEAMSIM_STATS) { // a new start asks for the stats again
            EXPECT_EQ(under.status(), num(-1)) << under.name << ": no answer after a new start";
        }
        debugLines();
        TearDown();
    }
}

// After a shutdown no name can be read (no friends interface), and isNamesReady says so; the
// board's entry count, which Steam keeps, cannot be had either.
TEST_F(StatusTest, AfterShutdownNoNameIsReadyAndNeitherReaderNeedingSteamAnswers) {
    start();
    findAndPump("Weekly");
    downloadScoresGlobal(num(1), num(10));
    pump();
    ASSERT_EQ(isNamesReady(), kEngineTrue);
    ASSERT_EQ(getLeaderboardTotalEntries(), num(3));
    shutdownSteam();
    EXPECT_EQ(isScoresReady(), kEngineTrue);
    EXPECT_EQ(isNamesReady(), 0);
    GuardedRecord name(32, "kept");
    EXPECT_EQ(getLeaderboardItem_Name(num(0), name.get()), kEngineError);
    EXPECT_EQ(name.text(), "kept");
    EXPECT_EQ(getLeaderboardTotalEntries(), kEngineError);
    EXPECT_EQ(getLeaderboardItem_Score(num(0)), num(300)); // the table itself still reads
    start();
    EXPECT_EQ(isNamesReady(), kEngineTrue);
}

TEST_F(StatusTest, ExactSteamIdsAsText) {
    // All 32 low bits are set, which a signed or rounded conversion would spoil. The score of 1000
    // tops the board's 300 and puts this user in slot 0.
    steamsim_add_user(0x00000001FFFFFFFFull, "Max", nullptr, 0, 0);
    steamsim_add_entry("Weekly", 0x00000001FFFFFFFFull, 1000);
    start();
    GuardedRecord player(32);
    EXPECT_EQ(getPlayerSteamID(player.get()), kEngineTrue);
    // IDs of this size are above 2^53, where a double can only step by 16, so the final 1 survives
    // only as text.
    EXPECT_EQ(player.text(), "76561198000000001");
    // Room for four digits and the terminator: the ID is cut to "7656", the call still reports
    // success, and intact() checks that nothing was written beyond the record.
    GuardedRecord small(5);
    EXPECT_EQ(getPlayerSteamID(small.get()), kEngineTrue);
    EXPECT_EQ(small.text(), "7656");
    EXPECT_TRUE(small.intact());

    findAndPump("Weekly");
    downloadScoresGlobal(num(1), num(10));
    pump();
    GuardedRecord id(32);
    EXPECT_EQ(getLeaderboardItem_SteamID(num(0), id.get()), kEngineTrue);
    EXPECT_EQ(id.text(), "8589934591"); // account ID 2^32-1, exact
    EXPECT_EQ(getLeaderboardItem_SteamID(num(1), id.get()), kEngineTrue);
    EXPECT_EQ(id.text(), std::to_string(kUser));
    // Slot 9 is in range but the table has four entries, so the call succeeds and writes "0". Slot
    // 10 is out of range and an error.
    EXPECT_EQ(getLeaderboardItem_SteamID(num(9), id.get()), kEngineTrue);
    EXPECT_EQ(id.text(), "0"); // no entry in that slot
    // -0.5 would become slot 0 if it were cut to an integer before the range check.
    for (EngineNumber bad : {num(10), num(-0.5)})
        EXPECT_EQ(getLeaderboardItem_SteamID(bad, id.get()), kEngineError);
    EXPECT_EQ(getLeaderboardItem_SteamID(num(0), nullptr), kEngineError);

    shutdownSteam();
    // Filled beforehand to show that the failing call empties the record instead of leaving old
    // text for the script to read.
    GuardedRecord none(32, "kept");
    EXPECT_EQ(getPlayerSteamID(none.get()), 0);
    EXPECT_EQ(none.text(), "");
}

TEST_F(StatusTest, NamesArriveLateAndAreThenWritten) {
    steamsim_add_board("Strangers");
    steamsim_add_user(kUser + 50, "Late One", nullptr, 0, 2);
    steamsim_add_user(kUser + 51, "Later Two", nullptr, 0, 4);
    steamsim_add_entry("Strangers", kUser + 50, 20);
    steamsim_add_entry("Strangers", kUser + 51, 10);
    start();
    findAndPump("Strangers");
    EXPECT_EQ(isNamesReady(), 0); // nothing downloaded yet
    downloadScoresGlobal(num(1), num(10));
    pump();
    ASSERT_EQ(isScoresReady(), kEngineTrue);
    int frames = 0;
    // The cap of 20 turns names that never arrive into a failed check below instead of an endless
    // loop.
    while (isNamesReady() == 0 && frames < 20) {
        GuardedRecord early(32);
        getLeaderboardItem_Name(num(1), early.get());
        EXPECT_NE(early.text(), "Later Two"); // not known before isNamesReady
        pump();
        ++frames;
    }
    EXPECT_EQ(isNamesReady(), kEngineTrue);
    // The slower name, added with 4, decides the wait, so isNamesReady must hold out past the
    // first name; the range leaves a frame either side.
    EXPECT_GE(frames, 3);
    EXPECT_LE(frames, 5);
    GuardedRecord name(32);
    getLeaderboardItem_Name(num(0), name.get());
    EXPECT_EQ(name.text(), "Late One");
    getLeaderboardItem_Name(num(1), name.get());
    EXPECT_EQ(name.text(), "Later Two");
    EXPECT_LT(steamsim_call_count("RequestUserInformation"), 20);
}

// isNamesReady speaks for the table only while isScoresReady does: after an answer without
// entries the readers still show the earlier table, whose names it no longer vouches for.
// The entry count keeps its value after a failed download and reads 0 after an empty one.
TEST_F(StatusTest, NamesReadyOnlyWhileScoresAreAndTheCountAfterFailures) {
    start();
    findAndPump("Weekly");
    downloadScoresGlobal(num(1), num(10));
    pump();
    ASSERT_EQ(isScoresReady(), kEngineTrue);
    EXPECT_EQ(isNamesReady(), kEngineTrue);

    steamsim_set_fault(STEAMSIM_DOWNLOAD, STEAMSIM_FAULT_IO_FAILURE);
    downloadScoresGlobal(num(1), num(10));
    pump();
    EXPECT_EQ(getScoresStatus(), num(-1));
    EXPECT_EQ(getLeaderboardEntryCount(), num(3));
    EXPECT_EQ(isNamesReady(), 0);

    steamsim_set_fault(STEAMSIM_DOWNLOAD, STEAMSIM_FAULT_NONE);
    // The board has three entries, so ranks 50 to 60 match none.
    downloadScoresGlobal(num(50), num(60)); // past the end: an answer of 0 entries
    pump();
    EXPECT_EQ(getScoresStatus(), num(1));
    EXPECT_EQ(isScoresReady(), 0);
    EXPECT_EQ(getLeaderboardEntryCount(), 0);
    EXPECT_EQ(isNamesReady(), 0);
    EXPECT_EQ(getLeaderboardItem_Score(num(0)), num(300)); // the earlier table still reads

    // Both flags must be up again first, or the zeros after the next find would prove nothing.
    downloadScoresGlobal(num(1), num(10));
    pump();
    ASSERT_EQ(isNamesReady(), kEngineTrue);
    // The find alone, before any pump, withdraws both flags. The temporary record lives until the
    // end of this statement, long enough for the call.
    findLeaderboard(GuardedRecord(16, "Weekly").get());
    EXPECT_EQ(isScoresReady(), 0);
    EXPECT_EQ(isNamesReady(), 0);
}
