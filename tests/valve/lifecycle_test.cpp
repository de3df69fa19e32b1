// The plugin's lifecycle through Valve's real steam_api, with the stand-in's Steam client behind
// it: Valve's own init, context counter, registration and dispatch drive the plugin's code. Run
// once per library by run_through_valve.cmake (natively by the library path, under wine64 from a
// folder holding Valve's DLL); through_client.cpp points the library at the client first.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "rehearsal/loader/debug_capture.h"
#include "rehearsal/loader/dynamic_library.h"
#include "rehearsal/loader/steam_client_redirect.h"
#include "rehearsal/standin/steamsim.h"
#include "tavrix/exports/exports.h"
#include "tavrix/steam/steam_callback.h"
#include "tavrix/steam/steam_context.h"
#include "tavrix/steam/steam_start.h"
#include "tests/support/engine_values.h"
#include "tests/support/plugin_reset.h"

namespace {

// Whether this library's start routine gives its own reasons (the newer ones, 2024 and 2025);
// run_through_valve.cmake says so.
bool givesReasons() {
    const char* reasons = getenv("TAVRIX_VALVE_REASONS");
    return reasons != nullptr && strcmp(reasons, "1") == 0;
}

// Whether this library lacks SteamInternal_ContextInit (2016's), so that the plugin runs the
// block logic on its own generation; run_through_valve.cmake says so.
bool ownGeneration() {
    const char* own = getenv("TAVRIX_VALVE_OWN_GENERATION");
    return own != nullptr && strcmp(own, "1") == 0;
}

std::string initError() {
    GuardedRecord text(1024);
    getSteamInitError(text.get());
    return text.text();
}

std::string clientPath() {
    return programDirectory() + "/" + steamClientFileName();
}

void pointAt(const std::string& client) {
    std::string error;
    ASSERT_TRUE(redirectSteamClient(loadedSteamLibrary(), client, error)) << error;
}

class ValveLifecycle : public ::testing::Test {
  protected:
    void SetUp() override {
        stopSteam();
        resetPluginServices();
        pointAt(clientPath());
        steamsim_reset();
        debug_capture::install();
        debug_capture::take();
    }
    void TearDown() override {
        shutdownSteam();
        resetPluginServices();
        EXPECT_EQ(steamsim_violations(), 0) << steamsim_last_violation();
    }
    std::string playerName() {
        GuardedRecord name(64);
        const EngineNumber result = getPlayerName(name.get());
        return result == kEngineTrue ? name.text() : "(none)";
    }
};

// Valve's counter (or, where the library has none, the plugin's own generation) moves at each
// start and shutdown; the plugin's context follows it.
TEST_F(ValveLifecycle, StartShutdownAndStartAgain) {
    steamsim_set_player("Robin", 76561198000000001ull);
    ASSERT_EQ(initSteam(), kEngineTrue);
    EXPECT_EQ(playerName(), "Robin");
    EXPECT_EQ(g_steamContextInitFunction == &ownSteamContextInit, ownGeneration());
    runSteamCallbacks();
    EXPECT_EQ(statsReceived(), kEngineTrue);
    shutdownSteam();
    EXPECT_EQ(playerName(), "(none)") << "no interfaces after shutdown";
    runSteamCallbacks(); // harmless while shut down
    ASSERT_EQ(initSteam(), kEngineTrue);
    EXPECT_EQ(playerName(), "Robin");
    runSteamCallbacks();
    EXPECT_EQ(getStatsStatus(), kEngineTrue) << "the stats asked for again arrive";
}

// Without a client library Valve's start fails cleanly, with the library's own reason where it
// gives one; pointed at a client again, it starts.
TEST_F(ValveLifecycle, AFailedStartWithoutTheClientLibrary) {
    pointAt("");
    EXPECT_EQ(initSteam(), kEngineFalse);
    if (!givesReasons())
        EXPECT_EQ(initError().rfind("Steam did not start", 0), 0u) << initError();
#if defined(_WIN32)
    else
        EXPECT_EQ(initError(), "Could not determine Steam client install directory.");
#else
    else
        EXPECT_NE(initError().find("Failed to load module"), std::string::npos) << initError();
#endif
    EXPECT_EQ(playerName(), "(none)");
    runSteamCallbacks();
    EXPECT_EQ(statsReceived(), kEngineFalse);
    shutdownSteam();
    pointAt(clientPath());
    EXPECT_EQ(initSteam(), kEngineTrue);
}

TEST_F(ValveLifecycle, SteamNotRunningFailsTheStart) {
    steamsim_set_available(0);
    EXPECT_EQ(initSteam(), kEngineFalse);
    if (givesReasons())
        EXPECT_EQ(
            initError(),
            "Cannot create IPC pipe to Steam client process.  Steam is probably not running.");
    else
        EXPECT_EQ(initError().rfind("Steam did not start", 0), 0u) << initError();
    steamsim_set_available(1);
    EXPECT_EQ(initSteam(), kEngineTrue);
    EXPECT_EQ(initError(), "");
}

// Without an app ID from the client Valve's start fails; given one, it starts.
TEST_F(ValveLifecycle, NoAppIdFailsTheStart) {
    steamsim_set_app_id(0);
    EXPECT_EQ(initSteam(), kEngineFalse);
    if (givesReasons())
        EXPECT_NE(initError().find("appID"), std::string::npos) << initError();
    else
        EXPECT_EQ(initError().rfind("Steam did not start", 0), 0u) << initError();
    EXPECT_EQ(playerName(), "(none)");
    steamsim_set_app_id(480);
    EXPECT_EQ(initSteam(), kEngineTrue);
    EXPECT_EQ(initError(), "");
}

// The I/O-failure flag reaches the handler through Valve's 703 message and GetAPICallResult.
TEST_F(ValveLifecycle, AnswersWithAnIoFailure) {
    steamsim_add_board("Weekly");
    steamsim_set_fault(STEAMSIM_FIND, STEAMSIM_FAULT_IO_FAILURE);
    ASSERT_EQ(initSteam(), kEngineTrue);
    GuardedRecord board(64, "Weekly");
    findLeaderboard(board.get());
    runSteamCallbacks();
    EXPECT_EQ(isLeaderboardReady(), kEngineFalse);
    EXPECT_EQ(getLeaderboardStatus(), -kEngineTrue);
    steamsim_set_fault(STEAMSIM_FIND, STEAMSIM_FAULT_NONE);
    findLeaderboard(board.get());
    runSteamCallbacks();
    EXPECT_EQ(isLeaderboardReady(), kEngineTrue);
}

struct Rearming {
    CCallResult<Rearming, LeaderboardFindResult_t>* result = nullptr;
    ISteamUserStats* stats = nullptr;
    std::vector<uint64_t> boards;
    void onFind(LeaderboardFindResult_t* p, bool ioFailure) {
        boards.push_back(ioFailure ? 0 : p->leaderboard);
        if (boards.size() == 1)
            result->Set(stats->FindLeaderboard("Monthly"), this, &Rearming::onFind);
    }
};

// Valve's library removes a call result's registration only after its handler returned: a
// handler that arms the same object again gets the next answer too.
TEST_F(ValveLifecycle, AHandlerReArmsItsCallResult) {
    const uint64_t weekly = steamsim_add_board("Weekly");
    const uint64_t monthly = steamsim_add_board("Monthly");
    ASSERT_EQ(initSteam(), kEngineTrue);
    Rearming owner;
    CCallResult<Rearming, LeaderboardFindResult_t> result;
    owner.result = &result;
    owner.stats = steamContext().userStats;
    ASSERT_NE(owner.stats, nullptr);
    result.Set(owner.stats->FindLeaderboard("Weekly"), &owner, &Rearming::onFind);
    runSteamCallbacks();
    ASSERT_EQ(owner.boards.size(), 1u);
    EXPECT_EQ(owner.boards[0], weekly);
    EXPECT_TRUE(result.IsActive());
    runSteamCallbacks();
    ASSERT_EQ(owner.boards.size(), 2u);
    EXPECT_EQ(owner.boards[1], monthly);
    EXPECT_FALSE(result.IsActive());
}

} // namespace
