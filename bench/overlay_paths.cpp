// The overlay's, the friends' and the machine's readers, each beside its floor (the same Steam
// call made on the interface fetched once) and, for those that reach Steam, its least reader:
// whether the overlay is open (a state reader, beside the empty floor), the friend count, the
// country written into a 64-byte record, the battery and the Steam Deck query (SteamUtils010,
// fetched beside the context). Each checks that it read what Steam holds.
#include <string.h>

#include "bench/bench_world.h"

namespace plugin_bench {

void overlayActivePlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.isOverlayActive());
    check(state, g_plugin.isOverlayActive() == kEngineFalse, "the plugin found the overlay open");
}

void friendCountFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    int count = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(count = g_steam.friends->GetFriendCount(k_EFriendFlagImmediate));
    check(state, count == kFriends, "the floor read the wrong friend count");
}

void friendCountPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.getFriendCount());
    check(state, g_plugin.getFriendCount() == engineFromInt(kFriends),
          "the plugin read the wrong friend count");
}

void friendCountLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.friendCount(); },
        [](EngineNumber count) { return count == engineFromInt(kFriends); },
        "the least reader read the wrong friend count");
}

void countryFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    char buffer[64] = "";
    for (auto _ : state) {
        const char* text = g_steam.utils->GetIPCountry();
        const size_t n = std::min(strlen(text), sizeof(buffer) - 1);
        memcpy(buffer, text, n);
        buffer[n] = '\0';
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
    }
    check(state, strcmp(buffer, kCountry) == 0, "the floor read the wrong country");
}

void countryPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_plugin.getIPCountry(&g_countryRecord));
        benchmark::ClobberMemory();
    }
    check(state, strcmp(g_countryText, kCountry) == 0, "the plugin read the wrong country");
}

void countryLeast(benchmark::State& state) {
    g_countryText[0] = '\0';
    timeLeast(
        state, [] { return g_least.country(&g_countryRecord); },
        [](EngineNumber) { return strcmp(g_countryText, kCountry) == 0; },
        "the least reader read the wrong country");
}

void batteryFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    int percent = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(percent = g_steam.utils->GetCurrentBatteryPower());
    check(state, percent == kBattery, "the floor read the wrong battery charge");
}

void batteryPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.getCurrentBatteryPower());
    check(state, g_plugin.getCurrentBatteryPower() == engineFromInt(kBattery),
          "the plugin read the wrong battery charge");
}

void batteryLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.battery(); },
        [](EngineNumber percent) { return percent == engineFromInt(kBattery); },
        "the least reader read the wrong battery charge");
}

// The plugin and the least reader fetch SteamUtils010 through a block of their own at each call,
// beside the context: one context fetch each, as for every other reader.
void steamDeckFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    bool deck = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(deck = g_steam.utils010->IsSteamRunningOnSteamDeck());
    check(state, deck, "the floor found no Steam Deck");
}

void steamDeckPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.isSteamRunningOnSteamDeck());
    check(state, g_plugin.isSteamRunningOnSteamDeck() == kEngineTrue,
          "the plugin found no Steam Deck");
}

void steamDeckLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.steamDeck(); },
        [](EngineNumber deck) { return deck == kEngineTrue; },
        "the least reader found no Steam Deck");
}

} // namespace plugin_bench
