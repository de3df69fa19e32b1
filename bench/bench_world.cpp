// The shared state of tavrix-bench and the setting up of its world: the stand-in started with a
// board of twelve users, the floors' interfaces fetched once, the built plugin loaded by path and
// bound through A6_DLLAPI with every export resolved, and the floor library of empty functions
// loaded the same way. prepare fails, saying why, rather than leave any of it
// missing, so no benchmark runs against a half-made world.
#include "bench/bench_world.h"

#include <stdlib.h>
#include <string.h>

#include <string>

#include "rehearsal/loader/dynamic_library.h"
#include "rehearsal/loader/plugin_host.h"
#include "rehearsal/standin/steamsim.h"
#include "tavrix/steam/steam_context.h"

namespace plugin_bench {

PluginExports g_plugin;
// Set once for the process and never cleared, so plugin benchmarks after the first skip the
// start-up.
bool g_pluginStarted = false;

// The empty functions of the floor library.
ScriptFunction<>* volatile g_floorRead0;
ScriptFunction<NumberIn>* volatile g_floorRead1;
ScriptFunction<NumberIn, NumberIn>* volatile g_floorRead2;
ScriptFunction<TextOut>* volatile g_floorWriteKept;
// Its pointers are null until prepare resolves them from the least library.
LeastReaders g_least;

// Host string records, as a script hands them over.
char g_boardText[64] = "Weekly";
// Repeats kAchievement by hand, because a record needs a writable array. If the two differ, the
// plugin asks for an achievement that prepare never added; g_boardText and kBoard are tied in the
// same way.
char g_achievementText[64] = "ACH_WIN_ONE_GAME";
char g_nameText[64];
// Carries the full size of its array, 64 with the terminator. sizeof gives that only because the
// text is an array; a pointer would yield the pointer's size.
EngineString g_boardRecord = {{0, 0, 0}, g_boardText, sizeof(g_boardText)};
EngineString g_achievementRecord = {{0, 0, 0}, g_achievementText, sizeof(g_achievementText)};
EngineString g_nameRecord = {{0, 0, 0}, g_nameText, sizeof(g_nameText)};
// Must spell kIntStat, as the next text must spell kFloatStat: prepare sets the stats under those
// names.
char g_intStatText[16] = "races";
char g_floatStatText[16] = "distance";
char g_displayText[64];
EngineString g_intStatRecord = {{0, 0, 0}, g_intStatText, sizeof(g_intStatText)};
EngineString g_floatStatRecord = {{0, 0, 0}, g_floatStatText, sizeof(g_floatStatText)};
EngineString g_displayRecord = {{0, 0, 0}, g_displayText, sizeof(g_displayText)};
// The decimal text of kDlc, to be changed together with it.
char g_dlcText[16] = "1234560";
char g_languageText[64];
EngineString g_dlcRecord = {{0, 0, 0}, g_dlcText, sizeof(g_dlcText)};
EngineString g_languageRecord = {{0, 0, 0}, g_languageText, sizeof(g_languageText)};
// Must match kCloudFile, the name under which prepare stores the large file.
char g_cloudFileText[16] = "save.txt";
char g_fileSizeText[64];
EngineString g_cloudFileRecord = {{0, 0, 0}, g_cloudFileText, sizeof(g_cloudFileText)};
EngineString g_fileSizeRecord = {{0, 0, 0}, g_fileSizeText, sizeof(g_fileSizeText)};
char g_quotaText[64];
EngineString g_quotaRecord = {{0, 0, 0}, g_quotaText, sizeof(g_quotaText)};
char g_countryText[64];
EngineString g_countryRecord = {{0, 0, 0}, g_countryText, sizeof(g_countryText)};
// Must match kLaunchKey, since the floor looks up the constant and the other readers look up this
// text.
char g_launchKeyText[16] = "track";
// Reused by many text readers, so its content is only meaningful directly after the reader under
// test has run.
char g_outText[128];
char g_secondText[128];
EngineString g_launchKeyRecord = {{0, 0, 0}, g_launchKeyText, sizeof(g_launchKeyText)};
EngineString g_outRecord = {{0, 0, 0}, g_outText, sizeof(g_outText)};
EngineString g_secondRecord = {{0, 0, 0}, g_secondText, sizeof(g_secondText)};
ScriptFunction<TextOut>* volatile g_floorReadText;
char g_friendText[64];
EngineString g_friendRecord = {{0, 0, 0}, g_friendText, sizeof(g_friendText)};
char g_timeText[64];
EngineString g_timeRecord = {{0, 0, 0}, g_timeText, sizeof(g_timeText)};

// Zero until prepare fills it; the floors use its pointers without checking them.
SteamDirect g_steam;

void queueAchievementAnswerIfNeeded() {
    if (g_steam.storeAnswersAchievement)
        return;
    UserAchievementStored_t payload = {};
    payload.gameID = g_steam.appId;
    // The + 1 brings the terminator along: 16 characters of name, 17 bytes copied.
    memcpy(payload.achievementName, kAchievement, strlen(kAchievement) + 1);
    // Only queues the answer; handlers see it at the next run of the callbacks.
    steamsim_queue_callback(UserAchievementStored_t::k_iCallback, &payload, sizeof(payload));
}

// An answer left over from earlier work would be delivered inside this benchmark's timed frames
// and add to their cost.
bool nothingPending(benchmark::State& state) {
    if (steamsim_pending_answers() == 0)
        return true;
    state.SkipWithError("answers were pending before the benchmark began");
    return false;
}

// Returns ok unchanged, so that a caller can report a failure and leave in a single condition.
bool check(benchmark::State& state, bool ok, const char* what) {
    if (!ok)
        state.SkipWithError(what);
    return ok;
}

bool startPlugin(benchmark::State& state) {
    if (g_pluginStarted)
        return true;
    // A failure here leaves g_pluginStarted false, so the next plugin benchmark tries initSteam
    // again.
    if (!check(state, g_plugin.initSteam() == kEngineTrue, "initSteam failed"))
        return false;
    // Set as soon as initSteam succeeds, before the requests below, because the plugin's services
    // exist from this point whatever the answers are.
    g_pluginStarted = true;
    // Answers are delivered only while callbacks run, so every request in this function is
    // followed by one run before its result is checked.
    g_plugin.runSteamCallbacks();
    if (!check(state, g_plugin.statsReceived() == kEngineTrue, "stats never arrived"))
        return false;
    // Must precede the download, which reads from the board found here.
    g_plugin.findLeaderboard(&g_boardRecord);
    g_plugin.runSteamCallbacks();
    if (!check(state, g_plugin.isLeaderboardReady() == kEngineTrue, "board not found"))
        return false;
    // Asks for ranks 1 to 10 of the twelve entries, the same range that FloorCalls::download
    // requests.
    g_plugin.downloadScoresGlobal(engineFromInt(1), engineFromInt(kEntries));
    g_plugin.runSteamCallbacks();
    if (!check(state, g_plugin.isScoresReady() == kEngineTrue, "no scores arrived"))
        return false;
    g_plugin.requestGlobalAchievementPercentages();
    g_plugin.runSteamCallbacks();
    // A negative percentage counts as not arrived, so 0 would still be accepted as an answer.
    return check(state, g_plugin.getAchievementPercent(&g_achievementRecord) >= 0,
                 "no percentages arrived");
}

namespace {

// The library's symbol, as the function type of out; false when it has none.
template <typename Library, typename T>
bool resolve(const Library& library, const char* name, T volatile& out) {
    // T is deduced from the pointer being filled, so the cast follows the declared type. The
    // library cannot confirm that type; a wrong declaration shows only when the function is
    // called.
    out = reinterpret_cast<T>(library.symbol(name));
    return out != nullptr;
}

} // namespace

bool prepare(std::string& error) {
    steamsim_reset();
    steamsim_add_board(kBoard);
    for (int i = 0; i < kUsers; ++i) {
        const std::string name = "Racer " + std::to_string(i);
        steamsim_add_user(kUserBase + i, name.c_str(), nullptr, 0, 0);
        int32_t details[kDetails];
        // User 3 gets the details 300, 301 and 302, so a value shows both which entry and which
        // slot it came from.
        for (int d = 0; d < kDetails; ++d)
            details[d] = i * 100 + d;
        // Scores fall by 10 per user, from 1000 for user 0 to 890 for user 11. They are distinct,
        // so the ranking is definite, and far above kUploadScore, so an upload cannot disturb the
        // top ten.
        steamsim_add_entry_details(kBoard, kUserBase + i, 1000 - 10 * i, details, kDetails);
    }
    steamsim_set_stat_int(kIntStat, kIntStatValue);
    steamsim_set_stat_float(kFloatStat, kFloatStatValue);
    steamsim_add_achievement(kAchievement, kAchievementName, "Win one game", 0, 0,
                             kAchievementPercent);
    steamsim_add_dlc(kDlc - 1, "Soundtrack", 1, 1, 1, 1600000000u);
    // Must stay the second DLC added, because the DLC data benchmarks read index 1. Its purchase
    // time differs from the soundtrack's by 100 seconds, which exposes a reader that picks the
    // wrong one.
    steamsim_add_dlc(kDlc, kDlcName, 1, 1, 1, kDlcPurchaseTime);
    steamsim_add_dlc(kDlc + 1, "Season Pass", 0, 0, 1, 0);
    steamsim_set_languages(kGameLanguage, kLanguages, "english");
    {
        // Takes the length from the expected size text, so the file really holds 4200000 bytes and
        // the two cannot drift apart.
        const std::string save(static_cast<size_t>(atoi(kCloudFileSize)), 's');
        steamsim_add_cloud_file("profile.json", "{}", 2, 1700000000, 1);
        steamsim_add_cloud_file(kCloudFile, save.data(), static_cast<int>(save.size()),
                                kCloudFileTimeValue, 1);
        steamsim_set_cloud_quota(kCloudQuotaValue);
        steamsim_add_cloud_file("settings.ini", "volume=8", 8, 1700000200, 0);
    }
    // Friend IDs end in 200 to 202 and board users in 100 to 111, so the groups do not overlap.
    // Friend 0 gets the name in kFriendName.
    for (int i = 0; i < kFriends; ++i)
        steamsim_add_user(kFriendBase + i, ("Friend " + std::to_string(i)).c_str(), nullptr, 1, 0);
    steamsim_set_country(kCountry);
    steamsim_set_machine(1, 0, 0, kBattery);
    steamsim_set_launch_param(kLaunchKey, kLaunchValue);
    steamsim_set_install_dir(kInstallDir);
    steamsim_set_build_id(kBuildId);
    steamsim_set_beta(kBetaName);
    steamsim_set_times(kServerTime, kUptime);
    // The client, user and pipe requested below are usable only once this has succeeded.
    if (!SteamAPI_Init()) {
        error = "SteamAPI_Init failed";
        return false;
    }
    ISteamClient* client =
        static_cast<ISteamClient*>(SteamInternal_CreateInterface("SteamClient017"));
    if (client == nullptr) {
        error = "no Steam client";
        return false;
    }
    const HSteamUser user = SteamAPI_GetHSteamUser();
    const HSteamPipe pipe = SteamAPI_GetHSteamPipe();
    // The version text decides the layout of the object returned, so it must match the interface
    // class declared for it; the same holds for the requests that follow.
    g_steam.stats = client->GetISteamUserStats(user, pipe, "STEAMUSERSTATS_INTERFACE_VERSION011");
    g_steam.friends = client->GetISteamFriends(user, pipe, "SteamFriends015");
    g_steam.apps = client->GetISteamApps(user, pipe, "STEAMAPPS_INTERFACE_VERSION008");
    g_steam.remoteStorage =
        client->GetISteamRemoteStorage(user, pipe, "STEAMREMOTESTORAGE_INTERFACE_VERSION014");
    ISteamUtils* utils = client->GetISteamUtils(pipe, "SteamUtils009");
    g_steam.utils = utils;
    // The client's method is declared to return ISteamUtils whatever version is asked for, so the
    // newer layout needs a cast to its own type.
    g_steam.utils010 =
        reinterpret_cast<ISteamUtils010*>(client->GetISteamUtils(pipe, "SteamUtils010"));
    // Checked before anything is called through these pointers; the app ID, the board and the
    // stats below depend on them.
    if (g_steam.stats == nullptr || g_steam.friends == nullptr || g_steam.apps == nullptr ||
        g_steam.remoteStorage == nullptr || utils == nullptr || g_steam.utils010 == nullptr) {
        error = "the Steam client withheld an interface";
        return false;
    }
    // Has to be known before the stats block, where FloorStats compares it with the game ID of
    // each stats answer.
    g_steam.appId = utils->GetAppID();
    g_steam.board = 0;
    {
        // Lives only in this block: find asks for the board, the callback run delivers the handle,
        // and the call results end with the object.
        FloorCalls calls;
        calls.find();
        SteamAPI_RunCallbacks();
        g_steam.board = calls.handle;
    }
    // A handle starts at 0 and is set only by a successful find, so 0 covers both a failed call
    // and an unknown board.
    if (g_steam.board == 0) {
        error = "the board was not found";
        return false;
    }
    {
        // Its callbacks are registered only within this block, so they add nothing to the callback
        // runs that are timed later.
        FloorStats stats;
        g_steam.stats->RequestCurrentStats();
        // Delivers the stats before an achievement is set, as Steam accepts changes to stats only
        // after they have been received.
        SteamAPI_RunCallbacks();
        g_steam.stats->SetAchievement(kAchievement);
        g_steam.stats->StoreStats();
        SteamAPI_RunCallbacks();
        g_steam.storeAnswersAchievement = stats.achievementCount > 0;
    }

    // Static, so that the library outlives this call: g_plugin keeps pointers into it.
    static PluginHost host;
    if (!host.load(PluginHost::defaultPluginPath(), error))
        return false;
    // The plugin is bound before its exports are looked up, and any result other than the expected
    // one stops the set-up.
    if (host.bind() != kEngineBindResult) {
        error = "A6_DLLAPI did not bind";
        return false;
    }
// Expands once for each row of the export list: the name becomes both the symbol looked up and the
// field filled, and the rest of the row is ignored. A new export is therefore resolved without an
// edit here. The return leaves prepare itself.
#define BENCH_RESOLVE_EXPORT(name, ...)                                                            \
    if (!resolve(host, #name, g_plugin.name)) {                                                    \
        error = "the plugin lacks " #name;                                                         \
        return false;                                                                              \
    }
    TAVRIX_SCRIPT_EXPORTS(BENCH_RESOLVE_EXPORT)
#undef BENCH_RESOLVE_EXPORT

    static DynamicLibrary floorLibrary;
    // Looked for beside the program, not in the working directory, so the benchmark can be started
    // from anywhere.
    if (!floorLibrary.open(programDirectory() + "/libtavrix_bench_floor.so", error))
        return false;
    // The chain stops at the first missing symbol and leaves the later pointers null, which is why
    // a failure here must end prepare.
    const bool floors = resolve(floorLibrary, "tavrixFloorRead0", g_floorRead0) &&
                        resolve(floorLibrary, "tavrixFloorRead1", g_floorRead1) &&
                        resolve(floorLibrary, "tavrixFloorRead2", g_floorRead2) &&
                        resolve(floorLibrary, "tavrixFloorWriteKept", g_floorWriteKept) &&
                        resolve(floorLibrary, "tavrixFloorReadText", g_floorReadText);
    if (!floors) {
        error = "the floor library lacks a function";
        return false;
    }

    static DynamicLibrary leastLibrary;
    if (!leastLibrary.open(programDirectory() + "/libtavrix_bench_least.so", error))
        return false;
    typedef void (*SetSubjects)(uint64_t, uint64_t);
    // The cast must agree with the library's own definition, two 64-bit values, because a lookup
    // by name carries no type.
    const SetSubjects setSubjects =
        reinterpret_cast<SetSubjects>(leastLibrary.symbol("tavrixLeastSetSubjects"));
    const bool least = setSubjects != nullptr &&
                       resolve(leastLibrary, "tavrixLeastItemName", g_least.itemName) &&
                       resolve(leastLibrary, "tavrixLeastTotalEntries", g_least.totalEntries) &&
                       resolve(leastLibrary, "tavrixLeastStatInt", g_least.statInt) &&
                       resolve(leastLibrary, "tavrixLeastStatFloat", g_least.statFloat) &&
                       resolve(leastLibrary, "tavrixLeastAchievement", g_least.achievement) &&
                       resolve(leastLibrary, "tavrixLeastDisplayName", g_least.displayName) &&
                       resolve(leastLibrary, "tavrixLeastPercent", g_least.percent) &&
                       resolve(leastLibrary, "tavrixLeastSubscribed", g_least.subscribed) &&
                       resolve(leastLibrary, "tavrixLeastDlcInstalled", g_least.dlcInstalled) &&
                       resolve(leastLibrary, "tavrixLeastDlcCount", g_least.dlcCount) &&
                       resolve(leastLibrary, "tavrixLeastGameLanguage", g_least.gameLanguage) &&
                       resolve(leastLibrary, "tavrixLeastCloudEnabled", g_least.cloudEnabled) &&
                       resolve(leastLibrary, "tavrixLeastFileCount", g_least.fileCount) &&
                       resolve(leastLibrary, "tavrixLeastFileExists", g_least.fileExists) &&
                       resolve(leastLibrary, "tavrixLeastFileSize", g_least.fileSize) &&
                       resolve(leastLibrary, "tavrixLeastAccountEnabled", g_least.accountEnabled) &&
                       resolve(leastLibrary, "tavrixLeastFilePersisted", g_least.filePersisted) &&
                       resolve(leastLibrary, "tavrixLeastFileTime", g_least.fileTime) &&
                       resolve(leastLibrary, "tavrixLeastFileName", g_least.fileName) &&
                       resolve(leastLibrary, "tavrixLeastQuota", g_least.quota) &&
                       resolve(leastLibrary, "tavrixLeastFriendCount", g_least.friendCount) &&
                       resolve(leastLibrary, "tavrixLeastCountry", g_least.country) &&
                       resolve(leastLibrary, "tavrixLeastBattery", g_least.battery) &&
                       resolve(leastLibrary, "tavrixLeastSteamDeck", g_least.steamDeck) &&
                       resolve(leastLibrary, "tavrixLeastSubscribedApp", g_least.subscribedApp) &&
                       resolve(leastLibrary, "tavrixLeastAppOwner", g_least.appOwner) &&
                       resolve(leastLibrary, "tavrixLeastPurchaseTime", g_least.purchaseTime) &&
                       resolve(leastLibrary, "tavrixLeastInstallDir", g_least.installDir) &&
                       resolve(leastLibrary, "tavrixLeastLaunchParam", g_least.launchParam) &&
                       resolve(leastLibrary, "tavrixLeastDlcData", g_least.dlcData) &&
                       resolve(leastLibrary, "tavrixLeastUiLanguage", g_least.uiLanguage) &&
                       resolve(leastLibrary, "tavrixLeastAppId", g_least.appId) &&
                       resolve(leastLibrary, "tavrixLeastVacBanned", g_least.vacBanned) &&
                       resolve(leastLibrary, "tavrixLeastBuildId", g_least.buildId) &&
                       resolve(leastLibrary, "tavrixLeastBetaName", g_least.betaName) &&
                       resolve(leastLibrary, "tavrixLeastLanguages", g_least.languages) &&
                       resolve(leastLibrary, "tavrixLeastOverlayEnabled", g_least.overlayEnabled) &&
                       resolve(leastLibrary, "tavrixLeastFriendName", g_least.friendName) &&
                       resolve(leastLibrary, "tavrixLeastServerTime", g_least.serverTime) &&
                       resolve(leastLibrary, "tavrixLeastUptime", g_least.uptime) &&
                       resolve(leastLibrary, "tavrixLeastVR", g_least.vr) &&
                       resolve(leastLibrary, "tavrixLeastBigPicture", g_least.bigPicture) &&
                       resolve(leastLibrary, "tavrixLeastFriendId", g_least.friendId);
    if (!least) {
        error = "the least library lacks a function";
        return false;
    }
    // Comes after the board search, since the handle exists only from then on. It gives the least
    // readers the board and user 0, the subjects for functions whose export types do not name
    // them.
    setSubjects(g_steam.board, kUserBase);
    return true;
}

} // namespace plugin_bench
