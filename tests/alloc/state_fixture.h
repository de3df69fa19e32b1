// The fixture every no-allocation test runs in: the stand-in configured with a player, a board
// of twelve users (one named late, one nicknamed, one with a long multi-byte name), an empty
// board, stats of both kinds, two achievements and a number of players, and initSteam already
// called once, uncounted, so the plugin's services exist. Each test counts only what its counted()
// regions allocate; the services are released after each test, and the stand-in must have seen no
// contract violation.
#pragma once

#include <gtest/gtest.h>
#include <stdint.h>

#include <string>

#include "tavrix/engine/engine_block.h"
#include "tavrix/exports/exports.h"
#include "tests/alloc/alloc_counter.h"
#include "tests/support/engine_values.h"

namespace alloc_test {

const uint64_t kPlayer = 76561198000000001ull;
const uint64_t kUserBase = 76561198000000100ull;
const int kUsers = 12;
const int kLateUser = 3;      // whose name Steam learns only two frames after it is asked
const int kNicknamedUser = 1; // for whom the player has set a nickname
const int kLongNamedUser = 2; // whose long name ends in multi-byte characters
const char* const kAchievement = "ACH_WIN_ONE_GAME";
const char* const kHiddenAchievement = "ACH_SECRET";
const char* const kIntStat = "kills";
const char* const kFloatStat = "distance";
const char* const kLongName = "A rather long persona name \xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xae";

} // namespace alloc_test

class NoAllocationAfterStart : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs body with the counter on; the step's name marks any allocation seen in it.
    template <typename Body> void counted(const char* step, Body body) {
        alloc_counter::start(step);
        body();
        alloc_counter::stop();
    }

    static void pump(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            runSteamCallbacks();
    }

    static std::string report() {
        std::string out = std::string("counting sees ") + alloc_counter::kCoverage;
        const long n = alloc_counter::count();
        for (long i = 0; i < n && i < alloc_counter::kKept; ++i) {
            const alloc_counter::Allocation& a = alloc_counter::kept(static_cast<int>(i));
            out += std::string("\n  ") + a.kind + "(" + std::to_string(a.size) + ") in step \"" +
                   a.step + "\"";
        }
        return out;
    }

    void expectNoAllocation() { EXPECT_EQ(alloc_counter::count(), 0) << report(); }

    // Every reader of every slot; returns the sums of what they gave, per reader.
    static void readAllSlots(EngineString* text, EngineNumber* sink) {
        for (int i = 0; i < 10; ++i) {
            sink[0] += getLeaderboardItem_AccountID(num(i));
            sink[1] += getLeaderboardItem_Score(num(i));
            sink[2] += getLeaderboardItem_Rank(num(i));
            sink[3] += getLeaderboardItem_Name(num(i), text);
            sink[4] += getLeaderboardItem_SteamID(num(i), text);
        }
    }

    // Each slot's detail count and every detail index from -1 to 64.
    static EngineNumber readAllDetails() {
        EngineNumber sum = 0;
        for (int i = 0; i < 10; ++i) {
            sum += getLeaderboardItem_DetailCount(num(i));
            for (int d = -1; d <= 64; ++d)
                sum += getLeaderboardItem_Detail(num(i), num(d));
        }
        return sum;
    }

    // Every export that reports state, and every reader of every slot.
    static void readEverything(EngineString* text) {
        EngineNumber sink[5] = {};
        readAllSlots(text, sink);
        readAllDetails();
        getLeaderboardTotalEntries();
        getLeaderboardName(text);
        statsReceived();
        isLeaderboardReady();
        isScoresReady();
        isNamesReady();
        getLeaderboardStatus();
        getScoresStatus();
        getUploadStatus();
        getStatsStatus();
        getLeaderboardEntryCount();
        getUploadRank();
        getUploadChanged();
        getPlayerName(text);
        getPlayerSteamID(text);
        getStoreStatus();
        getAchievementCount();
        getGlobalAchievementsStatus();
        getNumberOfPlayersStatus();
        getNumberOfPlayers();
        isCloudEnabledForAccount();
        isCloudEnabledForApp();
        getFileCount();
        getFileWriteStatus();
        getFileReadStatus();
    }

    EngineBlock block_ = {};
    uint64_t boardHandle_ = 0;
};
