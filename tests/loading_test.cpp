// The built plugin loaded at run time beside the stand-in, bound and called by export name
// through cdecl pointers with raw EngineNumbers and string records, as the host does. The
// plugin's state lasts for the process, so these tests run in the order written.
#include <gtest/gtest.h>

#include <string>

#include "rehearsal/loader/debug_capture.h"
#include "rehearsal/loader/plugin_host.h"
#include "rehearsal/standin/steamsim.h"
#include "tests/support/engine_values.h"
#include "tests/support/no_service_table.h"

namespace {

// Loads the built plugin once, on first use, and calls its exports by name through one host shared
// by all tests here. The first test binds the exports, which the later calls by name depend on.
// The next ones need a process in which Steam has not yet started, and the last two play full
// sessions on the state left behind. After each test the fixture checks that Steam was used
// correctly and that no call shifted the stack.
PluginHost& host() {
    static PluginHost* loaded = [] {
        PluginHost* h = new PluginHost();
        std::string error;
        if (!h->load(PluginHost::defaultPluginPath(), error)) {
            ADD_FAILURE() << error;
            return static_cast<PluginHost*>(nullptr);
        }
        return h;
    }();
    return *loaded;
}

} // namespace

class LoadedPlugin : public ::testing::Test {
  protected:
    void SetUp() override {
        debug_capture::install();
        // Throws away lines captured earlier, so a test that compares the debug output sees only
        // its own.
        debug_capture::take();
        ASSERT_NE(&host(), nullptr);
    }
    void TearDown() override {
        // Runs after every test, so a wrong use of Steam or an unbalanced call is reported even
        // when all results were right.
        EXPECT_EQ(steamsim_violations(), 0) << steamsim_last_violation();
        EXPECT_EQ(host().stackFaults(), 0) << host().lastStackFault();
    }
};

TEST_F(LoadedPlugin, BindsThroughA6DLLAPI) {
    EXPECT_EQ(host().bind(), 630);
    // Together with the two counts below, a total of 2 proves that the plugin looked up these two
    // engine functions once each and nothing else.
    EXPECT_EQ(host().lookupTotal(), 2);
    EXPECT_EQ(host().lookupCount("error"), 1);
    EXPECT_EQ(host().lookupCount("printf"), 1);
}

TEST_F(LoadedPlugin, BeforeAnyStartThereIsNoReasonToTell) {
    GuardedRecord reason(64, "stale");
    // Holds only while no start has been tried in this process. The record is still written: the
    // old text gives way to an empty one.
    EXPECT_EQ(host().call("getSteamInitError", reason.get()), 0);
    EXPECT_EQ(reason.text(), "");
}

TEST_F(LoadedPlugin, WithoutSteamEveryExportGivesItsNoServiceResult) {
    steamsim_reset();
    steamsim_set_available(0);
    PluginHost& h = host();
    EXPECT_EQ(h.call("initSteam"), 0);
    GuardedRecord reason(256);
    EXPECT_EQ(h.call("getSteamInitError", reason.get()), kEngineTrue);
    if (steamsim_newer_init())
        EXPECT_EQ(
            reason.text(),
            "Cannot create IPC pipe to Steam client process.  Steam is probably not running.");
    else
        EXPECT_NE(reason.text().find("steam_appid.txt"), std::string::npos) << reason.text();
    // Uses the same table of expected results as the directly linked tests, but sends each call
    // through the loaded library, so both ways in must agree.
    expectNoServiceResults(
        [&h](const ScriptExport& e, const ExportArgument* args) { return h.call(e, args); });
}

TEST_F(LoadedPlugin, PlaysTheTypicalRoad) {
    steamsim_reset();
    steamsim_set_player("Gordon", 76561198000000001ull);
    steamsim_add_board("Weekly");
    steamsim_add_achievement("ACH_FIRST_RACE", "First race", "Finish a race", 0, 0, 50.0f);
    // Twelve racers for ten slots. The scores run from 5000 down to 3900, and slot 9 ends at 4100.
    for (int i = 0; i < 12; ++i) {
        const std::string user = "Racer " + std::to_string(i);
        steamsim_add_user(76561198000000100ull + i, user.c_str(), nullptr, 0, 0);
        steamsim_add_entry("Weekly", 76561198000000100ull + i, 5000 - 100 * i);
    }
    PluginHost& h = host();
    ASSERT_EQ(h.call("initSteam"), kEngineTrue);
    GuardedRecord player(32);
    EXPECT_EQ(h.call("getPlayerName", player.get()), kEngineTrue);
    EXPECT_EQ(player.text(), "Gordon");

    GuardedRecord board(32, "Weekly");
    h.call("findLeaderboard", board.get());
    EXPECT_EQ(h.call("isLeaderboardReady"), 0);
    h.call("runSteamCallbacks");
    ASSERT_EQ(h.call("isLeaderboardReady"), kEngineTrue);
    // One pump delivers two answers: the board, and the stats that the start had asked for.
    EXPECT_EQ(h.call("statsReceived"), kEngineTrue);
    ASSERT_EQ(h.call("downloadScoresGlobal", num(1), num(10)), kEngineTrue);
    h.call("runSteamCallbacks");
    ASSERT_EQ(h.call("isScoresReady"), kEngineTrue);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(h.call("getLeaderboardItem_Rank", num(i)), num(i + 1));
        EXPECT_EQ(h.call("getLeaderboardItem_Score", num(i)), num(5000 - 100 * i));
        GuardedRecord name(32);
        EXPECT_EQ(h.call("getLeaderboardItem_Name", num(i), name.get()), kEngineTrue);
        EXPECT_EQ(name.text(), "Racer " + std::to_string(i));
        EXPECT_TRUE(name.intact());
    }

    GuardedRecord ach(32, "ACH_FIRST_RACE");
    // Comes after the pump that brought the stats, as a script would have to do it.
    EXPECT_EQ(h.call("unlockAchievement", ach.get()), kEngineTrue);
    EXPECT_TRUE(steamsim_achievement_unlocked("ACH_FIRST_RACE"));

    GuardedRecord missing(32, "Monthly");
    h.call("findLeaderboard", missing.get());
    h.call("runSteamCallbacks");
    EXPECT_EQ(h.call("isLeaderboardReady"), 0);
    EXPECT_EQ(debug_capture::take(), std::vector<std::string>{"Leaderboard could not be found\n"});

    h.call("shutdownSteam");
    EXPECT_EQ(h.call("isScoresReady"), 0); // the second find cleared it
    // The failed find took away the flag but not the table, and the shutdown leaves the table
    // alone too, so the top score is still 5000.
    EXPECT_EQ(h.call("getLeaderboardItem_Score", num(0)), num(5000));
}

// Every interface call of a start and a full road: the IDs come back exact through the
// result-pointer method, and the loader's check sees every call leave the stack as it was.
TEST_F(LoadedPlugin, ReadsExactSteamIDsWithTheStackBalanced) {
    // Clears the simulation's boards, users and call counts, but not the plugin, which still holds
    // the table of the session before.
    steamsim_reset();
    // The ID is larger than 2 to the power of 53, so even a double could not hold each such number
    // exactly. That is why it is handed over as text.
    steamsim_set_player("Gordon", 76561198012345678ull);
    steamsim_add_board("Weekly");
    steamsim_add_user(76561198000000101ull, "Mira", nullptr, 1, 0);
    steamsim_add_entry("Weekly", 76561198000000101ull, 10);
    PluginHost& h = host();
    ASSERT_EQ(h.call("initSteam"), kEngineTrue);
    // Seventeen digits and the closing zero need 18 bytes, so 24 leave room and nothing is cut.
    GuardedRecord id(24);
    EXPECT_EQ(h.call("getPlayerSteamID", id.get()), kEngineTrue);
    EXPECT_EQ(id.text(), "76561198012345678");
    EXPECT_TRUE(id.intact());
    GuardedRecord board(32, "Weekly");
    h.call("findLeaderboard", board.get());
    h.call("runSteamCallbacks");
    ASSERT_EQ(h.call("downloadScoresFriends"), kEngineTrue);
    h.call("runSteamCallbacks");
    GuardedRecord entry(24);
    EXPECT_EQ(h.call("getLeaderboardItem_SteamID", num(0), entry.get()), kEngineTrue);
    EXPECT_EQ(entry.text(), "76561198000000101");
    // Counted since the reset above: the start and the whole road together ask for the player's ID
    // once.
    EXPECT_EQ(steamsim_call_count("GetSteamID"), 1);
    h.call("shutdownSteam");
}
