// The least readers (least_library.cpp), each called through its resolved pointer as the host
// calls the plugin, on the same records and the same Steam state as the plugin's reader and its
// floor. Each checks that it read what the plugin reads, and that it fetched the context once a
// call, and fails rather than report a figure for work not done.
#include <string.h>

#include "bench/bench_world.h"
#include "rehearsal/standin/steamsim.h"

namespace plugin_bench {

void itemNameLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.itemName(engineFromInt(0), &g_nameRecord); },
        [](EngineNumber) { return strcmp(g_nameText, "Racer 0") == 0; },
        "the least reader read the wrong name");
}

void totalEntriesLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.totalEntries(); },
        [](EngineNumber n) { return n == engineFromInt(steamsim_board_entry_count(kBoard)); },
        "the least reader read the wrong entry count");
}

void statIntLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.statInt(&g_intStatRecord); },
        [](EngineNumber v) { return v == engineFromInt(kIntStatValue); },
        "the least reader read the wrong stat");
}

void statFloatLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.statFloat(&g_floatStatRecord); },
        [](EngineNumber v) { return v == engineFromFloat(kFloatStatValue); },
        "the least reader read the wrong stat");
}

void achievementLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.achievement(&g_achievementRecord); },
        [](EngineNumber known) { return known >= 0; }, "the least reader found no achievement");
}

void displayNameLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.displayName(&g_achievementRecord, &g_displayRecord); },
        [](EngineNumber) { return strcmp(g_displayText, kAchievementName) == 0; },
        "the least reader read the wrong name");
}

void percentLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.percent(&g_achievementRecord); },
        [](EngineNumber v) { return v == engineFromFloat(kAchievementPercent); },
        "the least reader read the wrong percent");
}

} // namespace plugin_bench
