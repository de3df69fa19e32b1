// The app's readers that reach Steam, each beside its floor (the same Steam call made on the
// interface fetched once) and its least reader: the app ID, ownership of the game and of a DLC
// named by its decimal text, a license flag (isVACBanned; the others take the same path),
// whether that DLC is installed, the DLC count and a DLC's data, the owner, the build, the beta
// branch, the purchase time, the install folder, a launch parameter and the languages.
// takeInstalledDLC, a state reader, stands beside an empty function. Each checks that it read
// what Steam holds.
#include <string.h>

#include <string>

#include "bench/bench_world.h"

namespace plugin_bench {

// Times Steam queries from up to three sides that share one world: floors call the interfaces in
// g_steam, plugin benchmarks call the exports in g_plugin, and least readers go through g_least.
// prepare must have succeeded first, since it fills those three. The first four queries write out
// their floor and plugin loops; the later ones mostly pass lambdas to timeFloor and timePlugin,
// while the least readers use timeLeast throughout. Number results come back as return values, but
// text results land in shared buffers, g_floorText and g_floorSecond for floors and the host
// records for the other two sides, and are compared once the loop has ended.
void subscribedFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    bool owned = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(owned = g_steam.apps->BIsSubscribed());
    check(state, owned, "the floor found the game not owned");
}

// Has no floor-style local result: the timed loop discards its values, and the check makes one
// further call to learn the answer.
void subscribedPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    // Built only after startPlugin, so the context fetches of initSteam and the first requests
    // stay out of the ctx counter.
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.isSubscribed());
    // This extra call is untimed, but tally is still alive, so its context fetch is counted: at
    // one fetch per call, 1000 iterations give 1001 / 1000 = 1.001.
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
    // Starts false so that the check passes only if a call in the loop wrote true; the last result
    // is the one that counts.
    bool installed = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(installed = g_steam.apps->BIsDlcInstalled(kDlc));
    check(state, installed, "the floor found the DLC not installed");
}

// The app ID reaches the export as the text in g_dlcRecord, while the floor passes kDlc as a
// number; the two must name the same DLC for the pair to be comparable.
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
    // prepare adds three DLCs, kDlc - 1, kDlc and kDlc + 1, so the expected count is 3; adding
    // another there means changing kDlcCount too.
    check(state, count == kDlcCount, "the floor read the wrong DLC count");
}

void dlcCountPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.getDLCCount());
    // The count comes back as an EngineNumber, so the expected 3 goes through engineFromInt before
    // the comparison.
    check(state, g_plugin.getDLCCount() == engineFromInt(kDlcCount),
          "the plugin read the wrong DLC count");
}

void dlcCountLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.dlcCount(); },
        [](EngineNumber count) { return count == engineFromInt(kDlcCount); },
        "the least reader read the wrong DLC count");
}

// Copies the text as well as fetching it, so that the floor also pays for delivering the language
// into a caller's buffer.
void gameLanguageFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    char buffer[64] = "";
    for (auto _ : state) {
        const char* text = g_steam.apps->GetCurrentGameLanguage();
        // Leaves room for the terminator: "german" gives min(6, 63) = 6, so bytes 0 to 5 are
        // copied and the zero goes to index 6. A longer text would be cut at 63 bytes.
        const size_t n = std::min(strlen(text), sizeof(buffer) - 1);
        memcpy(buffer, text, n);
        buffer[n] = '\0';
        // Makes the buffer visible to the optimizer's outside world; together with the clobber
        // below, it keeps the copy from being dropped as a store that the next pass overwrites.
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
    // The export's return value is not examined: the proof is the text behind g_languageRecord,
    // which is g_languageText.
    check(state, strcmp(g_languageText, kGameLanguage) == 0, "the plugin read the wrong language");
}

void gameLanguageLeast(benchmark::State& state) {
    // The plugin benchmark writes to this same buffer, so a leftover "german" could pass the check
    // for a least reader that wrote nothing. Emptying it first rules that out.
    g_languageText[0] = '\0';
    timeLeast(
        state, [] { return g_least.gameLanguage(&g_languageRecord); },
        [](EngineNumber) { return strcmp(g_languageText, kGameLanguage) == 0; },
        "the least reader read the wrong language");
}

} // namespace plugin_bench

namespace plugin_bench {

namespace {

// A plugin reader timed as the host calls it, and checked on its last result.
template <typename Read, typename Ok>
void timePlugin(benchmark::State& state, Read read, Ok ok, const char* wrong) {
    // startPlugin has already marked the benchmark as failed when it returns false, so returning
    // is all that is left to do.
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    EngineNumber result = 0;
    for (auto _ : state) {
        // Keeps the last result for the check, which therefore needs no second call, and ctx
        // covers the loop's calls alone.
        benchmark::DoNotOptimize(result = read());
        benchmark::ClobberMemory(); // the text readers' records are read after the loop
    }
    // ok runs after timing, so string building or comparing inside it costs the measurement
    // nothing.
    check(state, ok(result), wrong);
}

// A floor: its Steam work timed, then checked.
template <typename Work, typename Ok>
void timeFloor(benchmark::State& state, Work work, Ok ok, const char* wrong) {
    // A floor uses interfaces fetched in prepare, so its ctx counter shows whether the direct
    // calls fetch a context of their own.
    ContextInitTally tally(state);
    for (auto _ : state) {
        // The result of work is not kept here: a floor that yields a plain value must pass it to
        // DoNotOptimize itself, and one that yields text leaves it in a global that the clobber
        // protects.
        work();
        benchmark::ClobberMemory();
    }
    check(state, ok(), wrong);
}

// Shared by the text floors and of the same size as g_outText, 128 bytes, so both sides have equal
// room. It keeps its content from one floor to the next.
char g_floorText[128];
// Holds the DLC name, because dlcDataFloor delivers two texts in one pass.
char g_floorSecond[128];

// Cuts text to fit and always terminates it: with a size of 128, at most 127 bytes are copied.
// size must be at least 1, since size - 1 is unsigned and would wrap at 0, and text must not be
// null.
void copyInto(char* buffer, size_t size, const char* text) {
    const size_t n = std::min(strlen(text), size - 1);
    memcpy(buffer, text, n);
    buffer[n] = '\0';
}

// The temporary string lives until copyInto returns, so its c_str stays valid for the copy. The
// longest uint64_t has 20 digits and fits the 128-byte buffers used here.
void decimalInto(char* buffer, size_t size, uint64_t value) {
    copyInto(buffer, size, std::to_string(value).c_str());
}

bool outIs(const char* text) {
    return strcmp(g_outText, text) == 0;
}

bool floorIs(const char* text) {
    return strcmp(g_floorText, text) == 0;
}

// Built once at program start, so comparing against it needs no conversion; kDlc 1234560 becomes
// "1234560", the text also held in g_dlcText.
const std::string kDlcText = std::to_string(kDlc);
const std::string kPlayerText = "76561198000000001";
const std::string kPurchaseText = std::to_string(kDlcPurchaseTime);

} // namespace

void subscribedAppFloor(benchmark::State& state) {
    bool owned = false;
    // Both lambdas capture owned by reference: the first writes it in each pass, and the second
    // reads the last value after the loop.
    timeFloor(
        state, [&] { benchmark::DoNotOptimize(owned = g_steam.apps->BIsSubscribedApp(kDlc)); },
        [&] { return owned; }, "the floor found the DLC not owned");
}

void subscribedAppPlugin(benchmark::State& state) {
    timePlugin(
        state, [] { return g_plugin.isSubscribedApp(&g_dlcRecord); },
        [](EngineNumber owned) { return owned == kEngineTrue; },
        "the plugin found the DLC not owned");
}

void subscribedAppLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.subscribedApp(&g_dlcRecord); },
        [](EngineNumber owned) { return owned == kEngineTrue; },
        "the least reader found the DLC not owned");
}

void appOwnerFloor(benchmark::State& state) {
    // Includes the conversion to decimal text, because the export delivers the ID as text in a
    // record rather than as a number.
    timeFloor(
        state, [] { decimalInto(g_floorText, sizeof(g_floorText), steamAppOwner(*g_steam.apps)); },
        [] { return floorIs(kPlayerText.c_str()); }, "the floor read the wrong owner");
}

void appOwnerPlugin(benchmark::State& state) {
    timePlugin(
        state, [] { return g_plugin.getAppOwner(&g_outRecord); },
        [](EngineNumber) { return outIs(kPlayerText.c_str()); }, "the plugin read the wrong owner");
}

void appOwnerLeast(benchmark::State& state) {
    // Emptied because the app's text readers share g_outText, and appOwnerPlugin leaves the same
    // owner text there.
    g_outText[0] = '\0';
    timeLeast(
        state, [] { return g_least.appOwner(&g_outRecord); },
        [](EngineNumber) { return outIs(kPlayerText.c_str()); },
        "the least reader read the wrong owner");
}

void purchaseTimeFloor(benchmark::State& state) {
    timeFloor(
        state,
        [] {
            // The 32-bit time widens to uint64_t without change and is written as "1600000100".
            decimalInto(g_floorText, sizeof(g_floorText),
                        g_steam.apps->GetEarliestPurchaseUnixTime(kDlc));
        },
        [] { return floorIs(kPurchaseText.c_str()); }, "the floor read the wrong time");
}

void purchaseTimePlugin(benchmark::State& state) {
    // Takes two records: the DLC's ID is read from the first and the time is written to the
    // second, so they must not share a buffer.
    timePlugin(
        state, [] { return g_plugin.getEarliestPurchaseUnixTime(&g_dlcRecord, &g_outRecord); },
        [](EngineNumber) { return outIs(kPurchaseText.c_str()); },
        "the plugin read the wrong time");
}

void purchaseTimeLeast(benchmark::State& state) {
    g_outText[0] = '\0';
    timeLeast(
        state, [] { return g_least.purchaseTime(&g_dlcRecord, &g_outRecord); },
        [](EngineNumber) { return outIs(kPurchaseText.c_str()); },
        "the least reader read the wrong time");
}

void installDirFloor(benchmark::State& state) {
    timeFloor(
        state,
        [] {
            // Left uninitialized, so it may be read only after the call below reports a length
            // other than 0.
            char folder[1024];
            if (g_steam.apps->GetAppInstallDir(kDlc, folder, sizeof(folder)) != 0)
                copyInto(g_floorText, sizeof(g_floorText), folder);
        },
        [] { return floorIs(kInstallDir); }, "the floor read the wrong folder");
}

void installDirPlugin(benchmark::State& state) {
    timePlugin(
        state, [] { return g_plugin.getAppInstallDir(&g_dlcRecord, &g_outRecord); },
        [](EngineNumber) { return outIs(kInstallDir); }, "the plugin read the wrong folder");
}

void installDirLeast(benchmark::State& state) {
    g_outText[0] = '\0';
    timeLeast(
        state, [] { return g_least.installDir(&g_dlcRecord, &g_outRecord); },
        [](EngineNumber) { return outIs(kInstallDir); }, "the least reader read the wrong folder");
}

void launchParamFloor(benchmark::State& state) {
    timeFloor(
        state,
        [] {
            // Steam hands back a pointer to its own text, so the floor copies it out, as a reader
            // filling a host record has to.
            copyInto(g_floorText, sizeof(g_floorText),
                     g_steam.apps->GetLaunchQueryParam(kLaunchKey));
        },
        [] { return floorIs(kLaunchValue); }, "the floor read the wrong value");
}

void launchParamPlugin(benchmark::State& state) {
    timePlugin(
        state, [] { return g_plugin.getLaunchQueryParam(&g_launchKeyRecord, &g_outRecord); },
        [](EngineNumber) { return outIs(kLaunchValue); }, "the plugin read the wrong value");
}

void launchParamLeast(benchmark::State& state) {
    // Clears what launchParamPlugin may have left, so that "canyon" can only come from this
    // reader.
    g_outText[0] = '\0';
    timeLeast(
        state, [] { return g_least.launchParam(&g_launchKeyRecord, &g_outRecord); },
        [](EngineNumber) { return outIs(kLaunchValue); }, "the least reader read the wrong value");
}

void dlcDataFloor(benchmark::State& state) {
    timeFloor(
        state,
        [] {
            AppId_t app = 0;
            bool available = false;
            char name[1024];
            // Indexes count from 0 and follow the order in which prepare adds the DLCs: 0 is the
            // soundtrack, 1 is kDlc with the name "Night Tracks". Reordering those calls breaks
            // this check.
            if (g_steam.apps->BGetDLCDataByIndex(1, &app, &available, name, sizeof(name))) {
                decimalInto(g_floorText, sizeof(g_floorText), app);
                copyInto(g_floorSecond, sizeof(g_floorSecond), name);
            }
        },
        [] { return floorIs(kDlcText.c_str()) && strcmp(g_floorSecond, kDlcName) == 0; },
        "the floor read the wrong DLC");
}

// Shared by the plugin and least benchmarks. All three results must agree: the returned flag is
// true, the first record holds the ID as text, and the second holds the name.
bool dlcDataRead(EngineNumber available) {
    return available == kEngineTrue && outIs(kDlcText.c_str()) &&
           strcmp(g_secondText, kDlcName) == 0;
}

void dlcDataPlugin(benchmark::State& state) {
    timePlugin(
        state, [] { return g_plugin.getDLCData(engineFromInt(1), &g_outRecord, &g_secondRecord); },
        dlcDataRead, "the plugin read the wrong DLC");
}

void dlcDataLeast(benchmark::State& state) {
    // Both records are emptied, since a reader that filled only one of them must not pass on the
    // other's old text.
    g_outText[0] = g_secondText[0] = '\0';
    timeLeast(
        state, [] { return g_least.dlcData(engineFromInt(1), &g_outRecord, &g_secondRecord); },
        dlcDataRead, "the least reader read the wrong DLC");
}

void uiLanguageFloor(benchmark::State& state) {
    // The interface language is "english" while the game's is "german", so a reader that confused
    // the two would fail its check.
    timeFloor(
        state,
        [] { copyInto(g_floorText, sizeof(g_floorText), g_steam.utils->GetSteamUILanguage()); },
        [] { return floorIs("english"); }, "the floor read the wrong language");
}

void uiLanguagePlugin(benchmark::State& state) {
    timePlugin(
        state, [] { return g_plugin.getSteamUILanguage(&g_outRecord); },
        [](EngineNumber) { return outIs("english"); }, "the plugin read the wrong language");
}

void uiLanguageLeast(benchmark::State& state) {
    g_outText[0] = '\0';
    timeLeast(
        state, [] { return g_least.uiLanguage(&g_outRecord); },
        [](EngineNumber) { return outIs("english"); }, "the least reader read the wrong language");
}

// A state reader: with nothing waiting it reads the service's count and writes nothing.
void takeInstalledFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    // Nothing is compared afterwards, as the function is empty. The pointer is volatile, so it is
    // loaded again in each pass and the call cannot be folded away.
    for (auto _ : state)
        benchmark::DoNotOptimize(g_floorReadText(&g_outRecord));
}

void takeInstalledPlugin(benchmark::State& state) {
    // Expects false on the last call: the path timed is the one with no install waiting, and a
    // queued one would make it a different measurement.
    timePlugin(
        state, [] { return g_plugin.takeInstalledDLC(&g_outRecord); },
        [](EngineNumber taken) { return taken == kEngineFalse; },
        "the plugin found an install waiting");
}

void appIdFloor(benchmark::State& state) {
    // The expected value is the ID that prepare stored from the same GetAppID call, so no app
    // number is written down here.
    timeFloor(
        state, [] { decimalInto(g_floorText, sizeof(g_floorText), g_steam.utils->GetAppID()); },
        [] { return floorIs(std::to_string(g_steam.appId).c_str()); },
        "the floor read the wrong app ID");
}

void appIdPlugin(benchmark::State& state) {
    // The expected text is built inside the check, after the loop, so its cost is not timed.
    timePlugin(
        state, [] { return g_plugin.getAppID(&g_outRecord); },
        [](EngineNumber) { return outIs(std::to_string(g_steam.appId).c_str()); },
        "the plugin read the wrong app ID");
}

void appIdLeast(benchmark::State& state) {
    g_outText[0] = '\0';
    timeLeast(
        state, [] { return g_least.appId(&g_outRecord); },
        [](EngineNumber) { return outIs(std::to_string(g_steam.appId).c_str()); },
        "the least reader read the wrong app ID");
}

void vacBannedFloor(benchmark::State& state) {
    // Starts true, the opposite of the expected answer, so the check fails unless a call really
    // wrote false.
    bool banned = true;
    timeFloor(
        state, [&] { benchmark::DoNotOptimize(banned = g_steam.apps->BIsVACBanned()); },
        [&] { return !banned; }, "the floor found the player banned");
}

void vacBannedPlugin(benchmark::State& state) {
    timePlugin(
        state, [] { return g_plugin.isVACBanned(); },
        [](EngineNumber banned) { return banned == kEngineFalse; },
        "the plugin found the player banned");
}

void vacBannedLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.vacBanned(); },
        [](EngineNumber banned) { return banned == kEngineFalse; },
        "the least reader found the player banned");
}

void buildIdFloor(benchmark::State& state) {
    // The build ID widens to uint64_t, which leaves 4711 as "4711"; a negative one would turn into
    // a huge number, so kBuildId must stay positive.
    timeFloor(
        state, [] { decimalInto(g_floorText, sizeof(g_floorText), g_steam.apps->GetAppBuildId()); },
        [] { return floorIs(std::to_string(kBuildId).c_str()); }, "the floor read the wrong build");
}

void buildIdPlugin(benchmark::State& state) {
    timePlugin(
        state, [] { return g_plugin.getAppBuildId(&g_outRecord); },
        [](EngineNumber) { return outIs(std::to_string(kBuildId).c_str()); },
        "the plugin read the wrong build");
}

void buildIdLeast(benchmark::State& state) {
    g_outText[0] = '\0';
    timeLeast(
        state, [] { return g_least.buildId(&g_outRecord); },
        [](EngineNumber) { return outIs(std::to_string(kBuildId).c_str()); },
        "the least reader read the wrong build");
}

void betaNameFloor(benchmark::State& state) {
    timeFloor(
        state,
        [] {
            char name[1024];
            // The name is copied only when the call reports a beta branch; on false, the
            // uninitialized local buffer is never read.
            if (g_steam.apps->GetCurrentBetaName(name, sizeof(name)))
                copyInto(g_floorText, sizeof(g_floorText), name);
        },
        [] { return floorIs(kBetaName); }, "the floor read the wrong branch");
}

void betaNamePlugin(benchmark::State& state) {
    timePlugin(
        state, [] { return g_plugin.getCurrentBetaName(&g_outRecord); },
        [](EngineNumber) { return outIs(kBetaName); }, "the plugin read the wrong branch");
}

void betaNameLeast(benchmark::State& state) {
    // Needed because betaNamePlugin writes the same branch name to the same record.
    g_outText[0] = '\0';
    timeLeast(
        state, [] { return g_least.betaName(&g_outRecord); },
        [](EngineNumber) { return outIs(kBetaName); }, "the least reader read the wrong branch");
}

void languagesFloor(benchmark::State& state) {
    timeFloor(
        state,
        [] {
            // The list is one comma-separated text, "english,german", whose 14 characters fit the
            // buffer; a list over 127 bytes would be cut and fail the comparison.
            copyInto(g_floorText, sizeof(g_floorText), g_steam.apps->GetAvailableGameLanguages());
        },
        [] { return floorIs(kLanguages); }, "the floor read the wrong languages");
}

void languagesPlugin(benchmark::State& state) {
    timePlugin(
        state, [] { return g_plugin.getAvailableGameLanguages(&g_outRecord); },
        [](EngineNumber) { return outIs(kLanguages); }, "the plugin read the wrong languages");
}

void languagesLeast(benchmark::State& state) {
    g_outText[0] = '\0';
    timeLeast(
        state, [] { return g_least.languages(&g_outRecord); },
        [](EngineNumber) { return outIs(kLanguages); },
        "the least reader read the wrong languages");
}

} // namespace plugin_bench
