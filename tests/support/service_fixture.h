// A fresh plugin and a fresh stand-in for every white-box test: the services are released
// after each test (in the product they live until the process ends), and every test ends by
// checking that the stand-in counted no contract violation.
#pragma once

#include <gtest/gtest.h>

#include "rehearsal/loader/debug_capture.h"
#include "rehearsal/standin/steamsim.h"
#include "tavrix/exports/exports.h"
#include "tavrix/exports/services.h"
#include "tavrix/leaderboard/leaderboard.h"
#include "tavrix/stats/achievements.h"
#include "tests/support/engine_values.h"
#include "tests/support/plugin_reset.h"

class ServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        steamsim_reset();
        debug_capture::install();
        debug_capture::take();
    }
    void TearDown() override {
        resetPluginServices();
        EXPECT_EQ(steamsim_violations(), 0) << steamsim_last_violation();
    }
    // initSteam, expecting it to start.
    void start() { ASSERT_EQ(initSteam(), kEngineTrue); }
    void pump(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            runSteamCallbacks();
    }
    std::vector<std::string> debugLines() { return debug_capture::take(); }
    void find(const char* board) {
        GuardedRecord name(64, board);
        findLeaderboard(name.get());
    }
    void findAndPump(const char* board) {
        find(board);
        pump();
    }
};
