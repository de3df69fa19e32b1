// Setting up and tearing down the no-allocation fixture. Setting up configures the stand-in and
// makes the first initSteam, which creates the plugin's services, with the counter off; tearing
// down stops the counter, releases the services, so the next test creates them afresh, and
// expects the stand-in to have counted no contract violation.
#include "tests/alloc/state_fixture.h"

#include <string>

#include "rehearsal/standin/steamsim.h"
#include "tavrix/exports/services.h"
#include "tavrix/leaderboard/leaderboard.h"
#include "tavrix/stats/achievements.h"
#include "tests/alloc/debug_lines.h"
#include "tests/support/plugin_reset.h"

using namespace alloc_test;

namespace {

EngineFunction TAVRIX_CALL lookup(const char*) {
    return 1;
}

} // namespace

void NoAllocationAfterStart::SetUp() {
    steamsim_reset();
    steamsim_set_player("Player One", kPlayer);
    boardHandle_ = steamsim_add_board("Weekly");
    for (int i = 0; i < kUsers; ++i) {
        const std::string name = i == kLongNamedUser ? kLongName : "Racer " + std::to_string(i);
        steamsim_add_user(kUserBase + i, name.c_str(), i == kNicknamedUser ? "Pal" : nullptr, i % 2,
                          i == kLateUser ? 2 : 0);
        // Entry i carries i details, from the ninth on all 64 Steam keeps: downloads read them.
        int32_t details[64];
        const int count = i < 8 ? i : 64;
        for (int d = 0; d < count; ++d)
            details[d] = i * 100 + d;
        steamsim_add_entry_details("Weekly", kUserBase + i, 1000 - 10 * i, details, count);
    }
    steamsim_add_board("Empty");
    steamsim_set_stat_int(kIntStat, 5);
    steamsim_set_stat_float(kFloatStat, 1.5f);
    steamsim_set_stat_int("Weekly", 3); // names the bad-argument rounds pass: one of each kind
    steamsim_set_stat_float(kAchievement, 2.5f);
    steamsim_add_achievement(kAchievement, "Winner", "Win one game", 0, 0, 12.5f);
    steamsim_add_achievement(kHiddenAchievement, "Secret", "", 1, 0, 0.5f);
    steamsim_set_players(4321);
    debug_lines::install();
    debug_lines::clear();
    alloc_counter::clear();
    block_.lookup = &lookup;
    ASSERT_EQ(initSteam(), kEngineTrue); // creates the services: not counted
}

void NoAllocationAfterStart::TearDown() {
    alloc_counter::stop();
    resetPluginServices();
    EXPECT_EQ(steamsim_violations(), 0) << steamsim_last_violation();
}
