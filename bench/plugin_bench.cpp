// tavrix-bench: what each of the plugin's hot paths costs a game, each beside a floor measured
// in the same run.
//
// The built plugin is loaded at run time by path and bound through A6_DLLAPI, and every export
// is called through the pointer its name resolves to, as the host calls it. Each path has a
// floor:
// - a path that reaches Steam, beside the same Steam work done by calling the stand-in directly:
//   the interfaces fetched once from the client the plugin's context is filled from, the
//   SteamAPI_* functions, and binding objects of the same layout registered by this program,
//   whose handlers make the same Steam calls the plugin's handlers make;
// - a path that only reads plugin state, beside a call through a resolved pointer to an empty
//   function of the same signature in a library loaded the same way: the cost of crossing the
//   boundary at all.
// Every pointer is read through a volatile and every result goes through DoNotOptimize, so
// neither side can be folded away. Floor and plugin runs alternate round by round, so drift on a
// noisy machine reaches both sides alike; the summary gives each side's median time per call
// over the rounds and the median of the rounds' ratios and differences, each taken from a floor
// run and a plugin run made one after the other. Each benchmark checks that the work it timed
// really happened (answers delivered, handlers run) and fails rather than report a figure for work
// not done.
//
// Options: --rounds=N (default 9), then any Google Benchmark option; each run lasts at least
// 0.1 s unless --benchmark_min_time says otherwise.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "loader/dynamic_library.h"
#include "loader/plugin_host.h"
#include "steam/steam_callback.h"
#include "steam/steam_context.h"
#include "steamsim/steamsim.h"

namespace {

typedef EngineNumber (*Fn0)();
typedef EngineNumber (*FnN)(EngineNumber);
typedef EngineNumber (*FnNN)(EngineNumber, EngineNumber);
typedef EngineNumber (*FnS)(EngineString*);
typedef EngineNumber (*FnNS)(EngineNumber, EngineString*);
typedef std::chrono::steady_clock Clock;

const char* const kBoard = "Weekly";
const char* const kAchievement = "ACH_WIN_ONE_GAME";
const uint64_t kUserBase = 76561198000000100ull;
const int kUsers = 12;
const int kEntries = 10;
// Below every entry on the board, so the ten entries every download reads never change.
const int32_t kUploadScore = 10;

// ---- the plugin, as the host sees it ----

struct PluginExports {
    Fn0 volatile initSteam;
    Fn0 volatile runSteamCallbacks;
    Fn0 volatile requestStats;
    Fn0 volatile statsReceived;
    FnS volatile unlockAchievement;
    FnS volatile findLeaderboard;
    FnN volatile uploadScore;
    FnNN volatile downloadScoresGlobal;
    FnN volatile getLeaderboardItem_Score;
    FnNS volatile getLeaderboardItem_Name;
    Fn0 volatile isLeaderboardReady;
    Fn0 volatile isScoresReady;
};
PluginExports g_plugin;
bool g_pluginStarted = false;

// The empty functions of the floor library.
Fn0 volatile g_floorRead0;
FnN volatile g_floorRead1;

// Host string records, as a script hands them over.
char g_boardText[64] = "Weekly";
char g_achievementText[64] = "ACH_WIN_ONE_GAME";
char g_nameText[64];
EngineString g_boardRecord = {{0, 0, 0}, g_boardText, sizeof(g_boardText)};
EngineString g_achievementRecord = {{0, 0, 0}, g_achievementText, sizeof(g_achievementText)};
EngineString g_nameRecord = {{0, 0, 0}, g_nameText, sizeof(g_nameText)};

// ---- Steam called directly ----

struct SteamDirect {
    ISteamUserStats* stats;
    ISteamFriends* friends;
    uint64_t board;
    uint32_t appId;
    // False when StoreStats after SetAchievement queues no UserAchievementStored_t in this
    // stand-in: the armed frames then queue one themselves, on both sides alike, untimed.
    bool storeAnswersAchievement;
};
SteamDirect g_steam;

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

    void onFind(LeaderboardFindResult_t* payload, bool ioFailure) {
        ++findCount;
        if (!ioFailure && payload->leaderboardFound != 0)
            handle = payload->leaderboard;
    }
    void onDownload(LeaderboardScoresDownloaded_t* payload, bool ioFailure) {
        ++downloadCount;
        if (ioFailure)
            return;
        const int n = std::min(payload->entryCount, static_cast<int32_t>(kEntries));
        for (int i = 0; i < n; ++i)
            g_steam.stats->GetDownloadedLeaderboardEntry(payload->entries, i, &table[i], nullptr,
                                                         0);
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
    int entryCount = 0;
    LeaderboardEntry_t table[kEntries] = {};

  private:
    CCallResult<FloorCalls, LeaderboardFindResult_t> findResult;
    CCallResult<FloorCalls, LeaderboardScoresDownloaded_t> downloadResult;
    CCallResult<FloorCalls, LeaderboardScoreUploaded_t> uploadResult;
};

// The untimed part of an armed frame that the stand-in may not do itself.
void queueAchievementAnswerIfNeeded() {
    if (g_steam.storeAnswersAchievement)
        return;
    UserAchievementStored_t payload = {};
    payload.gameID = g_steam.appId;
    memcpy(payload.achievementName, kAchievement, strlen(kAchievement) + 1);
    steamsim_queue_callback(UserAchievementStored_t::k_iCallback, &payload, sizeof(payload));
}

double secondsBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

int64_t callCount(const char* function) {
    return steamsim_call_count(function);
}

bool nothingPending(benchmark::State& state) {
    if (steamsim_pending_answers() == 0)
        return true;
    state.SkipWithError("answers were pending before the benchmark began");
    return false;
}

bool check(benchmark::State& state, bool ok, const char* what) {
    if (!ok)
        state.SkipWithError(what);
    return ok;
}

// The plugin's services are created by the first plugin benchmark: from then on the plugin's
// three stats callbacks receive every stats answer in the process.
bool startPlugin(benchmark::State& state) {
    if (g_pluginStarted)
        return true;
    if (!check(state, g_plugin.initSteam() == kEngineTrue, "initSteam failed"))
        return false;
    g_pluginStarted = true;
    g_plugin.runSteamCallbacks();
    if (!check(state, g_plugin.statsReceived() == kEngineTrue, "stats never arrived"))
        return false;
    g_plugin.findLeaderboard(&g_boardRecord);
    g_plugin.runSteamCallbacks();
    if (!check(state, g_plugin.isLeaderboardReady() == kEngineTrue, "board not found"))
        return false;
    g_plugin.downloadScoresGlobal(engineFromInt(1), engineFromInt(kEntries));
    g_plugin.runSteamCallbacks();
    return check(state, g_plugin.isScoresReady() == kEngineTrue, "no scores arrived");
}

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
        const int64_t calls = callCount("SteamInternal_ContextInit") - before_ - untimed_;
        state_.counters["ctx"] = n > 0 ? static_cast<double>(calls) / static_cast<double>(n) : 0;
    }
    // Calls made by untimed work inside the loop, left out of the count.
    void untimed(int64_t calls) { untimed_ += calls; }

  private:
    benchmark::State& state_;
    int64_t before_;
    int64_t untimed_ = 0;
};

// A context block of this program's own, for the reference: one SteamInternal_ContextInit call
// with the block current, as the plugin makes it at every use of a Steam interface.
void STEAM_CALL fillNothing(void* context) {
    memset(context, 0, sizeof(SteamContext));
}
SteamContextInitData g_referenceBlock = {&fillNothing, 0, {}};

void contextInitReference(benchmark::State& state) {
    ContextInitTally tally(state);
    SteamInternal_ContextInit(&g_referenceBlock); // fills once; current from then on
    for (auto _ : state)
        benchmark::DoNotOptimize(SteamInternal_ContextInit(&g_referenceBlock));
}

// ---- runSteamCallbacks with nothing due ----

void idleFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    if (!nothingPending(state))
        return;
    for (auto _ : state)
        SteamAPI_RunCallbacks();
}

void idlePlugin(benchmark::State& state) {
    if (!startPlugin(state) || !nothingPending(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.runSteamCallbacks());
}

// ---- runSteamCallbacks delivering all six answers ----
// Only the runSteamCallbacks call is timed (manual time, the same clock on both sides); the
// requests that arm the six bindings are made before it, untimed.

void armedFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    void* objects[4];
    if (!check(state,
               !g_pluginStarted &&
                   steamsim_callback_objects(UserStatsReceived_t::k_iCallback, objects, 4) == 0,
               "the floor of the armed frame must run before the plugin starts"))
        return;
    if (!nothingPending(state))
        return;
    FloorStats stats;
    FloorCalls calls;
    g_steam.stats->RequestCurrentStats();
    SteamAPI_RunCallbacks();
    if (!check(state, stats.ready, "stats never arrived"))
        return;
    const int64_t entriesBefore = callCount("GetDownloadedLeaderboardEntry");
    const int64_t receivedBefore = stats.receivedCount;
    const int64_t storedBefore = stats.storedCount;
    const int64_t achievementsBefore = stats.achievementCount;
    for (auto _ : state) {
        g_steam.stats->SetAchievement(kAchievement);
        g_steam.stats->StoreStats();
        g_steam.stats->RequestCurrentStats();
        queueAchievementAnswerIfNeeded();
        calls.download();
        calls.upload();
        calls.find();
        const Clock::time_point begin = Clock::now();
        SteamAPI_RunCallbacks();
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(secondsBetween(begin, end));
    }
    const int64_t n = state.iterations();
    check(state,
          stats.receivedCount - receivedBefore == n && stats.storedCount - storedBefore == n &&
              stats.achievementCount - achievementsBefore == n && calls.findCount == n &&
              calls.downloadCount == n && calls.uploadCount == n &&
              callCount("GetDownloadedLeaderboardEntry") - entriesBefore == kEntries * n &&
              steamsim_pending_answers() == 0,
          "not every frame delivered all six answers");
}

void armedPlugin(benchmark::State& state) {
    if (!startPlugin(state) || !nothingPending(state))
        return;
    ContextInitTally tally(state);
    const int64_t entriesBefore = callCount("GetDownloadedLeaderboardEntry");
    const int64_t storesBefore = callCount("StoreStats");
    const int64_t uploadsBefore = callCount("UploadLeaderboardScore");
    const int64_t findsBefore = callCount("FindLeaderboard");
    for (auto _ : state) {
        // In this order every request is made: the unlock needs the stats of the last frame,
        // the download and the upload need the board handle the last frame's find delivered.
        const int64_t armingBegins = callCount("SteamInternal_ContextInit");
        g_plugin.unlockAchievement(&g_achievementRecord);
        g_plugin.requestStats();
        g_plugin.downloadScoresGlobal(engineFromInt(1), engineFromInt(kEntries));
        g_plugin.uploadScore(engineFromInt(kUploadScore));
        g_plugin.findLeaderboard(&g_boardRecord);
        queueAchievementAnswerIfNeeded();
        tally.untimed(callCount("SteamInternal_ContextInit") - armingBegins);
        const Clock::time_point begin = Clock::now();
        benchmark::DoNotOptimize(g_plugin.runSteamCallbacks());
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(secondsBetween(begin, end));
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

void findFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    if (!nothingPending(state))
        return;
    FloorCalls calls;
    for (auto _ : state) {
        calls.find();
        SteamAPI_RunCallbacks();
    }
    check(state, calls.findCount == state.iterations() && calls.handle == g_steam.board,
          "not every find was answered");
}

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

void downloadFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    if (!nothingPending(state))
        return;
    FloorCalls calls;
    const int64_t before = callCount("GetDownloadedLeaderboardEntry");
    for (auto _ : state) {
        calls.download();
        SteamAPI_RunCallbacks();
    }
    check(state,
          calls.downloadCount == state.iterations() && calls.entryCount == kEntries &&
              callCount("GetDownloadedLeaderboardEntry") - before == kEntries * state.iterations(),
          "not every download was answered with ten entries");
}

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
// The floor asks Steam for the same user's name the same way and copies it into a 64-byte
// buffer: the least any caller does to hand a script the name.

void nameFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    const CSteamID user = kUserBase; // slot 0: the best score on the board
    char buffer[64];
    for (auto _ : state) {
        ISteamFriends* friends = g_steam.friends;
        const char* text = friends->GetPlayerNickname(user);
        if (text == nullptr || text[0] == '\0')
            text = friends->GetFriendPersonaName(user);
        if (text == nullptr)
            text = "";
        const size_t n = std::min(strlen(text), sizeof(buffer) - 1);
        memcpy(buffer, text, n);
        buffer[n] = '\0';
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
    }
    check(state, strcmp(buffer, "Racer 0") == 0, "the floor read the wrong name");
}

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

// ---- readers of plugin state, beside an empty function ----

void emptyFloor0(benchmark::State& state) {
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_floorRead0());
}

void emptyFloor1(benchmark::State& state) {
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_floorRead1(engineFromInt(3)));
}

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

// ---- pairs and the summary ----

typedef void (*BenchFn)(benchmark::State&);

struct Pair {
    const char* name;        // benchmark names: <name>/plugin and <name>/floor
    const char* description; // for the summary
    BenchFn plugin;
    BenchFn floor;
    bool manualTime;
};

// The armed frame comes first: its floor registers its own stats callbacks, which must run
// before the plugin's exist (both would receive every stats answer).
const Pair kPairs[] = {
    {"callbacks_armed", "runSteamCallbacks, six answers due", armedPlugin, armedFloor, true},
    {"callbacks_idle", "runSteamCallbacks, nothing due", idlePlugin, idleFloor, false},
    {"find_answered", "findLeaderboard + its answer", findPlugin, findFloor, false},
    {"download_answered", "downloadScoresGlobal(1,10) + answer", downloadPlugin, downloadFloor,
     false},
    {"item_name", "getLeaderboardItem_Name, 64 bytes", namePlugin, nameFloor, false},
    {"is_scores_ready", "isScoresReady", scoresReadyPlugin, emptyFloor0, false},
    {"stats_received", "statsReceived", statsReceivedPlugin, emptyFloor0, false},
    {"item_score", "getLeaderboardItem_Score", scorePlugin, emptyFloor1, false},
};
const int kPairCount = sizeof(kPairs) / sizeof(kPairs[0]);

// Each run's minimum time unless --benchmark_min_time is given: short runs, many rounds, so
// floor and plugin alternate often.
double g_minTime = 0.1;

void registerRun(const Pair& pair, bool plugin) {
    const std::string name = std::string(pair.name) + (plugin ? "/plugin" : "/floor");
    benchmark::internal::Benchmark* b =
        benchmark::RegisterBenchmark(name.c_str(), plugin ? pair.plugin : pair.floor);
    b->Unit(benchmark::kNanosecond);
    if (g_minTime > 0)
        b->MinTime(g_minTime);
    if (pair.manualTime)
        b->UseManualTime();
}

bool medianOf(std::vector<double> v, double& out) {
    if (v.empty())
        return false;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    out = v.size() % 2 != 0 ? v[m] : (v[m - 1] + v[m]) / 2;
    return true;
}

// The console report, and each run's time per call kept by benchmark name, in run order.
class PairReporter : public benchmark::ConsoleReporter {
  public:
    PairReporter() : benchmark::ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            if (run.error_occurred)
                ++errors_;
            else
                times_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
            const auto ctx = run.counters.find("ctx");
            if (ctx != run.counters.end())
                contextInits_[run.run_name.function_name] = ctx->second.value;
        }
        benchmark::ConsoleReporter::ReportRuns(runs);
    }

    int errors() const { return errors_; }

    // The median time per call of the named runs; false when none ran.
    bool median(const std::string& name, double& out) const {
        const auto found = times_.find(name);
        return found != times_.end() && medianOf(found->second, out);
    }

    // Over the rounds, each round's plugin run taken with its floor run: the median, least and
    // greatest of plugin time / floor time, and the median of plugin time - floor time. Drift
    // between rounds cancels out of each round's figures.
    struct Paired {
        double ratio, least, greatest, extra;
    };
    bool paired(const std::string& plugin, const std::string& floor, Paired& out) const {
        const auto p = times_.find(plugin);
        const auto f = times_.find(floor);
        if (p == times_.end() || f == times_.end())
            return false;
        std::vector<double> ratios, extras;
        for (size_t r = 0; r < p->second.size() && r < f->second.size(); ++r) {
            if (f->second[r] <= 0)
                continue;
            ratios.push_back(p->second[r] / f->second[r]);
            extras.push_back(p->second[r] - f->second[r]);
        }
        if (!medianOf(ratios, out.ratio) || !medianOf(extras, out.extra))
            return false;
        out.least = *std::min_element(ratios.begin(), ratios.end());
        out.greatest = *std::max_element(ratios.begin(), ratios.end());
        return true;
    }

    size_t rounds(const std::string& name) const {
        const auto found = times_.find(name);
        return found == times_.end() ? 0 : found->second.size();
    }

    // The plugin's SteamInternal_ContextInit calls per timed call; -1 when not counted.
    double contextInits(const std::string& name) const {
        const auto found = contextInits_.find(name);
        return found == contextInits_.end() ? -1 : found->second;
    }

  private:
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> contextInits_;
    int errors_ = 0;
};

const char* const kReferenceName = "context_init/reference";

void printSummary(const PairReporter& reporter) {
    printf("\nPlugin path beside its floor, over the rounds (ns per call, real time)\n");
    printf("%-37s %9s %9s %8s %6s %13s %4s %3s\n", "path", "plugin", "floor", "extra", "ratio",
           "ratio range", "ctx", "n");
    for (const Pair& pair : kPairs) {
        const std::string plugin = std::string(pair.name) + "/plugin";
        const std::string floor = std::string(pair.name) + "/floor";
        double p = 0, f = 0;
        PairReporter::Paired r = {};
        if (!reporter.median(plugin, p) || !reporter.median(floor, f) ||
            !reporter.paired(plugin, floor, r)) {
            printf("%-37s %9s\n", pair.description, "not run");
            continue;
        }
        printf("%-37s %9.2f %9.2f %8.2f %6.3f %6.3f-%-6.3f %4.1f %3zu%s\n", pair.description, p, f,
               r.extra, r.ratio, r.least, r.greatest, reporter.contextInits(plugin),
               std::min(reporter.rounds(plugin), reporter.rounds(floor)),
               r.ratio > 1.5 ? "  above 1.5" : "");
    }
    double reference = 0;
    if (reporter.median(kReferenceName, reference))
        printf("reference: one SteamInternal_ContextInit, block current: %.2f ns\n", reference);
    printf(
        "plugin, floor: median time per call. ratio: median of the rounds' plugin / floor, each\n"
        "round's two runs made one after the other; ratio range: the least and greatest of them.\n"
        "extra: median of the rounds' plugin - floor, the plugin's own cost per call. ctx: the\n"
        "plugin's SteamInternal_ContextInit calls per call, which its floor does not make.\n"
        "n: rounds. Steam paths: floor = the same Steam calls made directly. Readers: floor = an\n"
        "empty function of the same signature called across the same kind of boundary.\n");
}

template <typename T> bool resolve(const PluginHost& host, const char* name, T volatile& out) {
    out = reinterpret_cast<T>(host.symbol(name));
    return out != nullptr;
}

// The world the benchmarks play in, Steam started, the plugin and the floor library loaded.
bool prepare(std::string& error) {
    steamsim_reset();
    steamsim_add_board(kBoard);
    for (int i = 0; i < kUsers; ++i) {
        const std::string name = "Racer " + std::to_string(i);
        steamsim_add_user(kUserBase + i, name.c_str(), nullptr, 0, 0);
        steamsim_add_entry(kBoard, kUserBase + i, 1000 - 10 * i);
    }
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
    g_steam.stats = client->GetISteamUserStats(user, pipe, "STEAMUSERSTATS_INTERFACE_VERSION011");
    g_steam.friends = client->GetISteamFriends(user, pipe, "SteamFriends015");
    ISteamUtils* utils = client->GetISteamUtils(pipe, "SteamUtils009");
    if (g_steam.stats == nullptr || g_steam.friends == nullptr || utils == nullptr) {
        error = "the Steam client withheld an interface";
        return false;
    }
    g_steam.appId = utils->GetAppID();
    g_steam.board = 0;
    {
        FloorCalls calls;
        calls.find();
        SteamAPI_RunCallbacks();
        g_steam.board = calls.handle;
    }
    if (g_steam.board == 0) {
        error = "the board was not found";
        return false;
    }
    {
        FloorStats stats;
        g_steam.stats->RequestCurrentStats();
        SteamAPI_RunCallbacks();
        g_steam.stats->SetAchievement(kAchievement);
        g_steam.stats->StoreStats();
        SteamAPI_RunCallbacks();
        g_steam.storeAnswersAchievement = stats.achievementCount > 0;
    }

    static PluginHost host;
    if (!host.load(PluginHost::defaultPluginPath(), error))
        return false;
    if (host.bind() != kEngineBindResult) {
        error = "A6_DLLAPI did not bind";
        return false;
    }
    const bool all = resolve(host, "initSteam", g_plugin.initSteam) &&
                     resolve(host, "runSteamCallbacks", g_plugin.runSteamCallbacks) &&
                     resolve(host, "requestStats", g_plugin.requestStats) &&
                     resolve(host, "statsReceived", g_plugin.statsReceived) &&
                     resolve(host, "unlockAchievement", g_plugin.unlockAchievement) &&
                     resolve(host, "findLeaderboard", g_plugin.findLeaderboard) &&
                     resolve(host, "uploadScore", g_plugin.uploadScore) &&
                     resolve(host, "downloadScoresGlobal", g_plugin.downloadScoresGlobal) &&
                     resolve(host, "getLeaderboardItem_Score", g_plugin.getLeaderboardItem_Score) &&
                     resolve(host, "getLeaderboardItem_Name", g_plugin.getLeaderboardItem_Name) &&
                     resolve(host, "isLeaderboardReady", g_plugin.isLeaderboardReady) &&
                     resolve(host, "isScoresReady", g_plugin.isScoresReady);
    if (!all) {
        error = "the plugin lacks an export";
        return false;
    }

    static DynamicLibrary floorLibrary;
    if (!floorLibrary.open(programDirectory() + "/libtavrix_bench_floor.so", error))
        return false;
    g_floorRead0 = reinterpret_cast<Fn0>(floorLibrary.symbol("tavrixFloorRead0"));
    g_floorRead1 = reinterpret_cast<FnN>(floorLibrary.symbol("tavrixFloorRead1"));
    if (g_floorRead0 == nullptr || g_floorRead1 == nullptr) {
        error = "the floor library lacks a function";
        return false;
    }
    return true;
}

// Takes --rounds=N out of the arguments.
int takeRounds(int& argc, char** argv) {
    int rounds = 9;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (strncmp(argv[i], "--rounds=", 9) == 0)
            rounds = std::max(1, atoi(argv[i] + 9));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return rounds;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = takeRounds(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (strncmp(argv[i], "--benchmark_min_time", 20) == 0)
            g_minTime = 0;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    std::string error;
    if (!prepare(error)) {
        fprintf(stderr, "tavrix-bench: %s\n", error.c_str());
        return 1;
    }

    // The armed pair side by side, before the plugin starts; then every other pair,
    // floor and plugin alternating, round after round.
    for (int r = 0; r < rounds; ++r)
        registerRun(kPairs[0], false);
    for (int r = 0; r < rounds; ++r)
        registerRun(kPairs[0], true);
    for (int r = 0; r < rounds; ++r) {
        for (int i = 1; i < kPairCount; ++i) {
            registerRun(kPairs[i], false);
            registerRun(kPairs[i], true);
        }
        benchmark::internal::Benchmark* b =
            benchmark::RegisterBenchmark(kReferenceName, contextInitReference);
        b->Unit(benchmark::kNanosecond);
        if (g_minTime > 0)
            b->MinTime(g_minTime);
    }

    PairReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter);
    benchmark::Shutdown();

    const int violations = steamsim_violations();
    if (violations != 0)
        fprintf(stderr, "tavrix-bench: the stand-in counted %d contract violations: %s\n",
                violations, steamsim_last_violation());
    if (reporter.errors() != 0)
        fprintf(stderr, "tavrix-bench: %d runs failed\n", reporter.errors());
    return violations == 0 && reporter.errors() == 0 ? 0 : 1;
}
