// The overlay's, the friends' and the machine's readers, each beside its floor (the same Steam
// calls made on the interface fetched once) and, for those that reach Steam, its least reader:
// whether the overlay is open (a state reader, beside the empty floor) and enabled, the friend
// count and a friend's name (count, index, name: three Steam calls), the country written into a
// 64-byte record, the server time as decimal text, the seconds since the game became active,
// the battery, VR, Big Picture and the Steam Deck query (SteamUtils010, fetched beside the
// context), and a friend's Steam ID as decimal text. Each checks that it read what Steam holds.
#include <string.h>

#include "bench/bench_world.h"
#include "tavrix/engine/decimal_text.h"

namespace plugin_bench {

// Its row in kPairs takes emptyFloor0 as the floor and names no least reader, so this is the one
// overlay-active run written here. The others below come in threes: floor, plugin and least.
void overlayActivePlugin(benchmark::State& state) {
    // A failed start returns before the loop, so nothing is timed. The start also comes before the
    // tally is constructed, which keeps its work out of the tally's lifetime.
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.isOverlayActive());
    // The loop throws its answers away, so the check asks once more after timing has ended. The
    // mocked answer has to equal kEngineFalse exactly, not merely be something other than true.
    check(state, g_plugin.isOverlayActive() == kEngineFalse, "the plugin found the overlay open");
}

// There is no startPlugin here: the floor goes straight through the g_steam.friends pointer, so
// neither the plugin's boundary nor its number conversion is in the figure.
void friendCountFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    int count = 0;
    // Assigning inside DoNotOptimize both forces the call to be made and keeps the last answer, so
    // the check below needs no further Steam call.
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
    // The plugin answers in the engine's number form, so the expected count goes through
    // engineFromInt before comparing. A bare kFriends would compare two different representations.
    check(state, g_plugin.getFriendCount() == engineFromInt(kFriends),
          "the plugin read the wrong friend count");
}

// timeLeast receives the read as its first callable and the test of the EngineNumber it returned
// as its second. The least readers below all have this shape.
void friendCountLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.friendCount(); },
        [](EngineNumber count) { return count == engineFromInt(kFriends); },
        "the least reader read the wrong friend count");
}

void countryFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    // Starts as an empty terminated string, so strcmp in the check has something valid to read
    // even if the loop body never ran.
    char buffer[64] = "";
    for (auto _ : state) {
        const char* text = g_steam.utils->GetIPCountry();
        // The copy is cut to 63 bytes so the terminator always fits: a 2-byte text gives n = 2 and
        // ends at buffer[2], while a 100-byte text gives n = 63 and ends at buffer[63].
        const size_t n = std::min(strlen(text), sizeof(buffer) - 1);
        memcpy(buffer, text, n);
        buffer[n] = '\0';
        // Without this and the clobber after it, the compiler could see that only the last copy is
        // read and drop the earlier ones, leaving the floor too cheap.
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
        // The result travels through the record, not the return value, so the return is only kept
        // alive here and the check reads g_countryText instead.
        benchmark::DoNotOptimize(g_plugin.getIPCountry(&g_countryRecord));
        benchmark::ClobberMemory();
    }
    check(state, strcmp(g_countryText, kCountry) == 0, "the plugin read the wrong country");
}

void countryLeast(benchmark::State& state) {
    // The plugin's run leaves the same text in this shared buffer. Clearing it first means the
    // check can pass only on what the least reader wrote itself.
    g_countryText[0] = '\0';
    timeLeast(
        state, [] { return g_least.country(&g_countryRecord); },
        [](EngineNumber) { return strcmp(g_countryText, kCountry) == 0; },
        "the least reader read the wrong country");
}

void batteryFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    // Zero is a placeholder for the last reading, which the loop overwrites at each pass.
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
    // Starts as the opposite of the expected answer, so a loop that never ran cannot pass the
    // check.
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
    // Compared with kEngineTrue itself, so another nonzero engine number would not count as a yes.
    check(state, g_plugin.isSteamRunningOnSteamDeck() == kEngineTrue,
          "the plugin found no Steam Deck");
}

void steamDeckLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.steamDeck(); },
        [](EngineNumber deck) { return deck == kEngineTrue; },
        "the least reader found no Steam Deck");
}

void overlayEnabledFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    // False here because the check wants true; the VR and Big Picture floors start from true for
    // the same reason.
    bool enabled = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(enabled = g_steam.utils->IsOverlayEnabled());
    check(state, enabled, "the floor found the overlay disabled");
}

void overlayEnabledPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.isOverlayEnabled());
    check(state, g_plugin.isOverlayEnabled() == kEngineTrue,
          "the plugin found the overlay disabled");
}

void overlayEnabledLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.overlayEnabled(); },
        [](EngineNumber enabled) { return enabled == kEngineTrue; },
        "the least reader found the overlay disabled");
}

// The count, the lookup by index and the name are all inside the timed loop, since the plugin path
// is described as making the same three calls. Moving the count out would make the floor cheaper
// than what it stands for.
void friendNameFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    char buffer[64] = "";
    for (auto _ : state) {
        // With no friends the text stays empty, n is 0 and the buffer becomes an empty string, so
        // the copy below needs no case of its own.
        const char* text = "";
        if (g_steam.friends->GetFriendCount(k_EFriendFlagImmediate) > 0) {
            CSteamID user = 0;
#if defined(_WIN32)
            // On Windows the ID is written through a pointer passed as the first argument;
            // elsewhere it is the return value. The two forms are not interchangeable, so the call
            // is spelled out for each platform.
            g_steam.friends->GetFriendByIndex(&user, 0, k_EFriendFlagImmediate);
#else
            user = g_steam.friends->GetFriendByIndex(0, k_EFriendFlagImmediate);
#endif
            text = g_steam.friends->GetFriendPersonaName(user);
        }
        const size_t n = std::min(strlen(text), sizeof(buffer) - 1);
        memcpy(buffer, text, n);
        buffer[n] = '\0';
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
    }
    check(state, strcmp(buffer, kFriendName) == 0, "the floor read the wrong friend's name");
}

void friendNamePlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state) {
        // Index 0 is the friend the floor asks for too, so both sides look up the same name.
        benchmark::DoNotOptimize(g_plugin.getFriendPersonaName(engineFromInt(0), &g_friendRecord));
        benchmark::ClobberMemory();
    }
    check(state, strcmp(g_friendText, kFriendName) == 0, "the plugin read the wrong friend's name");
}

void friendNameLeast(benchmark::State& state) {
    // g_friendText is shared with the friend ID runs as well as the plugin's name run, so it may
    // hold either text when this one starts.
    g_friendText[0] = '\0';
    timeLeast(
        state, [] { return g_least.friendName(engineFromInt(0), &g_friendRecord); },
        [](EngineNumber) { return strcmp(g_friendText, kFriendName) == 0; },
        "the least reader read the wrong friend's name");
}

// This floor stops at the integer, while the plugin and the least reader go on to produce decimal
// text. The cost of that conversion therefore shows in their ratios over the floor, unlike in the
// friend ID floor, which converts too.
void serverTimeFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    uint32_t seconds = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(seconds = g_steam.utils->GetServerRealTime());
    check(state, seconds == kServerTime, "the floor read the wrong server time");
}

void serverTimePlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_plugin.getServerRealTime(&g_timeRecord));
        benchmark::ClobberMemory();
    }
    // Compares the text with kServerTimeText, so a fault in the number or in its conversion to
    // digits would both be caught.
    check(state, strcmp(g_timeText, kServerTimeText) == 0, "the plugin read the wrong server time");
}

void serverTimeLeast(benchmark::State& state) {
    // Emptied because serverTimePlugin writes the same expected text here.
    g_timeText[0] = '\0';
    timeLeast(
        state, [] { return g_least.serverTime(&g_timeRecord); },
        [](EngineNumber) { return strcmp(g_timeText, kServerTimeText) == 0; },
        "the least reader read the wrong server time");
}

void uptimeFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    uint32_t seconds = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(seconds = g_steam.utils->GetSecondsSinceAppActive());
    check(state, seconds == kUptime, "the floor read the wrong uptime");
}

void uptimePlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.getSecondsSinceAppActive());
    // Uptime comes back as an engine number rather than as text, so no record is passed and the
    // expected value is converted instead.
    check(state, g_plugin.getSecondsSinceAppActive() == engineFromInt(kUptime),
          "the plugin read the wrong uptime");
}

void uptimeLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.uptime(); },
        [](EngineNumber seconds) { return seconds == engineFromInt(kUptime); },
        "the least reader read the wrong uptime");
}

void vrFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    // The expected answer is false, so starting from true makes the check depend on a real
    // reading.
    bool vr = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(vr = g_steam.utils->IsSteamRunningInVR());
    check(state, !vr, "the floor found Steam in VR");
}

void vrPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.isSteamRunningInVR());
    check(state, g_plugin.isSteamRunningInVR() == kEngineFalse, "the plugin found Steam in VR");
}

void vrLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.vr(); }, [](EngineNumber vr) { return vr == kEngineFalse; },
        "the least reader found Steam in VR");
}

void bigPictureFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    // As with VR, the start value is the one the check rejects.
    bool big = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(big = g_steam.utils->IsSteamInBigPictureMode());
    check(state, !big, "the floor found Steam in Big Picture");
}

void bigPicturePlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.isSteamInBigPictureMode());
    check(state, g_plugin.isSteamInBigPictureMode() == kEngineFalse,
          "the plugin found Steam in Big Picture");
}

void bigPictureLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.bigPicture(); },
        [](EngineNumber big) { return big == kEngineFalse; },
        "the least reader found Steam in Big Picture");
}

// Unlike the server time floor, this one includes the conversion to decimal and the copy, so the
// plugin's extra over it leaves out the cost of making the digits.
void friendIdFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    char buffer[64] = "";
    for (auto _ : state) {
        // If there is no friend, the lookup is skipped and the ID 0 is converted in its place.
        CSteamID user = 0;
        if (g_steam.friends->GetFriendCount(k_EFriendFlagImmediate) > 0)
            user = steamFriendByIndex(*g_steam.friends, 0);
        // The largest 64-bit value has 20 digits, so 24 bytes hold it with its terminator.
        // decimalText is handed the last byte, digits + 23, and returns where the text begins,
        // which need not be digits itself.
        char digits[24];
        const char* text = decimalText(user, digits + sizeof(digits) - 1);
        const size_t n = std::min(strlen(text), sizeof(buffer) - 1);
        memcpy(buffer, text, n);
        buffer[n] = '\0';
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
    }
    check(state, strcmp(buffer, kFriendIdText) == 0, "the floor read the wrong friend's ID");
}

void friendIdPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_plugin.getFriendSteamID(engineFromInt(0), &g_friendRecord));
        benchmark::ClobberMemory();
    }
    check(state, strcmp(g_friendText, kFriendIdText) == 0, "the plugin read the wrong friend's ID");
}

void friendIdLeast(benchmark::State& state) {
    // The name runs write to this buffer too; an empty start rules out both an old name and the
    // plugin's own ID text.
    g_friendText[0] = '\0';
    timeLeast(
        state, [] { return g_least.friendId(engineFromInt(0), &g_friendRecord); },
        [](EngineNumber) { return strcmp(g_friendText, kFriendIdText) == 0; },
        "the least reader read the wrong friend's ID");
}

} // namespace plugin_bench
