// Steam's local copy of the player's stats and achievements, the store status, and the global
// figures (percentages, number of players): what each export gives before the stats arrive,
// for names Steam does not know, on every kind of failure, and which debug lines it writes.
#include <math.h>

#include "tests/support/service_fixture.h"

namespace {

GlobalAchievementPercentagesReady_t percentagesPayload(int32_t result) {
    GlobalAchievementPercentagesReady_t p = {};
    p.gameID = 480;
    p.result = result;
    return p;
}

} // namespace

class StatsValuesTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        steamsim_set_stat_int("kills", 5);
        steamsim_set_stat_float("distance", 1.5f);
        steamsim_add_achievement("ACH_WIN", "Winner", "Win one game", 0, 0, 12.5f);
        steamsim_add_achievement("ACH_SECRET", "Secret", "", 1, 1, 0.3f);
        steamsim_set_players(4321);
    }
    // Started, with the stats arrived.
    void ready() {
        start();
        pump();
        ASSERT_EQ(statsReceived(), kEngineTrue);
        debugLines();
    }
};

TEST_F(StatsValuesTest, BeforeTheStatsArriveEveryReadAndWriteFailsWithItsLine) {
    start();
    GuardedRecord kills(16, "kills");
    GuardedRecord win(16, "ACH_WIN");
    GuardedRecord text(16, "stale");
    EXPECT_EQ(getStatInt(kills.get()), 0);
    EXPECT_EQ(getStatFloat(kills.get()), 0);
    EXPECT_EQ(setStatInt(kills.get(), num(1)), 0);
    EXPECT_EQ(setStatFloat(kills.get(), num(1)), 0);
    EXPECT_EQ(getAchievement(win.get()), kEngineError);
    EXPECT_EQ(clearAchievement(win.get()), 0);
    EXPECT_EQ(indicateAchievementProgress(win.get(), num(1), num(2)), 0);
    EXPECT_EQ(isAchievementHidden(win.get()), kEngineError);
    EXPECT_EQ(getAchievementDisplayName(win.get(), text.get()), 0);
    EXPECT_EQ(text.text(), "");
    EXPECT_EQ(getAchievementCount(), 0);
    EXPECT_EQ(getAchievementID(num(0), text.get()), kEngineError);
    EXPECT_EQ(storeStats(), 0);
    EXPECT_EQ(getStoreStatus(), kEngineError);
    const std::vector<std::string> expected = {"getStatInt failed: kills\n",
                                               "getStatFloat failed: kills\n",
                                               "setStatInt failed: kills\n",
                                               "setStatFloat failed: kills\n",
                                               "getAchievement failed: ACH_WIN\n",
                                               "clearAchievement failed: ACH_WIN\n",
                                               "indicateAchievementProgress failed: ACH_WIN\n",
                                               "isAchievementHidden failed: ACH_WIN\n",
                                               "getAchievementDisplayName failed: ACH_WIN\n"};
    EXPECT_EQ(debugLines(), expected);
    for (const char* steamCall : {"GetStatInt32", "SetStatInt32", "GetAchievement", "StoreStats",
                                  "ClearAchievement", "GetNumAchievements"})
        EXPECT_EQ(steamsim_call_count(steamCall), 0) << steamCall;
}

TEST_F(StatsValuesTest, StatsOfEachKindReadAndWriteTheLocalCopy) {
    ready();
    GuardedRecord kills(16, "kills");
    GuardedRecord distance(16, "distance");
    GuardedRecord typo(16, "klils");
    EXPECT_EQ(getStatInt(kills.get()), num(5));
    EXPECT_EQ(getStatFloat(distance.get()), num(1.5));
    EXPECT_EQ(setStatInt(kills.get(), num(6.75)), kEngineTrue); // rounded down, as every int
    EXPECT_EQ(setStatFloat(distance.get(), num(-0.3)), kEngineTrue);
    int32_t intValue = 0;
    float floatValue = 0;
    ASSERT_TRUE(steamsim_stat_int("kills", &intValue));
    ASSERT_TRUE(steamsim_stat_float("distance", &floatValue));
    EXPECT_EQ(intValue, 6);
    EXPECT_EQ(floatValue, -308.0f / 1024); // the script's number, exactly
    EXPECT_EQ(getStatFloat(distance.get()), num(-0.3));
    EXPECT_TRUE(debugLines().empty());
    // The other kind, or a name Steam does not know: 0 and the line, and nothing changes.
    EXPECT_EQ(getStatInt(distance.get()), 0);
    EXPECT_EQ(getStatFloat(kills.get()), 0);
    EXPECT_EQ(setStatFloat(kills.get(), num(1)), 0);
    EXPECT_EQ(setStatInt(typo.get(), num(1)), 0);
    ASSERT_TRUE(steamsim_stat_int("kills", &intValue));
    EXPECT_EQ(intValue, 6);
    EXPECT_EQ(debugLines(), (std::vector<std::string>{
                                "getStatInt failed: distance\n", "getStatFloat failed: kills\n",
                                "setStatFloat failed: kills\n", "setStatInt failed: klils\n"}));
}

TEST_F(StatsValuesTest, FloatStatsOutsideTheRangeArriveAsItsEndsAndNaNAsZero) {
    const struct {
        float value;
        EngineNumber expected;
    } cases[] = {{5e6f, INT32_MAX}, {-5e6f, INT32_MIN}, {NAN, 0}, {0.1f, 102}, {-0.1f, -103}};
    for (const auto& c : cases) {
        steamsim_set_stat_float("f", c.value);
        if (g_achievements == nullptr)
            ready();
        GuardedRecord f(4, "f");
        EXPECT_EQ(getStatFloat(f.get()), c.expected) << c.value;
    }
}

TEST_F(StatsValuesTest, StoreStatusFollowsEveryStoreAndTheNewestAnswer) {
    ready();
    GuardedRecord win(16, "ACH_WIN");
    EXPECT_EQ(getStoreStatus(), 0); // none yet
    EXPECT_EQ(storeStats(), kEngineTrue);
    EXPECT_EQ(getStoreStatus(), 0);
    pump();
    EXPECT_EQ(getStoreStatus(), num(1));
    steamsim_set_store_result(1, 8);
    EXPECT_EQ(unlockAchievement(win.get()), kEngineTrue);
    EXPECT_EQ(getStoreStatus(), 0);
    pump();
    EXPECT_EQ(getStoreStatus(), kEngineError);
    EXPECT_EQ(debugLines(), std::vector<std::string>{"StatsStored - failed, 8\n"});
    steamsim_set_store_result(0, 1); // refused at once
    EXPECT_EQ(clearAchievement(win.get()), 0);
    EXPECT_EQ(getStoreStatus(), kEngineError);
    steamsim_set_store_result(1, 1);
    EXPECT_EQ(storeStats(), kEngineTrue);
    // Another game's store answer is not ours.
    UserStatsStored_t other = {};
    other.gameID = 481;
    other.result = 2;
    steamsim_queue_callback(1102, &other, sizeof(other));
    pump();
    EXPECT_EQ(getStoreStatus(), num(1));
    steamsim_set_fault(STEAMSIM_STATS_STORE, STEAMSIM_FAULT_CALL_ZERO);
    EXPECT_EQ(storeStats(), 0);
    EXPECT_EQ(getStoreStatus(), kEngineError);
}

TEST_F(StatsValuesTest, AchievementsReadClearAndShowProgress) {
    ready();
    GuardedRecord win(16, "ACH_WIN");
    GuardedRecord secret(16, "ACH_SECRET");
    GuardedRecord typo(16, "ACH_WNI");
    EXPECT_EQ(getAchievement(win.get()), 0);
    EXPECT_EQ(getAchievement(secret.get()), num(1));
    EXPECT_EQ(getAchievement(typo.get()), kEngineError);
    EXPECT_EQ(isAchievementHidden(win.get()), 0);
    EXPECT_EQ(isAchievementHidden(secret.get()), num(1));
    EXPECT_EQ(isAchievementHidden(typo.get()), kEngineError);
    // Progress: shown for a locked one, refused for an unlocked one, for current not below
    // max, and for negative numbers before Steam is asked.
    EXPECT_EQ(indicateAchievementProgress(win.get(), num(3), num(10)), kEngineTrue);
    EXPECT_EQ(indicateAchievementProgress(secret.get(), num(3), num(10)), 0);
    EXPECT_EQ(indicateAchievementProgress(win.get(), num(10), num(10)), 0);
    const int asked = steamsim_call_count("IndicateAchievementProgress");
    EXPECT_EQ(indicateAchievementProgress(win.get(), num(-1), num(10)), 0);
    EXPECT_EQ(indicateAchievementProgress(win.get(), num(1), num(-10)), 0);
    EXPECT_EQ(steamsim_call_count("IndicateAchievementProgress"), asked);
    // Clear locks it and stores.
    EXPECT_EQ(clearAchievement(secret.get()), kEngineTrue);
    EXPECT_EQ(steamsim_achievement_state("ACH_SECRET"), 0);
    EXPECT_EQ(steamsim_call_count("StoreStats"), 1);
    EXPECT_EQ(getAchievement(secret.get()), 0);
    EXPECT_EQ(clearAchievement(typo.get()), 0);
    EXPECT_EQ(steamsim_call_count("StoreStats"), 1); // an unknown name is not stored
    EXPECT_EQ(getStoreStatus(), kEngineError);
    pump();
    EXPECT_EQ(getStoreStatus(), num(1)); // the answer of the store before is the newest answer
}

TEST_F(StatsValuesTest, TheListOfAchievementsAndTheirTexts) {
    ready();
    EXPECT_EQ(getAchievementCount(), num(2));
    GuardedRecord id(5, "stale");
    GuardedRecord text(64, "stale");
    EXPECT_EQ(getAchievementID(num(0), id.get()), kEngineTrue);
    EXPECT_EQ(id.text(), "ACH_"); // cut to the record's capacity
    EXPECT_EQ(getAchievementID(num(1.5), text.get()), kEngineTrue);
    EXPECT_EQ(text.text(), "ACH_SECRET");
    for (EngineNumber bad : {num(2), num(-1), num(-0.5), INT32_MAX, INT32_MIN}) {
        EXPECT_EQ(getAchievementID(bad, text.get()), kEngineError) << bad;
        EXPECT_EQ(text.text(), "ACH_SECRET") << "left as it was";
    }
    GuardedRecord win(16, "ACH_WIN");
    GuardedRecord secret(16, "ACH_SECRET");
    EXPECT_EQ(getAchievementDisplayName(win.get(), text.get()), kEngineTrue);
    EXPECT_EQ(text.text(), "Winner");
    EXPECT_EQ(getAchievementDescription(win.get(), text.get()), kEngineTrue);
    EXPECT_EQ(text.text(), "Win one game");
    // A known achievement with an empty description is not an unknown one.
    EXPECT_EQ(getAchievementDescription(secret.get(), text.get()), kEngineTrue);
    EXPECT_EQ(text.text(), "");
    GuardedRecord typo(16, "ACH_WNI");
    GuardedRecord staleText(64, "stale");
    EXPECT_EQ(getAchievementDescription(typo.get(), staleText.get()), 0);
    EXPECT_EQ(staleText.text(), "");
    EXPECT_EQ(debugLines(),
              std::vector<std::string>{"getAchievementDescription failed: ACH_WNI\n"});
    EXPECT_TRUE(id.intact() && text.intact() && staleText.intact());
}

TEST_F(StatsValuesTest, PercentagesReadableOnceArrivedAndKeptAfterAFailure) {
    start();
    GuardedRecord win(16, "ACH_WIN");
    GuardedRecord secret(16, "ACH_SECRET");
    GuardedRecord typo(16, "ACH_WNI");
    EXPECT_EQ(getAchievementPercent(win.get()), kEngineError);
    EXPECT_EQ(requestGlobalAchievementPercentages(), kEngineTrue);
    EXPECT_EQ(getGlobalAchievementsStatus(), 0);
    EXPECT_EQ(getAchievementPercent(win.get()), kEngineError); // before the answer
    pump();
    EXPECT_EQ(getGlobalAchievementsStatus(), num(1));
    EXPECT_EQ(getAchievementPercent(win.get()), num(12.5));
    EXPECT_EQ(getAchievementPercent(secret.get()), 307); // 0.3 % rounded down to 1/1024
    EXPECT_EQ(getAchievementPercent(typo.get()), kEngineError);
    for (int fault : {STEAMSIM_FAULT_IO_FAILURE, STEAMSIM_FAULT_NOT_FOUND}) {
        steamsim_set_fault(STEAMSIM_PERCENTAGES, fault);
        EXPECT_EQ(requestGlobalAchievementPercentages(), kEngineTrue);
        pump();
        EXPECT_EQ(getGlobalAchievementsStatus(), kEngineError) << fault;
        EXPECT_EQ(getAchievementPercent(win.get()), num(12.5)) << fault;
    }
    EXPECT_EQ(debugLines(), (std::vector<std::string>{"getAchievementPercent failed: ACH_WIN\n",
                                                      "getAchievementPercent failed: ACH_WIN\n",
                                                      "getAchievementPercent failed: ACH_WNI\n"}));
}

TEST_F(StatsValuesTest, PlayersFromTheNewestSuccessfulAnswer) {
    start();
    EXPECT_EQ(getNumberOfPlayers(), 0);
    EXPECT_EQ(requestNumberOfPlayers(), kEngineTrue);
    pump();
    EXPECT_EQ(getNumberOfPlayersStatus(), num(1));
    EXPECT_EQ(getNumberOfPlayers(), num(4321));
    steamsim_set_players(99);
    for (int fault : {STEAMSIM_FAULT_IO_FAILURE, STEAMSIM_FAULT_NOT_FOUND}) {
        steamsim_set_fault(STEAMSIM_PLAYERS, fault);
        EXPECT_EQ(requestNumberOfPlayers(), kEngineTrue);
        pump();
        EXPECT_EQ(getNumberOfPlayersStatus(), kEngineError) << fault;
        EXPECT_EQ(getNumberOfPlayers(), num(4321)) << fault;
    }
    steamsim_set_fault(STEAMSIM_PLAYERS, STEAMSIM_FAULT_NONE);
    EXPECT_EQ(requestNumberOfPlayers(), kEngineTrue);
    pump();
    EXPECT_EQ(getNumberOfPlayers(), num(99));
    EXPECT_TRUE(debugLines().empty());
}

// As for the leaderboard: a request Steam refuses (call 0) drops the one in flight; a request
// refused before Steam is asked (Steam stopped) fails at once, and the one in flight meets
// what the shutdown did to it (Steam drops every answer still on its way).
TEST_F(StatsValuesTest, ARefusedRequestAndTheOneInFlight) {
    start();
    steamsim_set_delay(STEAMSIM_PLAYERS, 1);
    EXPECT_EQ(requestNumberOfPlayers(), kEngineTrue);
    steamsim_set_fault(STEAMSIM_PLAYERS, STEAMSIM_FAULT_CALL_ZERO);
    EXPECT_EQ(requestNumberOfPlayers(), 0);
    EXPECT_EQ(getNumberOfPlayersStatus(), kEngineError);
    pump(3);
    EXPECT_EQ(getNumberOfPlayersStatus(), kEngineError); // the first answer was dropped
    EXPECT_EQ(getNumberOfPlayers(), 0);

    steamsim_set_delay(STEAMSIM_PERCENTAGES, 1);
    EXPECT_EQ(requestGlobalAchievementPercentages(), kEngineTrue);
    shutdownSteam();
    EXPECT_EQ(requestGlobalAchievementPercentages(), 0); // no Steam to ask
    EXPECT_EQ(getGlobalAchievementsStatus(), kEngineError);
    pump(2);
    EXPECT_EQ(getGlobalAchievementsStatus(), kEngineError);
    start();
    EXPECT_EQ(requestGlobalAchievementPercentages(), kEngineTrue);
    pump(2);
    EXPECT_EQ(getGlobalAchievementsStatus(), num(1));
}

TEST_F(StatsValuesTest, AnIOFailureThroughTheBindingFailsEvenWithASuccessfulResult) {
    start();
    steamsim_set_fault(STEAMSIM_PERCENTAGES, STEAMSIM_FAULT_NO_ANSWER);
    ASSERT_EQ(requestGlobalAchievementPercentages(), kEngineTrue);
    const uint64_t pending = steamsim_last_call_handle("RequestGlobalAchievementPercentages");
    GlobalAchievementPercentagesReady_t ok = percentagesPayload(1);
    steamsim_queue_call_result(pending, pending, 1110, &ok, sizeof(ok), 1, 0);
    pump();
    EXPECT_EQ(getGlobalAchievementsStatus(), kEngineError);
    GuardedRecord win(16, "ACH_WIN");
    EXPECT_EQ(getAchievementPercent(win.get()), kEngineError);
}

TEST_F(StatsValuesTest, MissingRecordsAreRefused) {
    ready();
    EngineString noBuffer = {{0, 0, 0}, nullptr, 16};
    GuardedRecord text(16, "kept");
    GuardedRecord win(16, "ACH_WIN");
    for (EngineString* missing : {static_cast<EngineString*>(nullptr), &noBuffer}) {
        EXPECT_EQ(getStatInt(missing), 0);
        EXPECT_EQ(setStatFloat(missing, num(1)), 0);
        EXPECT_EQ(getAchievement(missing), kEngineError);
        EXPECT_EQ(isAchievementHidden(missing), kEngineError);
        EXPECT_EQ(getAchievementPercent(missing), kEngineError);
        EXPECT_EQ(getAchievementID(num(0), missing), kEngineError);
        EXPECT_EQ(getAchievementDisplayName(missing, text.get()), 0);
        EXPECT_EQ(getAchievementDisplayName(win.get(), missing), 0);
    }
    EXPECT_EQ(text.text(), "kept");
    EXPECT_TRUE(debugLines().empty());
    EXPECT_EQ(steamsim_call_count("GetAchievement"), 0);
}

TEST_F(StatsValuesTest, ALongNameIsCutInItsLine) {
    ready();
    const std::string name = std::string(300, 'x') + "\xc3\xa9";
    GuardedRecord stat(400, name.c_str());
    EXPECT_EQ(getStatInt(stat.get()), 0);
    const std::vector<std::string> lines = debugLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "getStatInt failed: " + std::string(255 - 19 - 1, 'x') + "\n");
}
