// The least readers (least_library.cpp), each called through its resolved pointer as the host
// calls the plugin, on the same records and the same Steam state as the plugin's reader and its
// floor. Each checks that it read what the plugin reads, and that it fetched the context once a
// call, and fails rather than report a figure for work not done.
#include <string.h>

#include "bench/bench_world.h"
#include "steamsim/steamsim.h"

namespace plugin_bench {

namespace {

// The counter "ctx" rounds to one fetch a call; anything else is not the least reader's work.
bool fetchedOncePerCall(benchmark::State& state, int64_t before) {
    const int64_t calls = callCount("SteamInternal_ContextInit") - before;
    const int64_t n = static_cast<int64_t>(state.iterations());
    return check(state, calls >= n && calls <= n + 1, "the least reader did not fetch its context");
}

} // namespace

void itemNameLeast(benchmark::State& state) {
    ContextInitTally tally(state);
    const int64_t before = callCount("SteamInternal_ContextInit");
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_least.itemName(engineFromInt(0), &g_nameRecord));
        benchmark::ClobberMemory();
    }
    if (fetchedOncePerCall(state, before))
        check(state, strcmp(g_nameText, "Racer 0") == 0, "the least reader read the wrong name");
}

void totalEntriesLeast(benchmark::State& state) {
    ContextInitTally tally(state);
    const int64_t before = callCount("SteamInternal_ContextInit");
    EngineNumber count = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(count = g_least.totalEntries());
    if (fetchedOncePerCall(state, before))
        check(state, count == engineFromInt(steamsim_board_entry_count(kBoard)),
              "the least reader read the wrong entry count");
}

void statIntLeast(benchmark::State& state) {
    ContextInitTally tally(state);
    const int64_t before = callCount("SteamInternal_ContextInit");
    EngineNumber value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(value = g_least.statInt(&g_intStatRecord));
    if (fetchedOncePerCall(state, before))
        check(state, value == engineFromInt(kIntStatValue), "the least reader read the wrong stat");
}

void statFloatLeast(benchmark::State& state) {
    ContextInitTally tally(state);
    const int64_t before = callCount("SteamInternal_ContextInit");
    EngineNumber value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(value = g_least.statFloat(&g_floatStatRecord));
    if (fetchedOncePerCall(state, before))
        check(state, value == engineFromFloat(kFloatStatValue),
              "the least reader read the wrong stat");
}

void achievementLeast(benchmark::State& state) {
    ContextInitTally tally(state);
    const int64_t before = callCount("SteamInternal_ContextInit");
    EngineNumber known = kEngineError;
    for (auto _ : state)
        benchmark::DoNotOptimize(known = g_least.achievement(&g_achievementRecord));
    if (fetchedOncePerCall(state, before))
        check(state, known >= 0, "the least reader found no achievement");
}

void displayNameLeast(benchmark::State& state) {
    ContextInitTally tally(state);
    const int64_t before = callCount("SteamInternal_ContextInit");
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_least.displayName(&g_achievementRecord, &g_displayRecord));
        benchmark::ClobberMemory();
    }
    if (fetchedOncePerCall(state, before))
        check(state, strcmp(g_displayText, kAchievementName) == 0,
              "the least reader read the wrong name");
}

void percentLeast(benchmark::State& state) {
    ContextInitTally tally(state);
    const int64_t before = callCount("SteamInternal_ContextInit");
    EngineNumber percent = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(percent = g_least.percent(&g_achievementRecord));
    if (fetchedOncePerCall(state, before))
        check(state, percent == engineFromFloat(kAchievementPercent),
              "the least reader read the wrong percent");
}

} // namespace plugin_bench
