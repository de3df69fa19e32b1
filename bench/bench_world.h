// The world every benchmark of tavrix-bench runs in: the plugin's exports as the host resolves
// them, the host string records a script hands over, the stand-in's interfaces the floors call
// directly, the floors' own stats callbacks and leaderboard call results, and the checks each
// benchmark makes that the work it timed really happened.
//
// Everything here is shared by the floors (floor_paths.cpp) and the plugin paths
// (plugin_paths.cpp), so both sides of a pair ask the stand-in about the same board, the same
// achievement, the same users and the same number of entries.
#pragma once

#include <benchmark/benchmark.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "rehearsal/standin/steamsim.h"
#include "tavrix/engine/engine_number.h"
#include "tavrix/engine/engine_string.h"
#include "tavrix/exports/export_list.h"
#include "tavrix/steam/steam_callback.h"

namespace plugin_bench {

namespace Signature = script_export::Signature;
typedef std::chrono::steady_clock Clock;

const char* const kBoard = "Weekly";
const char* const kAchievement = "ACH_WIN_ONE_GAME";
const char* const kAchievementName = "Winner"; // its display name
const float kAchievementPercent = 12.5f;
const char* const kIntStat = "races";
const int32_t kIntStatValue = 41;
const char* const kFloatStat = "distance";
const float kFloatStatValue = 1234.5f;
const uint64_t kUserBase = 76561198000000100ull;
const int kUsers = 12;
const int kEntries = 10;
// Every entry carries kDetails details: entry i's detail d is i * 100 + d.
const int kDetails = 3;
const int kMaxDetails = 64;
// Below every entry on the board, so the ten entries every download reads never change.
const int32_t kUploadScore = 10;

// ---- the plugin, as the host sees it ----

// Every export, of its row's type.
struct PluginExports {
#define BENCH_EXPORT_POINTER(name, ...) Signature::name* volatile name;
    TAVRIX_SCRIPT_EXPORTS(BENCH_EXPORT_POINTER)
#undef BENCH_EXPORT_POINTER
};
extern PluginExports g_plugin;
// True once startPlugin has run initSteam: the plugin's services exist from then on.
extern bool g_pluginStarted;

// The empty functions of the floor library, of the types of the exports they stand beside.
extern ScriptFunction<>* volatile g_floorRead0;
extern ScriptFunction<NumberIn>* volatile g_floorRead1;
extern ScriptFunction<NumberIn, NumberIn>* volatile g_floorRead2;
extern ScriptFunction<TextOut>* volatile g_floorWriteKept; // writes "Weekly", the board's name

// The least readers: what a reader that reaches Steam cannot avoid under the plugin's rules.
// Each has the type of the export it stands beside.
struct LeastReaders {
    Signature::getLeaderboardItem_Name* volatile itemName; // the floor's user, whatever the slot
    Signature::getLeaderboardTotalEntries* volatile totalEntries;
    Signature::getStatInt* volatile statInt;
    Signature::getStatFloat* volatile statFloat;
    Signature::getAchievement* volatile achievement;
    Signature::getAchievementDisplayName* volatile displayName;
    Signature::getAchievementPercent* volatile percent;
    Signature::isSubscribed* volatile subscribed;
    Signature::isDlcInstalled* volatile dlcInstalled;
    Signature::getDLCCount* volatile dlcCount;
    Signature::getCurrentGameLanguage* volatile gameLanguage;
    Signature::isCloudEnabledForApp* volatile cloudEnabled;
    Signature::getFileCount* volatile fileCount;
    Signature::fileExists* volatile fileExists;
    Signature::getFileSize* volatile fileSize;
    Signature::isCloudEnabledForAccount* volatile accountEnabled;
    Signature::filePersisted* volatile filePersisted;
    Signature::getFileTimestamp* volatile fileTime;
    Signature::getFileName* volatile fileName;
    Signature::getCloudQuota* volatile quota;
    Signature::getFriendCount* volatile friendCount;
    Signature::getIPCountry* volatile country;
    Signature::getCurrentBatteryPower* volatile battery;
    Signature::isSteamRunningOnSteamDeck* volatile steamDeck;
    Signature::isSubscribedApp* volatile subscribedApp;
    Signature::getAppOwner* volatile appOwner;
    Signature::getEarliestPurchaseUnixTime* volatile purchaseTime;
    Signature::getAppInstallDir* volatile installDir;
    Signature::getLaunchQueryParam* volatile launchParam;
    Signature::getDLCData* volatile dlcData;
    Signature::getSteamUILanguage* volatile uiLanguage;
    Signature::getAppID* volatile appId;
    Signature::isVACBanned* volatile vacBanned;
    Signature::getAppBuildId* volatile buildId;
    Signature::getCurrentBetaName* volatile betaName;
    Signature::getAvailableGameLanguages* volatile languages;
    Signature::isOverlayEnabled* volatile overlayEnabled;
    Signature::getFriendPersonaName* volatile friendName;
    Signature::getServerRealTime* volatile serverTime;
    Signature::getSecondsSinceAppActive* volatile uptime;
    Signature::isSteamRunningInVR* volatile vr;
    Signature::isSteamInBigPictureMode* volatile bigPicture;
    Signature::getFriendSteamID* volatile friendId;
};
extern LeastReaders g_least;

// Host string records, as a script hands them over: the board's name, the achievement's name,
// and the 64-byte record getLeaderboardItem_Name writes into (its text in g_nameText).
extern char g_nameText[64];
extern EngineString g_boardRecord;
extern EngineString g_achievementRecord;
extern EngineString g_nameRecord;
// The stats' names, and the 64-byte record getAchievementDisplayName writes into.
extern EngineString g_intStatRecord;
extern EngineString g_floatStatRecord;
extern char g_displayText[64];
extern EngineString g_displayRecord;
// The DLC's app ID as a script hands it over, and the 64-byte record getCurrentGameLanguage
// writes into.
const uint32_t kDlc = 1234560;
const int kDlcCount = 3;
const char* const kGameLanguage = "german";
extern EngineString g_dlcRecord;
extern char g_languageText[64];
extern EngineString g_languageRecord;
// The cloud's files: the one the readers name, as a script hands its name over, and the 64-byte
// record getFileSize writes into.
const int kCloudFiles = 3;
const char* const kCloudFile = "save.txt";
const char* const kCloudFileSize = "4200000";   // past the number's range: only text holds it
const int64_t kCloudFileTimeValue = 4102444800; // past 32 bits
const char* const kCloudFileTime = "4102444800";
const uint64_t kCloudQuotaValue = 5000000000; // past 32 bits: the 64-bit quota of 014
const char* const kCloudQuota = "5000000000";
extern EngineString g_cloudFileRecord;
// The 64-byte record the cloud's text readers write into, and a second one for the quota.
extern char g_fileSizeText[64];
extern EngineString g_fileSizeRecord;
extern EngineString g_quotaRecord;
// The player's friends (users of their own, on no board), the country and the 64-byte record
// getIPCountry writes into, the battery charge; Steam runs on a Steam Deck.
const int kFriends = 3;
const uint64_t kFriendBase = 76561198000000200ull;
const char* const kCountry = "SE";
const int kBattery = 64;
extern char g_countryText[64];
extern EngineString g_countryRecord;
// The launch parameter's key as a script hands it over, and two 128-byte records the app's
// other readers write into.
const uint32_t kDlcPurchaseTime = 1600000100u;
const char* const kLaunchKey = "track";
const char* const kLaunchValue = "canyon";
const char* const kInstallDir = "C:\\Games\\Tavrix Racer";
const char* const kDlcName = "Night Tracks";
const int32_t kBuildId = 4711;
const char* const kBetaName = "preview";
const char* const kLanguages = "english,german";
extern EngineString g_launchKeyRecord;
extern char g_outText[128];
extern EngineString g_outRecord;
extern char g_secondText[128];
extern EngineString g_secondRecord;
// An empty function of takeInstalledDLC's type, in the floor library.
extern ScriptFunction<TextOut>* volatile g_floorReadText;
// Friend 0's name and the 64-byte record getFriendPersonaName writes into; the server time and
// the 64-byte record getServerRealTime writes its decimal text into.
const char* const kFriendName = "Friend 0";
const uint32_t kServerTime = 4000000000u; // past the number's range: only text holds it
const char* const kServerTimeText = "4000000000";
const uint32_t kUptime = 95;
const char* const kFriendIdText = "76561198000000200"; // kFriendBase
extern char g_friendText[64];
extern EngineString g_friendRecord;
extern char g_timeText[64];
extern EngineString g_timeRecord;

// ---- Steam called directly ----

struct SteamDirect {
    ISteamUserStats* stats;
    ISteamFriends* friends;
    ISteamApps* apps;
    ISteamRemoteStorage* remoteStorage;
    ISteamUtils* utils;
    ISteamUtils010* utils010;
    uint64_t board;
    uint32_t appId;
    // False when StoreStats after SetAchievement queues no UserAchievementStored_t in this
    // stand-in: the armed frames then queue one themselves, on both sides alike, untimed.
    bool storeAnswersAchievement;
};
extern SteamDirect g_steam;

// The three stats callbacks, registered while the object lives.
class FloorStats {
  public:
    FloorStats()
        : received(this, &FloorStats::onReceived), stored(this, &FloorStats::onStored),
          achievementStored(this, &FloorStats::onAchievementStored) {}

    void onReceived(UserStatsReceived_t* payload) {
        ++receivedCount;
        ready = payload->gameID == g_steam.appId && payload->result == k_EResultOK;
    }
    void onStored(UserStatsStored_t*) { ++storedCount; }
    void onAchievementStored(UserAchievementStored_t*) { ++achievementCount; }

    int64_t receivedCount = 0;
    int64_t storedCount = 0;
    int64_t achievementCount = 0;
    bool ready = false;

  private:
    CCallback<FloorStats, UserStatsReceived_t> received;
    CCallback<FloorStats, UserStatsStored_t> stored;
    CCallback<FloorStats, UserAchievementStored_t> achievementStored;
};

// The three leaderboard call results. The download handler makes the Steam calls the plugin's
// makes: it reads the entries, then asks Steam for the name of each user it read.
class FloorCalls {
  public:
    void find() {
        findResult.Set(g_steam.stats->FindLeaderboard(kBoard), this, &FloorCalls::onFind);
    }
    void download() {
        downloadResult.Set(g_steam.stats->DownloadLeaderboardEntries(
                               g_steam.board, k_ELeaderboardDataRequestGlobal, 1, kEntries),
                           this, &FloorCalls::onDownload);
    }
    void upload() {
        uploadResult.Set(
            g_steam.stats->UploadLeaderboardScore(
                g_steam.board, k_ELeaderboardUploadScoreMethodKeepBest, kUploadScore, nullptr, 0),
            this, &FloorCalls::onUpload);
    }

    // Like the plugin's, the find handler asks the found board's name.
    void onFind(LeaderboardFindResult_t* payload, bool ioFailure) {
        ++findCount;
        if (!ioFailure && payload->leaderboardFound != 0) {
            handle = payload->leaderboard;
            const char* text = g_steam.stats->GetLeaderboardName(handle);
            const size_t n = text != nullptr ? strnlen(text, sizeof(name) - 1) : 0;
            memcpy(name, text, n);
            name[n] = '\0';
        }
    }
    void onDownload(LeaderboardScoresDownloaded_t* payload, bool ioFailure) {
        ++downloadCount;
        if (ioFailure)
            return;
        const int n = std::min(payload->entryCount, static_cast<int32_t>(kEntries));
        for (int i = 0; i < n; ++i)
            g_steam.stats->GetDownloadedLeaderboardEntry(payload->entries, i, &table[i], details[i],
                                                         kMaxDetails);
        for (int i = 0; i < n; ++i)
            if (table[i].steamIDUser != 0)
                g_steam.friends->RequestUserInformation(table[i].steamIDUser, true);
        entryCount = n;
    }
    void onUpload(LeaderboardScoreUploaded_t*, bool) { ++uploadCount; }

    int64_t findCount = 0;
    int64_t downloadCount = 0;
    int64_t uploadCount = 0;
    uint64_t handle = 0;
    char name[128] = {};
    int entryCount = 0;
    LeaderboardEntry_t table[kEntries] = {};
    int32_t details[kEntries][kMaxDetails] = {};

  private:
    CCallResult<FloorCalls, LeaderboardFindResult_t> findResult;
    CCallResult<FloorCalls, LeaderboardScoresDownloaded_t> downloadResult;
    CCallResult<FloorCalls, LeaderboardScoreUploaded_t> uploadResult;
};

// The untimed part of an armed frame that the stand-in may not do itself.
void queueAchievementAnswerIfNeeded();

inline double secondsBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

inline int64_t callCount(const char* function) {
    return steamsim_call_count(function);
}

// False, with the benchmark failed, when the stand-in had answers pending before it began.
bool nothingPending(benchmark::State& state);

// Fails the benchmark with what when ok is false; returns ok.
bool check(benchmark::State& state, bool ok, const char* what);

// The plugin's services are created by the first plugin benchmark: from then on the plugin's
// three stats callbacks receive every stats answer in the process.
bool startPlugin(benchmark::State& state);

// How many SteamInternal_ContextInit calls were made per timed call, kept as the counter "ctx"
// on every run: the one Steam call the plugin makes that its floor does not (the floor fetched
// its interfaces once; the plugin asks for its context at each use, so a pointer is never older
// than the Steam session).
class ContextInitTally {
  public:
    explicit ContextInitTally(benchmark::State& state)
        : state_(state), before_(callCount("SteamInternal_ContextInit")) {}
    ~ContextInitTally() {
        const int64_t n = state_.iterations();
        state_.counters["ctx"] = n > 0 ? static_cast<double>(calls()) / static_cast<double>(n) : 0;
    }
    // The calls counted so far.
    // The stand-in's count wraps at 2^32, which a whole run's context fetches pass: the
    // difference is taken modulo 2^32, far above what one benchmark makes.
    int64_t calls() const {
        const uint32_t since =
            static_cast<uint32_t>(callCount("SteamInternal_ContextInit") - before_);
        return static_cast<int64_t>(since) - untimed_;
    }
    // Calls made by untimed work inside the loop, left out of the count.
    void untimed(int64_t calls) { untimed_ += calls; }

  private:
    benchmark::State& state_;
    int64_t before_;
    int64_t untimed_ = 0;
};

// Times read(), then checks that every call fetched the context once (the first may also have
// filled it) and that ok(the last result) holds.
template <typename Read, typename Ok>
void timeLeast(benchmark::State& state, Read read, Ok ok, const char* wrong) {
    ContextInitTally tally(state);
    EngineNumber result = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(result = read());
        benchmark::ClobberMemory(); // the text readers' records are read after the loop
    }
    const int64_t fetches = tally.calls();
    const int64_t n = static_cast<int64_t>(state.iterations());
    if (check(state, fetches >= n && fetches <= n + 1,
              "the least reader did not fetch its context"))
        check(state, ok(result), wrong);
}

// The world the benchmarks play in, Steam started, the plugin and the floor library loaded.
bool prepare(std::string& error);

// The floors, defined in floor_paths.cpp.
void contextInitReference(benchmark::State& state);
// The same reference in a Steam library of Valve's, loaded by path and never started.
bool openValveReference(const std::string& path, std::string& error);
void valveContextInitReference(benchmark::State& state);
void idleFloor(benchmark::State& state);
void armedFloor(benchmark::State& state);
void findFloor(benchmark::State& state);
void downloadFloor(benchmark::State& state);
void nameFloor(benchmark::State& state);
void emptyFloor0(benchmark::State& state);
void statIntFloor(benchmark::State& state);
void statFloatFloor(benchmark::State& state);
void achievementFloor(benchmark::State& state);
void displayNameFloor(benchmark::State& state);
void percentFloor(benchmark::State& state);
void emptyFloor1(benchmark::State& state);
void emptyFloor2(benchmark::State& state);
void totalEntriesFloor(benchmark::State& state);
void boardNameFloor(benchmark::State& state);

// The app's readers, each side, defined in apps_paths.cpp.
void subscribedFloor(benchmark::State& state);
void subscribedPlugin(benchmark::State& state);
void subscribedLeast(benchmark::State& state);
void dlcInstalledFloor(benchmark::State& state);
void dlcInstalledPlugin(benchmark::State& state);
void dlcInstalledLeast(benchmark::State& state);
void dlcCountFloor(benchmark::State& state);
void dlcCountPlugin(benchmark::State& state);
void dlcCountLeast(benchmark::State& state);
void gameLanguageFloor(benchmark::State& state);
void gameLanguagePlugin(benchmark::State& state);
void gameLanguageLeast(benchmark::State& state);
void subscribedAppFloor(benchmark::State& state);
void subscribedAppPlugin(benchmark::State& state);
void subscribedAppLeast(benchmark::State& state);
void appOwnerFloor(benchmark::State& state);
void appOwnerPlugin(benchmark::State& state);
void appOwnerLeast(benchmark::State& state);
void purchaseTimeFloor(benchmark::State& state);
void purchaseTimePlugin(benchmark::State& state);
void purchaseTimeLeast(benchmark::State& state);
void installDirFloor(benchmark::State& state);
void installDirPlugin(benchmark::State& state);
void installDirLeast(benchmark::State& state);
void launchParamFloor(benchmark::State& state);
void launchParamPlugin(benchmark::State& state);
void launchParamLeast(benchmark::State& state);
void dlcDataFloor(benchmark::State& state);
void dlcDataPlugin(benchmark::State& state);
void dlcDataLeast(benchmark::State& state);
void uiLanguageFloor(benchmark::State& state);
void uiLanguagePlugin(benchmark::State& state);
void uiLanguageLeast(benchmark::State& state);
void appIdFloor(benchmark::State& state);
void appIdPlugin(benchmark::State& state);
void appIdLeast(benchmark::State& state);
void vacBannedFloor(benchmark::State& state);
void vacBannedPlugin(benchmark::State& state);
void vacBannedLeast(benchmark::State& state);
void buildIdFloor(benchmark::State& state);
void buildIdPlugin(benchmark::State& state);
void buildIdLeast(benchmark::State& state);
void betaNameFloor(benchmark::State& state);
void betaNamePlugin(benchmark::State& state);
void betaNameLeast(benchmark::State& state);
void languagesFloor(benchmark::State& state);
void languagesPlugin(benchmark::State& state);
void languagesLeast(benchmark::State& state);
void takeInstalledFloor(benchmark::State& state);
void takeInstalledPlugin(benchmark::State& state);

// The cloud's readers, each side, defined in cloud_paths.cpp.
void cloudEnabledFloor(benchmark::State& state);
void cloudEnabledPlugin(benchmark::State& state);
void cloudEnabledLeast(benchmark::State& state);
void fileCountFloor(benchmark::State& state);
void fileCountPlugin(benchmark::State& state);
void fileCountLeast(benchmark::State& state);
void fileExistsFloor(benchmark::State& state);
void fileExistsPlugin(benchmark::State& state);
void fileExistsLeast(benchmark::State& state);
void fileSizeFloor(benchmark::State& state);
void fileSizePlugin(benchmark::State& state);
void fileSizeLeast(benchmark::State& state);
void readStatusPlugin(benchmark::State& state);
void accountEnabledFloor(benchmark::State& state);
void accountEnabledPlugin(benchmark::State& state);
void accountEnabledLeast(benchmark::State& state);
void filePersistedFloor(benchmark::State& state);
void filePersistedPlugin(benchmark::State& state);
void filePersistedLeast(benchmark::State& state);
void fileTimeFloor(benchmark::State& state);
void fileTimePlugin(benchmark::State& state);
void fileTimeLeast(benchmark::State& state);
void fileNameFloor(benchmark::State& state);
void fileNamePlugin(benchmark::State& state);
void fileNameLeast(benchmark::State& state);
void quotaFloor(benchmark::State& state);
void quotaPlugin(benchmark::State& state);
void quotaLeast(benchmark::State& state);
void writeStatusPlugin(benchmark::State& state);
// The overlay's, the friends' and the machine's readers, defined in overlay_paths.cpp.
void overlayActivePlugin(benchmark::State& state);
void friendCountFloor(benchmark::State& state);
void friendCountPlugin(benchmark::State& state);
void friendCountLeast(benchmark::State& state);
void countryFloor(benchmark::State& state);
void countryPlugin(benchmark::State& state);
void countryLeast(benchmark::State& state);
void batteryFloor(benchmark::State& state);
void batteryPlugin(benchmark::State& state);
void batteryLeast(benchmark::State& state);
void steamDeckFloor(benchmark::State& state);
void steamDeckPlugin(benchmark::State& state);
void steamDeckLeast(benchmark::State& state);
void overlayEnabledFloor(benchmark::State& state);
void overlayEnabledPlugin(benchmark::State& state);
void overlayEnabledLeast(benchmark::State& state);
void friendNameFloor(benchmark::State& state);
void friendNamePlugin(benchmark::State& state);
void friendNameLeast(benchmark::State& state);
void serverTimeFloor(benchmark::State& state);
void serverTimePlugin(benchmark::State& state);
void serverTimeLeast(benchmark::State& state);
void uptimeFloor(benchmark::State& state);
void uptimePlugin(benchmark::State& state);
void uptimeLeast(benchmark::State& state);
void vrFloor(benchmark::State& state);
void vrPlugin(benchmark::State& state);
void vrLeast(benchmark::State& state);
void bigPictureFloor(benchmark::State& state);
void bigPicturePlugin(benchmark::State& state);
void bigPictureLeast(benchmark::State& state);
void friendIdFloor(benchmark::State& state);
void friendIdPlugin(benchmark::State& state);
void friendIdLeast(benchmark::State& state);

// The least readers' paths, defined in least_paths.cpp.
void itemNameLeast(benchmark::State& state);
void totalEntriesLeast(benchmark::State& state);
void statIntLeast(benchmark::State& state);
void statFloatLeast(benchmark::State& state);
void achievementLeast(benchmark::State& state);
void displayNameLeast(benchmark::State& state);
void percentLeast(benchmark::State& state);

// The plugin paths, defined in plugin_paths.cpp.
void idlePlugin(benchmark::State& state);
void armedPlugin(benchmark::State& state);
void findPlugin(benchmark::State& state);
void downloadPlugin(benchmark::State& state);
void namePlugin(benchmark::State& state);
void scoresReadyPlugin(benchmark::State& state);
void statsReceivedPlugin(benchmark::State& state);
void scorePlugin(benchmark::State& state);
void detailCountPlugin(benchmark::State& state);
void detailPlugin(benchmark::State& state);
void totalEntriesPlugin(benchmark::State& state);
void boardNamePlugin(benchmark::State& state);
void statIntPlugin(benchmark::State& state);
void statFloatPlugin(benchmark::State& state);
void achievementPlugin(benchmark::State& state);
void displayNamePlugin(benchmark::State& state);
void percentPlugin(benchmark::State& state);
void storeStatusPlugin(benchmark::State& state);
void playersPlugin(benchmark::State& state);

} // namespace plugin_bench
