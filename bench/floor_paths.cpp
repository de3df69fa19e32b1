// The floors: the same platform work each plugin path does, done by calling the stand-in
// directly through interfaces fetched once, with binding objects of the same layout whose
// handlers make the same calls the plugin's handlers make; and, for the readers of plugin state, a
// call through a resolved pointer to an empty function of the same signature. Each floor checks
// that the work it timed happened, and fails rather than report a figure for work not done.
#include <string.h>

#include <algorithm>

#include "bench/bench_world.h"
#include "rehearsal/loader/dynamic_library.h"
#include "rehearsal/standin/steam_api_face/steam_api_face.h"
#include "rehearsal/standin/steamsim.h"
#include "tavrix/steam/steam_context.h"

namespace plugin_bench {

namespace {

// A context block of this program's own, for the reference: one SteamInternal_ContextInit call
// with the block current, as the plugin makes it at every use of a Steam interface.
void TAVRIX_CALL fillNothing(void* context) {
    memset(context, 0, sizeof(SteamContext));
}
SteamContextInitData g_referenceBlock = {&fillNothing, 0, {}};

// The same call into a Steam library of Valve's, never started: its counter is 0, so a zeroed
// block is current and the fill routine must never run.
typedef void*(TAVRIX_CALL* ContextInitFn)(void*);
ContextInitFn g_valveContextInit;
int g_valveFills = 0;
void TAVRIX_CALL countFill(void*) {
    ++g_valveFills;
}
SteamContextInitData g_valveBlock = {&countFill, 0, {}};

} // namespace

void contextInitReference(benchmark::State& state) {
    ContextInitTally tally(state);
    SteamInternal_ContextInit(&g_referenceBlock); // fills once; current from then on
    for (auto _ : state)
        benchmark::DoNotOptimize(SteamInternal_ContextInit(&g_referenceBlock));
}

bool openValveReference(const std::string& path, std::string& error) {
    static DynamicLibrary library;
    if (!library.open(path, error))
        return false;
    g_valveContextInit =
        reinterpret_cast<ContextInitFn>(library.symbol("SteamInternal_ContextInit"));
    if (g_valveContextInit == nullptr ||
        g_valveContextInit == reinterpret_cast<ContextInitFn>(&SteamInternal_ContextInit)) {
        error = path + " has no SteamInternal_ContextInit of its own";
        return false;
    }
    return true;
}

void valveContextInitReference(benchmark::State& state) {
    void* pointers = nullptr;
    for (auto _ : state)
        benchmark::DoNotOptimize(pointers = g_valveContextInit(&g_valveBlock));
    check(state, g_valveFills == 0 && pointers == &g_valveBlock.context,
          "Valve's library did not hand back a current block");
}

// ---- runSteamCallbacks with nothing due ----

void idleFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    if (!nothingPending(state))
        return;
    for (auto _ : state)
        SteamAPI_RunCallbacks();
}

// ---- runSteamCallbacks delivering all six answers ----
// Only the runSteamCallbacks calls are timed (manual time, the same clock on both sides); the
// requests that arm the six bindings are made before them, untimed. As on the plugin's side, the
// find is answered in a frame of its own before the other five are asked for.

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
        calls.find();
        Clock::time_point begin = Clock::now();
        SteamAPI_RunCallbacks();
        Clock::time_point end = Clock::now();
        double seconds = secondsBetween(begin, end);
        g_steam.stats->SetAchievement(kAchievement);
        g_steam.stats->StoreStats();
        g_steam.stats->RequestCurrentStats();
        queueAchievementAnswerIfNeeded();
        calls.download();
        calls.upload();
        begin = Clock::now();
        SteamAPI_RunCallbacks();
        end = Clock::now();
        seconds += secondsBetween(begin, end);
        state.SetIterationTime(seconds);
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
    check(state,
          calls.findCount == state.iterations() && calls.handle == g_steam.board &&
              strcmp(calls.name, kBoard) == 0,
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
              calls.table[3].details == kDetails && calls.details[3][1] == 301 &&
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

// ---- readers of Steam's local copy of stats and achievements ----
// The Steam calls each reader makes, through the interface fetched once.

void statIntFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    int32_t value = 0;
    for (auto _ : state) {
        g_steam.stats->GetStatInt32(kIntStat, &value);
        benchmark::DoNotOptimize(value);
    }
    check(state, value == kIntStatValue, "the floor read the wrong stat");
}

void statFloatFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    float value = 0;
    for (auto _ : state) {
        g_steam.stats->GetStatFloat(kFloatStat, &value);
        benchmark::DoNotOptimize(value);
    }
    check(state, value == kFloatStatValue, "the floor read the wrong stat");
}

void achievementFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    bool achieved = true;
    bool known = false;
    for (auto _ : state) {
        known = g_steam.stats->GetAchievement(kAchievement, &achieved);
        benchmark::DoNotOptimize(achieved);
    }
    check(state, known, "the floor found no achievement");
}

// The display name: whether Steam knows the achievement, then its "name" attribute, copied into
// a buffer of the record's size.
void displayNameFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    char buffer[64] = "";
    bool achieved = false;
    for (auto _ : state) {
        if (g_steam.stats->GetAchievement(kAchievement, &achieved)) {
            const char* text = g_steam.stats->GetAchievementDisplayAttribute(kAchievement, "name");
            const size_t n = std::min(strlen(text), sizeof(buffer) - 1);
            memcpy(buffer, text, n);
            buffer[n] = '\0';
        }
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
    }
    check(state, strcmp(buffer, kAchievementName) == 0, "the floor read the wrong name");
}

void percentFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    float percent = 0;
    for (auto _ : state) {
        g_steam.stats->GetAchievementAchievedPercent(kAchievement, &percent);
        benchmark::DoNotOptimize(percent);
    }
    check(state, percent == kAchievementPercent, "the floor read the wrong percent");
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

void emptyFloor2(benchmark::State& state) {
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_floorRead2(engineFromInt(3), engineFromInt(1)));
}

// ---- the found board: its entry count asked of Steam, its name kept ----

void totalEntriesFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    int32_t count = 0;
    for (auto _ : state) {
        count = g_steam.stats->GetLeaderboardEntryCount(g_steam.board);
        benchmark::DoNotOptimize(count);
    }
    check(state, count == steamsim_board_entry_count(kBoard),
          "the floor read the wrong entry count");
}

// The plugin keeps the name its find handler asked for: the floor is a function across the same
// boundary that copies a kept name into the record.
void boardNameFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    char text[64] = "";
    EngineString record = {{0, 0, 0}, text, sizeof(text)};
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_floorWriteKept(&record));
        benchmark::ClobberMemory();
    }
    check(state, strcmp(text, kBoard) == 0, "the floor wrote the wrong board name");
}

} // namespace plugin_bench
