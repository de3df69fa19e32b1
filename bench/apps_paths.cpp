// The app's readers that reach Steam, each beside its floor (the same Steam call made on the
// apps interface fetched once) and its least reader: whether the player owns the game, whether
// a DLC named by its decimal text is installed, the DLC count, and the game's language written
// into a 64-byte record. Each checks that it read what Steam holds.
#include <string.h>

#include "bench/bench_world.h"

namespace plugin_bench {

void subscribedFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    bool owned = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(owned = g_steam.apps->BIsSubscribed());
    check(state, owned, "the floor found the game not owned");
}

void subscribedPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.isSubscribed());
    check(state, g_plugin.isSubscribed() == kEngineTrue, "the plugin found the game not owned");
}

void subscribedLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.subscribed(); },
        [](EngineNumber owned) { return owned == kEngineTrue; },
        "the least reader found the game not owned");
}

void dlcInstalledFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    bool installed = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(installed = g_steam.apps->BIsDlcInstalled(kDlc));
    check(state, installed, "the floor found the DLC not installed");
}

void dlcInstalledPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.isDlcInstalled(&g_dlcRecord));
    check(state, g_plugin.isDlcInstalled(&g_dlcRecord) == kEngineTrue,
          "the plugin found the DLC not installed");
}

void dlcInstalledLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.dlcInstalled(&g_dlcRecord); },
        [](EngineNumber installed) { return installed == kEngineTrue; },
        "the least reader found the DLC not installed");
}

void dlcCountFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    int count = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(count = g_steam.apps->GetDLCCount());
    check(state, count == kDlcCount, "the floor read the wrong DLC count");
}

void dlcCountPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.getDLCCount());
    check(state, g_plugin.getDLCCount() == engineFromInt(kDlcCount),
          "the plugin read the wrong DLC count");
}

void dlcCountLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.dlcCount(); },
        [](EngineNumber count) { return count == engineFromInt(kDlcCount); },
        "the least reader read the wrong DLC count");
}

void gameLanguageFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    char buffer[64] = "";
    for (auto _ : state) {
        const char* text = g_steam.apps->GetCurrentGameLanguage();
        const size_t n = std::min(strlen(text), sizeof(buffer) - 1);
        memcpy(buffer, text, n);
        buffer[n] = '\0';
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
    }
    check(state, strcmp(buffer, kGameLanguage) == 0, "the floor read the wrong language");
}

void gameLanguagePlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_plugin.getCurrentGameLanguage(&g_languageRecord));
        benchmark::ClobberMemory();
    }
    check(state, strcmp(g_languageText, kGameLanguage) == 0, "the plugin read the wrong language");
}

void gameLanguageLeast(benchmark::State& state) {
    g_languageText[0] = '\0';
    timeLeast(
        state, [] { return g_least.gameLanguage(&g_languageRecord); },
        [](EngineNumber) { return strcmp(g_languageText, kGameLanguage) == 0; },
        "the least reader read the wrong language");
}

} // namespace plugin_bench
