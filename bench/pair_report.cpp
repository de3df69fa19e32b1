// The pairs tavrix-bench times, their registration and the summary table. The table's rows, its
// columns and their formats are fixed here, so runs can be compared line by line; a pair with a
// side that never ran shows "not run" rather than a figure.
#include "bench/pair_report.h"

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/bench_world.h"

namespace plugin_bench {

// The armed frame comes first: its floor registers its own stats callbacks, which must run
// before the plugin's exist (both would receive every stats answer).
const Pair kPairs[] = {
    {"callbacks_armed", "runSteamCallbacks, six answers in two frames", armedPlugin, armedFloor,
     true},
    {"callbacks_idle", "runSteamCallbacks, nothing due", idlePlugin, idleFloor, false},
    {"find_answered", "findLeaderboard + its answer", findPlugin, findFloor, false},
    {"download_answered", "downloadScoresGlobal(1,10) + answer", downloadPlugin, downloadFloor,
     false},
    {"item_name", "getLeaderboardItem_Name, 64 bytes", namePlugin, nameFloor, false, itemNameLeast},
    {"is_scores_ready", "isScoresReady", scoresReadyPlugin, emptyFloor0, false},
    {"stats_received", "statsReceived", statsReceivedPlugin, emptyFloor0, false},
    {"item_score", "getLeaderboardItem_Score", scorePlugin, emptyFloor1, false},
    {"item_detail_count", "getLeaderboardItem_DetailCount", detailCountPlugin, emptyFloor1, false},
    {"item_detail", "getLeaderboardItem_Detail", detailPlugin, emptyFloor2, false},
    {"total_entries", "getLeaderboardTotalEntries", totalEntriesPlugin, totalEntriesFloor, false,
     totalEntriesLeast},
    {"board_name", "getLeaderboardName, 64 bytes", boardNamePlugin, boardNameFloor, false},
    {"stat_int", "getStatInt", statIntPlugin, statIntFloor, false, statIntLeast},
    {"stat_float", "getStatFloat", statFloatPlugin, statFloatFloor, false, statFloatLeast},
    {"achievement", "getAchievement", achievementPlugin, achievementFloor, false, achievementLeast},
    {"achievement_name", "getAchievementDisplayName, 64 bytes", displayNamePlugin, displayNameFloor,
     false, displayNameLeast},
    {"achievement_percent", "getAchievementPercent", percentPlugin, percentFloor, false,
     percentLeast},
    {"store_status", "getStoreStatus", storeStatusPlugin, emptyFloor0, false},
    {"players", "getNumberOfPlayers", playersPlugin, emptyFloor0, false},
    {"is_subscribed", "isSubscribed", subscribedPlugin, subscribedFloor, false, subscribedLeast},
    {"dlc_installed", "isDlcInstalled(\"1234560\")", dlcInstalledPlugin, dlcInstalledFloor, false,
     dlcInstalledLeast},
    {"dlc_count", "getDLCCount", dlcCountPlugin, dlcCountFloor, false, dlcCountLeast},
    {"game_language", "getCurrentGameLanguage, 64 bytes", gameLanguagePlugin, gameLanguageFloor,
     false, gameLanguageLeast},
    {"cloud_enabled", "isCloudEnabledForApp", cloudEnabledPlugin, cloudEnabledFloor, false,
     cloudEnabledLeast},
    {"file_count", "getFileCount", fileCountPlugin, fileCountFloor, false, fileCountLeast},
    {"file_exists", "fileExists(\"save.txt\")", fileExistsPlugin, fileExistsFloor, false,
     fileExistsLeast},
    {"file_size", "getFileSize, 64 bytes", fileSizePlugin, fileSizeFloor, false, fileSizeLeast},
    {"file_read_status", "getFileReadStatus", readStatusPlugin, emptyFloor0, false},
    {"file_write_status", "getFileWriteStatus", writeStatusPlugin, emptyFloor0, false},
    {"account_enabled", "isCloudEnabledForAccount", accountEnabledPlugin, accountEnabledFloor,
     false, accountEnabledLeast},
    {"file_persisted", "filePersisted(\"save.txt\")", filePersistedPlugin, filePersistedFloor,
     false, filePersistedLeast},
    {"file_time", "getFileTimestamp, 64 bytes", fileTimePlugin, fileTimeFloor, false,
     fileTimeLeast},
    {"file_name", "getFileName(1), 64 bytes", fileNamePlugin, fileNameFloor, false, fileNameLeast},
    {"cloud_quota", "getCloudQuota, two 64-byte records", quotaPlugin, quotaFloor, false,
     quotaLeast},
    {"overlay_active", "isOverlayActive", overlayActivePlugin, emptyFloor0, false},
    {"friend_count", "getFriendCount", friendCountPlugin, friendCountFloor, false,
     friendCountLeast},
    {"ip_country", "getIPCountry, 64 bytes", countryPlugin, countryFloor, false, countryLeast},
    {"battery", "getCurrentBatteryPower", batteryPlugin, batteryFloor, false, batteryLeast},
    {"steam_deck", "isSteamRunningOnSteamDeck", steamDeckPlugin, steamDeckFloor, false,
     steamDeckLeast},
    {"subscribed_app", "isSubscribedApp(\"1234560\")", subscribedAppPlugin, subscribedAppFloor,
     false, subscribedAppLeast},
    {"app_owner", "getAppOwner, 128 bytes", appOwnerPlugin, appOwnerFloor, false, appOwnerLeast},
    {"purchase_time", "getEarliestPurchaseUnixTime, 128 bytes", purchaseTimePlugin,
     purchaseTimeFloor, false, purchaseTimeLeast},
    {"install_dir", "getAppInstallDir, 128 bytes", installDirPlugin, installDirFloor, false,
     installDirLeast},
    {"launch_param", "getLaunchQueryParam, 128 bytes", launchParamPlugin, launchParamFloor, false,
     launchParamLeast},
    {"dlc_data", "getDLCData(1), 2 x 128 bytes", dlcDataPlugin, dlcDataFloor, false, dlcDataLeast},
    {"ui_language", "getSteamUILanguage, 128 bytes", uiLanguagePlugin, uiLanguageFloor, false,
     uiLanguageLeast},
    {"app_id", "getAppID, 128 bytes", appIdPlugin, appIdFloor, false, appIdLeast},
    {"vac_banned", "isVACBanned (as each license flag)", vacBannedPlugin, vacBannedFloor, false,
     vacBannedLeast},
    {"build_id", "getAppBuildId, 128 bytes", buildIdPlugin, buildIdFloor, false, buildIdLeast},
    {"beta_name", "getCurrentBetaName, 128 bytes", betaNamePlugin, betaNameFloor, false,
     betaNameLeast},
    {"languages", "getAvailableGameLanguages, 128 bytes", languagesPlugin, languagesFloor, false,
     languagesLeast},
    {"take_installed", "takeInstalledDLC, none waiting", takeInstalledPlugin, takeInstalledFloor,
     false},
    {"overlay_enabled", "isOverlayEnabled", overlayEnabledPlugin, overlayEnabledFloor, false,
     overlayEnabledLeast},
    {"friend_name", "getFriendPersonaName, 64 bytes", friendNamePlugin, friendNameFloor, false,
     friendNameLeast},
    {"server_time", "getServerRealTime, 64 bytes", serverTimePlugin, serverTimeFloor, false,
     serverTimeLeast},
    {"uptime", "getSecondsSinceAppActive", uptimePlugin, uptimeFloor, false, uptimeLeast},
    {"vr", "isSteamRunningInVR", vrPlugin, vrFloor, false, vrLeast},
    {"big_picture", "isSteamInBigPictureMode", bigPicturePlugin, bigPictureFloor, false,
     bigPictureLeast},
    {"friend_id", "getFriendSteamID, 64 bytes", friendIdPlugin, friendIdFloor, false,
     friendIdLeast},
};
// Taken from the array, so a new row needs no second edit. The extern declaration in the header
// gives this const external linkage; without it the name would be private to this source.
const int kPairCount = sizeof(kPairs) / sizeof(kPairs[0]);

// Each run's minimum time unless --benchmark_min_time is given: short runs, many rounds, so
// floor and plugin alternate often.
double g_minTime = 0.1;

// The side indexes both arrays below, so their order must stay that of the Side enum: floor 0,
// plugin 1, least 2. Ask for kLeastSide only when pair.least is set, because a null function would
// be registered unchecked.
void registerRun(const Pair& pair, Side side) {
    static const char* const kSuffix[] = {"/floor", "/plugin", "/least"};
    const BenchFn run[] = {pair.floor, pair.plugin, pair.least};
    // Gives names such as vr/plugin. printSummary builds the same strings to find the times, so a
    // suffix changed here must be changed there too, or the rows turn to "not run".
    const std::string name = std::string(pair.name) + kSuffix[side];
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name.c_str(), run[side]);
    b->Unit(benchmark::kNanosecond);
    // A minimum set on the benchmark itself takes precedence over the command-line option, so at 0
    // it is left unset and the option decides.
    if (g_minTime > 0)
        b->MinTime(g_minTime);
    // With manual time the library reports what the benchmark measured for itself instead of the
    // loop's wall time. Only the callbacks_armed row asks for it.
    if (pair.manualTime)
        b->UseManualTime();
}

// Takes its own copy because it sorts: the reporter's vectors must stay in run order for paired to
// match rounds by position. When v is empty, out is left untouched.
bool medianOf(std::vector<double> v, double& out) {
    if (v.empty())
        return false;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    // An odd count takes the middle value and an even count the mean of the middle two: 4, 1, 3
    // gives 3, while 4, 1, 3, 2 sorts to 1, 2, 3, 4, so m is 2 and the result is (2 + 3) / 2 =
    // 2.5.
    out = v.size() % 2 != 0 ? v[m] : (v[m - 1] + v[m]) / 2;
    return true;
}

// Call it after the runs have been reported, since it only reads what the reporter has kept. Both
// tables follow the order of kPairs, whatever order the runs were made in.
void printSummary(const PairReporter& reporter) {
    printf("\nPlugin path beside its floor, over the rounds (ns per call, real time)\n");
    printf("%-37s %9s %9s %8s %6s %13s %4s %3s\n", "path", "plugin", "floor", "extra", "ratio",
           "ratio range", "ctx", "n");
    for (const Pair& pair : kPairs) {
        const std::string plugin = std::string(pair.name) + "/plugin";
        const std::string floor = std::string(pair.name) + "/floor";
        double p = 0, f = 0;
        PairReporter::Paired r = {};
        // Any missing side ends the row here. paired can also fail when both sides have times, if
        // no round has a floor time above zero to divide by.
        if (!reporter.median(plugin, p) || !reporter.median(floor, f) ||
            !reporter.paired(plugin, floor, r)) {
            // The description keeps its column width, so the row still lines up and the table has
            // the same number of lines in each run.
            printf("%-37s %9s\n", pair.description, "not run");
            continue;
        }
        // Extra and ratio come from the rounds, not from the two medians printed beside them. With
        // plugin times 10, 20, 30 and floor times 5, 18, 8 the medians are 20 and 8, yet the
        // differences 5, 2, 22 give an extra of 5, and the ratio is 2 rather than 2.5. A ctx of
        // -1.0 means the run carried no such counter, and n is the smaller of the two round
        // counts. A ratio of exactly 1.5 gets no mark.
        printf("%-37s %9.2f %9.2f %8.2f %6.3f %6.3f-%-6.3f %4.1f %3zu%s\n", pair.description, p, f,
               r.extra, r.ratio, r.least, r.greatest, reporter.contextInits(plugin),
               std::min(reporter.rounds(plugin), reporter.rounds(floor)),
               r.ratio > 1.5 ? "  above 1.5" : "");
    }

    printf("\nSteam readers beside the least reader under the plugin's rules (ns per call)\n");
    printf("%-37s %9s %9s %9s %11s %12s\n", "path", "floor", "least", "plugin", "least/floor",
           "plugin/least");
    // Only rows with a least reader belong here, so the others are skipped silently rather than
    // shown as "not run".
    for (const Pair& pair : kPairs) {
        if (pair.least == nullptr)
            continue;
        const std::string plugin = std::string(pair.name) + "/plugin";
        const std::string floor = std::string(pair.name) + "/floor";
        const std::string least = std::string(pair.name) + "/least";
        double p = 0, f = 0, l = 0;
        // paired divides its first name by its second: overFloor is least / floor, what the
        // plugin's rules cost at the least, and overLeast is plugin / least, what the plugin adds
        // beyond that.
        PairReporter::Paired overFloor = {}, overLeast = {};
        // All three sides must have run. A pair whose least run is missing can still have a full
        // row in the first table.
        if (!reporter.median(plugin, p) || !reporter.median(floor, f) ||
            !reporter.median(least, l) || !reporter.paired(least, floor, overFloor) ||
            !reporter.paired(plugin, least, overLeast)) {
            printf("%-37s %9s\n", pair.description, "not run");
            continue;
        }
        // The columns run floor, least, plugin, from the cheapest expected to the dearest, so the
        // arguments are f, l, p and not the plugin-first order of the first table.
        printf("%-37s %9.2f %9.2f %9.2f %11.3f %12.3f\n", pair.description, f, l, p,
               overFloor.ratio, overLeast.ratio);
    }

    // Shared by both lines below. That is sound because each prints only when its own median call
    // succeeded and so has just overwritten it.
    double reference = 0;
    if (reporter.median(kReferenceName, reference))
        printf("reference: one SteamInternal_ContextInit, block current: %.2f ns\n", reference);
    // Neither reference is a row of kPairs; each is found by its constant name, and its line is
    // left out when no run was kept under that name.
    if (reporter.median(kValveReferenceName, reference))
        printf(
            "reference: the same in Valve's library (--valve-steam-api), never started: %.2f ns\n",
            reference);
    // Printed whatever ran. It describes in words how paired and medianOf arrive at the figures,
    // so a change to either has to be carried over here.
    printf(
        "plugin, floor: median time per call. ratio: median of the rounds' plugin / floor, each\n"
        "round's two runs made one after the other; ratio range: the least and greatest of them.\n"
        "extra: median of the rounds' plugin - floor, the plugin's own cost per call. ctx: the\n"
        "plugin's SteamInternal_ContextInit calls per call, which its floor does not make.\n"
        "n: rounds. Steam paths: floor = the same Steam calls made directly. Readers: floor = an\n"
        "empty function of the same signature called across the same kind of boundary.\n"
        "least: a reader across the same boundary that takes the record's text, fetches the\n"
        "context afresh, makes its floor's Steam calls and converts the result, and no more.\n");
}

} // namespace plugin_bench
