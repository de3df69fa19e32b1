// Starting and stopping Steam, the player's name, and every export's result without a service.
#include <limits.h>

#include "tests/support/linked_exports.h"
#include "tests/support/no_service_table.h"
#include "tests/support/service_fixture.h"

// Checks what starting, stopping and restarting Steam do to the three service objects, and how
// exports behave before, between and after. A start creates the services once and asks for the
// stats, whose answer needs a pump. A shutdown closes Steam but leaves the objects and their
// results in memory. Calls that need a Steam interface then fail, while stored flags and scores
// can still be read.
class LifecycleTest : public ServiceTest {};

TEST_F(LifecycleTest, WithoutSteamEveryExportGivesItsNoServiceResult) {
    steamsim_set_available(0);
    EXPECT_EQ(initSteam(), kEngineFalse);
    // A failed start must leave no half-built services behind, since the exports below rely on
    // these null pointers to give their fixed results.
    EXPECT_EQ(g_leaderboard, nullptr);
    EXPECT_EQ(g_achievements, nullptr);
    EXPECT_EQ(g_cloud, nullptr);

    expectNoServiceResults(LinkedCall());
}

TEST_F(LifecycleTest, StartCreatesEveryServiceWithNothingReady) {
    start();
    EXPECT_NE(g_leaderboard, nullptr);
    EXPECT_NE(g_achievements, nullptr);
    EXPECT_NE(g_cloud, nullptr);
    EXPECT_EQ(getFileWriteStatus(), 0);
    EXPECT_EQ(getFileReadStatus(), 0);
    EXPECT_EQ(statsReceived(), 0);
    EXPECT_EQ(isLeaderboardReady(), 0);
    EXPECT_EQ(isScoresReady(), 0);
    EXPECT_EQ(steamsim_call_count("RequestCurrentStats"), 1);
    pump();
    EXPECT_EQ(statsReceived(), kEngineTrue);
}

TEST_F(LifecycleTest, RepeatedStartKeepsTheServicesAndAsksForStatsAgain) {
    start();
    // The old addresses are kept to prove that a second start reuses the objects instead of
    // creating new ones and losing their results.
    Leaderboard* board = g_leaderboard;
    Achivements* stats = g_achievements;
    Cloud* cloud = g_cloud;
    pump();
    ASSERT_EQ(statsReceived(), kEngineTrue);
    shutdownSteam();
    start();
    EXPECT_EQ(g_leaderboard, board);
    EXPECT_EQ(g_achievements, stats);
    EXPECT_EQ(g_cloud, cloud);
    // The stats answer from the first session no longer counts. The second start clears the flag
    // and sends a new request.
    EXPECT_EQ(statsReceived(), 0);
    EXPECT_EQ(steamsim_call_count("RequestCurrentStats"), 2);
    void* registered[8];
    // The array has room for eight, so a second registration would show up in the count. One
    // listener must remain after two starts, or an answer would be handled twice.
    EXPECT_EQ(steamsim_callback_objects(1101, registered, 8), 1);
    pump();
    EXPECT_EQ(statsReceived(), kEngineTrue);
}

TEST_F(LifecycleTest, StateSurvivesShutdown) {
    steamsim_add_board("Weekly");
    steamsim_add_entry("Weekly", 76561198000000002ull, 50);
    start();
    GuardedRecord board(32, "Weekly");
    findLeaderboard(board.get());
    pump();
    ASSERT_EQ(downloadScoresGlobal(num(1), num(10)), kEngineTrue);
    pump();
    shutdownSteam();
    EXPECT_EQ(steamsim_call_count("SteamAPI_Shutdown"), 1);
    // These values come from the service objects, not from Steam, so they stay readable after the
    // shutdown.
    EXPECT_EQ(statsReceived(), kEngineTrue);
    EXPECT_EQ(isLeaderboardReady(), kEngineTrue);
    EXPECT_EQ(isScoresReady(), kEngineTrue);
    EXPECT_EQ(getLeaderboardItem_Score(num(0)), num(50));
    EXPECT_EQ(getLeaderboardItem_Rank(num(0)), num(1));
}

TEST_F(LifecycleTest, PlayerNameIsCopiedByteForByteUnderTheCapacityRule) {
    const char* name = "J\xC3\xBCrgen"; // Jürgen, 7 bytes
    // The capacity includes the closing zero. At 8 all seven bytes fit, and at 7 the last letter
    // goes. At 3 two bytes are left, too few for "J" and the two-byte letter, so only "J" remains.
    const struct {
        const char* persona;
        uint32_t capacity;
        const char* expected;
    } cases[] = {
        {name, 64, name},       {name, 8, name}, {name, 7, "J\xC3\xBCrge"},
        {name, 4, "J\xC3\xBC"}, {name, 3, "J"},  {name, 2, "J"},
        {name, 1, ""},          {"", 16, ""},
    };
    start();
    for (const auto& c : cases) {
        // The name changes after the start, so the export must ask Steam on each call rather than
        // keep an early copy.
        steamsim_set_player(c.persona, 76561198000000001ull);
        GuardedRecord s(c.capacity, "old");
        EXPECT_EQ(getPlayerName(s.get()), kEngineTrue);
        EXPECT_EQ(s.text(), c.expected) << "capacity " << c.capacity;
        EXPECT_TRUE(s.intact());
    }
}

TEST_F(LifecycleTest, PlayerNameWithoutFriendsInterfaceIsEmptyAndZero) {
    GuardedRecord s(16, "old");
    EXPECT_EQ(getPlayerName(s.get()), kEngineFalse); // Steam never started
    // Unlike the leaderboard name reader, which leaves the record alone on an error, this export
    // empties it, so no old name stays on show.
    EXPECT_EQ(s.text(), "");
    start();
    shutdownSteam();
    GuardedRecord after(16, "old");
    EXPECT_EQ(getPlayerName(after.get()), kEngineFalse);
    EXPECT_EQ(after.text(), "");
    EXPECT_EQ(steamsim_call_count("GetPersonaName"), 0);
}

TEST_F(LifecycleTest, MissingStringRecordsAreRefused) {
    start();
    // A record can be missing in two ways: no record at all, or one that claims 16 bytes but has
    // no buffer. Checking the length alone would miss the second.
    EngineString noBuffer = {{0, 0, 0}, nullptr, 16};
    EXPECT_EQ(getPlayerName(nullptr), kEngineFalse);
    EXPECT_EQ(getPlayerName(&noBuffer), kEngineFalse);
    // Brings in the stats first, so that the refusals below are due to the record and not to stats
    // still on their way.
    pump();
    EXPECT_EQ(unlockAchievement(nullptr), kEngineFalse);
    EXPECT_EQ(unlockAchievement(&noBuffer), kEngineFalse);
    findLeaderboard(nullptr);
    findLeaderboard(&noBuffer);
    EXPECT_EQ(getLeaderboardItem_Name(num(0), nullptr), kEngineError);
    EXPECT_EQ(getLeaderboardItem_Name(num(0), &noBuffer), kEngineError);
    for (const char* f : {"GetPersonaName", "SetAchievement", "FindLeaderboard"})
        EXPECT_EQ(steamsim_call_count(f), 0) << f;
}

// Every export with a string argument, from the export list.
TEST_F(LifecycleTest, EveryStringExportRefusesAMissingRecord) {
    start();
    pump();
    expectRefusedResults(LinkedCall(), num(0));
}

TEST_F(LifecycleTest, PumpAndShutdownAlwaysReachSteam) {
    // Nothing has been started here. Both calls are passed on to Steam without a check for
    // services.
    runSteamCallbacks();
    shutdownSteam();
    EXPECT_EQ(steamsim_call_count("SteamAPI_RunCallbacks"), 1);
    EXPECT_EQ(steamsim_call_count("SteamAPI_Shutdown"), 1);
}
