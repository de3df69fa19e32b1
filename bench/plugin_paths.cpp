// The plugin paths: each of the plugin's hot paths called through the pointer its export's name
// resolved to, as the host calls it, after startPlugin has created the plugin's services and
// found the board and its scores. Each path checks that the work it timed happened (answers
// delivered, handlers run, the right text and numbers read), and fails rather than report a
// figure for work not done.
#include <string.h>

#include "bench/bench_world.h"
#include "rehearsal/standin/steamsim.h"

namespace plugin_bench {

// ---- runSteamCallbacks with nothing due ----

void idlePlugin(benchmark::State& state) {
    if (!startPlugin(state) || !nothingPending(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.runSteamCallbacks());
}

// ---- runSteamCallbacks delivering all six answers ----
// Only the runSteamCallbacks calls are timed (manual time, the same clock on both sides); the
// requests that arm the six bindings are made before them, untimed. The six come in two frames:
// the find's answer first, then the other five. A download answered while a find is under way is
// dropped (its board is not the board found then), and a download asked for during a find has no
// board, so the find must be answered before the download is asked for.

void armedPlugin(benchmark::State& state) {
    if (!startPlugin(state) || !nothingPending(state))
        return;
    ContextInitTally tally(state);
    const int64_t entriesBefore = callCount("GetDownloadedLeaderboardEntry");
    const int64_t storesBefore = callCount("StoreStats");
    const int64_t uploadsBefore = callCount("UploadLeaderboardScore");
    const int64_t findsBefore = callCount("FindLeaderboard");
    for (auto _ : state) {
        int64_t armingBegins = callCount("SteamInternal_ContextInit");
        g_plugin.findLeaderboard(&g_boardRecord);
        tally.untimed(callCount("SteamInternal_ContextInit") - armingBegins);
        Clock::time_point begin = Clock::now();
        benchmark::DoNotOptimize(g_plugin.runSteamCallbacks());
        Clock::time_point end = Clock::now();
        double seconds = secondsBetween(begin, end);
        // In this order every request is made: the unlock needs the stats of the last frame,
        // the download and the upload need the board handle the find's frame delivered.
        armingBegins = callCount("SteamInternal_ContextInit");
        g_plugin.unlockAchievement(&g_achievementRecord);
        g_plugin.requestStats();
        g_plugin.downloadScoresGlobal(engineFromInt(1), engineFromInt(kEntries));
        g_plugin.uploadScore(engineFromInt(kUploadScore));
        queueAchievementAnswerIfNeeded();
        tally.untimed(callCount("SteamInternal_ContextInit") - armingBegins);
        begin = Clock::now();
        benchmark::DoNotOptimize(g_plugin.runSteamCallbacks());
        end = Clock::now();
        seconds += secondsBetween(begin, end);
        state.SetIterationTime(seconds);
    }
    // Each frame's store needed the stats handler of the frame before, and each upload the
    // find handler's board handle; the download handler read ten entries per frame.
    const int64_t n = state.iterations();
    check(state,
          callCount("StoreStats") - storesBefore == n &&
              callCount("UploadLeaderboardScore") - uploadsBefore == n &&
              callCount("FindLeaderboard") - findsBefore == n &&
              callCount("GetDownloadedLeaderboardEntry") - entriesBefore == kEntries * n &&
              g_plugin.statsReceived() == kEngineTrue &&
              g_plugin.isLeaderboardReady() == kEngineTrue &&
              g_plugin.isScoresReady() == kEngineTrue && steamsim_pending_answers() == 0,
          "not every frame delivered all six answers");
}

// ---- findLeaderboard with its answer ----

void findPlugin(benchmark::State& state) {
    if (!startPlugin(state) || !nothingPending(state))
        return;
    ContextInitTally tally(state);
    const int64_t before = callCount("FindLeaderboard");
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_plugin.findLeaderboard(&g_boardRecord));
        benchmark::DoNotOptimize(g_plugin.runSteamCallbacks());
    }
    check(state,
          callCount("FindLeaderboard") - before == state.iterations() &&
              g_plugin.isLeaderboardReady() == kEngineTrue && steamsim_pending_answers() == 0,
          "not every find was answered");
}

// ---- a download of ten entries with its answer ----

void downloadPlugin(benchmark::State& state) {
    if (!startPlugin(state) || !nothingPending(state))
        return;
    ContextInitTally tally(state);
    const int64_t before = callCount("GetDownloadedLeaderboardEntry");
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            g_plugin.downloadScoresGlobal(engineFromInt(1), engineFromInt(kEntries)));
        benchmark::DoNotOptimize(g_plugin.runSteamCallbacks());
    }
    check(state,
          g_plugin.isScoresReady() == kEngineTrue &&
              callCount("GetDownloadedLeaderboardEntry") - before == kEntries * state.iterations(),
          "not every download was answered with ten entries");
}

// ---- getLeaderboardItem_Name into a 64-byte record ----

void namePlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_plugin.getLeaderboardItem_Name(engineFromInt(0), &g_nameRecord));
        benchmark::ClobberMemory();
    }
    check(state, strcmp(g_nameText, "Racer 0") == 0, "the plugin read the wrong name");
}

// ---- readers of plugin state ----

void scoresReadyPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.isScoresReady());
    check(state, g_plugin.isScoresReady() == kEngineTrue, "scores were not ready");
}

void statsReceivedPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.statsReceived());
    check(state, g_plugin.statsReceived() == kEngineTrue, "stats were not received");
}

void scorePlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.getLeaderboardItem_Score(engineFromInt(3)));
    check(state, g_plugin.getLeaderboardItem_Score(engineFromInt(3)) == engineFromInt(1000 - 30),
          "slot 3 held the wrong score");
}

void detailCountPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.getLeaderboardItem_DetailCount(engineFromInt(3)));
    check(state,
          g_plugin.getLeaderboardItem_DetailCount(engineFromInt(3)) == engineFromInt(kDetails),
          "slot 3 held the wrong detail count");
}

void detailPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            g_plugin.getLeaderboardItem_Detail(engineFromInt(3), engineFromInt(1)));
    check(state,
          g_plugin.getLeaderboardItem_Detail(engineFromInt(3), engineFromInt(1)) ==
              engineFromInt(301),
          "slot 3 held the wrong detail");
}

// ---- the found board: its entry count asked of Steam, its name kept ----

void totalEntriesPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.getLeaderboardTotalEntries());
    check(state,
          g_plugin.getLeaderboardTotalEntries() ==
              engineFromInt(steamsim_board_entry_count(kBoard)),
          "the plugin read the wrong entry count");
}

void boardNamePlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_plugin.getLeaderboardName(&g_nameRecord));
        benchmark::ClobberMemory();
    }
    check(state, strcmp(g_nameText, kBoard) == 0, "the plugin read the wrong board name");
}

// ---- readers of Steam's local copy of stats and achievements ----

void statIntPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.getStatInt(&g_intStatRecord));
    check(state, g_plugin.getStatInt(&g_intStatRecord) == engineFromInt(kIntStatValue),
          "the plugin read the wrong stat");
}

void statFloatPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.getStatFloat(&g_floatStatRecord));
    check(state, g_plugin.getStatFloat(&g_floatStatRecord) == engineFromFloat(kFloatStatValue),
          "the plugin read the wrong stat");
}

void achievementPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.getAchievement(&g_achievementRecord));
    check(state, g_plugin.getAchievement(&g_achievementRecord) >= 0,
          "the plugin found no achievement");
}

void displayNamePlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            g_plugin.getAchievementDisplayName(&g_achievementRecord, &g_displayRecord));
        benchmark::ClobberMemory();
    }
    check(state, strcmp(g_displayText, kAchievementName) == 0, "the plugin read the wrong name");
}

void percentPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.getAchievementPercent(&g_achievementRecord));
    check(state,
          g_plugin.getAchievementPercent(&g_achievementRecord) ==
              engineFromFloat(kAchievementPercent),
          "the plugin read the wrong percent");
}

void storeStatusPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.getStoreStatus());
    check(state, g_plugin.getStoreStatus() >= 0, "a store failed");
}

void playersPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.getNumberOfPlayers());
    check(state, g_plugin.getNumberOfPlayers() == 0, "players counted that were never asked for");
}

} // namespace plugin_bench
