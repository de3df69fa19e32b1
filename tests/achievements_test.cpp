// The achievements service: the stats flag's state table, unlocking, and failure lines.
#include "tests/support/service_fixture.h"

namespace {

UserStatsReceived_t statsPayload(uint64_t gameId, int32_t result) {
    UserStatsReceived_t p = {};
    p.gameID = gameId;
    p.result = result;
    return p;
}

UserStatsStored_t storedPayload(uint64_t gameId, int32_t result) {
    UserStatsStored_t p = {};
    p.gameID = gameId;
    p.result = result;
    return p;
}

} // namespace

class AchievementsTest : public ServiceTest {
  protected:
    // Queues an answer the test did not get from a request, under the callback ID of
    // UserStatsReceived_t; the tests call pump() afterwards to have it handled.
    void queueStats(uint64_t gameId, int32_t result) {
        UserStatsReceived_t p = statsPayload(gameId, result);
        steamsim_queue_callback(1101, &p, sizeof(p));
    }
};

// The request goes out during start(), yet the flag must stay 0 until the callbacks are pumped.
TEST_F(AchievementsTest, StatsArriveOnlyInsideRunCallbacks) {
    start();
    EXPECT_EQ(statsReceived(), 0);
    EXPECT_EQ(steamsim_call_count("RequestCurrentStats"), 1);
    EXPECT_EQ(steamsim_call_count("GetAppID"), 1);
    pump();
    EXPECT_EQ(statsReceived(), kEngineTrue);
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(AchievementsTest, OtherApplicationsPayloadsAreIgnored) {
    steamsim_set_stats_result(2);
    start();
    pump(); // this app's failed answer
    // Each check of debugLines() expects just the lines written since the check before it, so the
    // empty result below speaks for the second payload alone.
    EXPECT_EQ(debugLines(), std::vector<std::string>{"RequestStats - failed, 2\n"});
    // The app here is 480, so a success for 481 must neither set the flag nor write a line.
    queueStats(481, 1);
    pump();
    EXPECT_EQ(statsReceived(), 0);
    EXPECT_TRUE(debugLines().empty());
}

// As a signed 32-bit number 0x80000001 is negative, so widening it to 64 bits gives
// 0xFFFFFFFF80000001. A payload matches only with that value, not with 0x0000000080000001.
TEST_F(AchievementsTest, AppIdWithTopBitIsSignExtendedBeforeTheCompare) {
    steamsim_set_app_id(0x80000001u);
    // A failing result makes the mismatch visible: had the payload matched, its failure line would
    // appear in debugLines().
    steamsim_set_stats_result(7);
    start();
    pump(); // Steam's game ID 0x80000001 differs from the sign-extended app ID
    EXPECT_EQ(statsReceived(), 0);
    EXPECT_TRUE(debugLines().empty());
    queueStats(0xFFFFFFFF80000001ull, 1);
    pump();
    EXPECT_EQ(statsReceived(), kEngineTrue);
}

// A failure after a success is reported but does not take the flag back. The second payload shows
// that the result is printed as a signed number.
TEST_F(AchievementsTest, AFailedAnswerAfterASuccessKeepsTheFlagAndWritesItsLine) {
    start();
    pump();
    queueStats(480, 5);
    pump();
    EXPECT_EQ(statsReceived(), kEngineTrue);
    EXPECT_EQ(debugLines(), std::vector<std::string>{"RequestStats - failed, 5\n"});
    queueStats(480, -3);
    pump();
    EXPECT_EQ(debugLines(), std::vector<std::string>{"RequestStats - failed, -3\n"});
}

// Being logged off keeps start() from sending a request, so the success queued here answers none,
// and it must still set the flag.
TEST_F(AchievementsTest, UnsolicitedSuccessSetsTheFlag) {
    steamsim_set_logged_on(0);
    start();
    EXPECT_EQ(steamsim_call_count("RequestCurrentStats"), 0);
    queueStats(480, 1);
    pump();
    EXPECT_EQ(statsReceived(), kEngineTrue);
}

TEST_F(AchievementsTest, RequestWhileLoggedOffClearsTheFlagAndSendsNothing) {
    start();
    pump();
    ASSERT_EQ(statsReceived(), kEngineTrue);
    steamsim_set_logged_on(0);
    requestStats();
    EXPECT_EQ(statsReceived(), 0);
    // The one call is the request from start(); the pump that follows shows that no late answer
    // sets the flag again.
    EXPECT_EQ(steamsim_call_count("RequestCurrentStats"), 1);
    pump();
    EXPECT_EQ(statsReceived(), 0);
}

TEST_F(AchievementsTest, RequestWithoutInterfacesSendsNothing) {
    // The two cases differ in what is left: the fill stops at the first missing interface, so
    // withholding the user interface leaves user stats null as well, while withholding user stats
    // leaves the user pointer set.
    for (const char* missing : {"SteamUser019", "STEAMUSERSTATS_INTERFACE_VERSION011"}) {
        steamsim_reset();
        steamsim_withhold_interface(missing);
        Achivements service; // Steam not started: no context at all
        ASSERT_TRUE(SteamAPI_Init());
        service.requestStats();
        EXPECT_EQ(steamsim_call_count("RequestCurrentStats"), 0) << missing;
        EXPECT_FALSE(service.statsReceived());
        SteamAPI_Shutdown();
    }
}

// The flag must end up set although a failure with result 2 is queued after both requests.
TEST_F(AchievementsTest, TwoRequestsSendTwoAndTheFirstSuccessCounts) {
    start();
    requestStats();
    EXPECT_EQ(steamsim_call_count("RequestCurrentStats"), 2);
    steamsim_set_stats_result(2);
    queueStats(480, 2);
    pump();
    EXPECT_EQ(statsReceived(), kEngineTrue);
}

TEST_F(AchievementsTest, UnlockWaitsForStatsThenReturnsWhatStoreStatsReturns) {
    steamsim_add_achievement("ACH_WIN_ONE_GAME", "Winner", "Win one game", 0, 0, 10.0f);
    start();
    GuardedRecord ach(32, "ACH_WIN_ONE_GAME");
    // Before the stats have arrived the unlock returns 0 without asking Steam for anything, as the
    // two zero counts show.
    EXPECT_EQ(unlockAchievement(ach.get()), 0);
    EXPECT_EQ(steamsim_call_count("SetAchievement"), 0);
    EXPECT_EQ(steamsim_call_count("StoreStats"), 0);
    pump();
    EXPECT_EQ(unlockAchievement(ach.get()), kEngineTrue);
    EXPECT_TRUE(steamsim_achievement_unlocked("ACH_WIN_ONE_GAME"));
    // Unlocking an achievement that is already unlocked sets and stores it again, which brings
    // SetAchievement to 2 calls.
    EXPECT_EQ(unlockAchievement(ach.get()), kEngineTrue);
    EXPECT_EQ(steamsim_call_count("SetAchievement"), 2);
    // From here the store is refused, and the unlock returns 0 even though the achievement was
    // set. It is the third store, hence the count of 3.
    steamsim_set_store_result(0, 1);
    EXPECT_EQ(unlockAchievement(ach.get()), 0);
    EXPECT_EQ(steamsim_call_count("StoreStats"), 3);
    EXPECT_EQ(getStoreStatus(), num(-1));
    pump();
    EXPECT_EQ(statsReceived(), kEngineTrue); // stores change nothing
    EXPECT_TRUE(debugLines().empty());
}

// Steam refuses a name its schema does not hold: the unlock fails with its line, and nothing is
// stored (a store would report a success for an achievement that does not exist).
TEST_F(AchievementsTest, AnUnknownAchievementIsNotUnlockedNorStored) {
    steamsim_add_achievement("ACH_WIN", "Winner", "Win a game", 0, 0, 10.0f);
    start();
    pump();
    GuardedRecord typo(32, "ACH_WIN_TYPO");
    EXPECT_EQ(unlockAchievement(typo.get()), 0);
    EXPECT_EQ(debugLines(), std::vector<std::string>{"unlockAchievement failed: ACH_WIN_TYPO\n"});
    // Steam was asked once and refused, and that refusal must end the unlock before StoreStats.
    EXPECT_EQ(steamsim_call_count("SetAchievement"), 1);
    EXPECT_EQ(steamsim_call_count("StoreStats"), 0);
    EXPECT_EQ(getStoreStatus(), num(-1));
    EXPECT_FALSE(steamsim_achievement_unlocked("ACH_WIN_TYPO"));
    EXPECT_EQ(steamsim_achievement_state("ACH_WIN"), 0);
    // A valid name after the refused one shows that the failure leaves nothing behind that blocks
    // later unlocks.
    GuardedRecord known(32, "ACH_WIN");
    EXPECT_EQ(unlockAchievement(known.get()), kEngineTrue);
    EXPECT_EQ(steamsim_achievement_state("ACH_WIN"), 1);
    EXPECT_EQ(steamsim_call_count("StoreStats"), 1);
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(AchievementsTest, StoreFailureWritesItsLineAndChangesNothing) {
    start();
    pump();
    UserStatsStored_t failed = storedPayload(480, 8);
    steamsim_queue_callback(1102, &failed, sizeof(failed));
    // Same failing result but for app 7, so it must add no second line; the achievement-stored
    // payload after it must add none either.
    UserStatsStored_t otherApp = storedPayload(7, 8);
    steamsim_queue_callback(1102, &otherApp, sizeof(otherApp));
    UserAchievementStored_t achieved = {};
    steamsim_queue_callback(1103, &achieved, sizeof(achieved));
    pump();
    EXPECT_EQ(debugLines(), std::vector<std::string>{"StatsStored - failed, 8\n"});
    EXPECT_EQ(statsReceived(), kEngineTrue);
}

// Without the utils interface the application ID reads as 0, so even a success for 480 counts as
// another app's.
TEST_F(AchievementsTest, WithoutUtilsNoPayloadMatches) {
    steamsim_withhold_interface("SteamUtils009");
    start();
    EXPECT_EQ(g_achievements->applicationId(), 0);
    queueStats(480, 1);
    pump();
    EXPECT_EQ(statsReceived(), 0);
}

// The flag outlives the session, so it alone does not show that an unlock can go ahead: with the
// flag still set, the unlock must return 0 without calling SetAchievement.
TEST_F(AchievementsTest, StatsFlagSurvivesShutdown) {
    start();
    pump();
    shutdownSteam();
    EXPECT_EQ(statsReceived(), kEngineTrue);
    GuardedRecord ach(32, "ACH");
    EXPECT_EQ(unlockAchievement(ach.get()), 0); // no user-stats interface once stopped
    EXPECT_EQ(steamsim_call_count("SetAchievement"), 0);
}
