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
// The stand-in runs with its log off, so that its formatting of a line per Steam call, which
// would dominate both sides of every Steam pair, leaves the plugin's own cost visible; the
// counts each benchmark checks go on. --stand-in-log keeps the log on, as the tests run it.
//
// Options: --rounds=N (default 9), --stand-in-log, --valve-steam-api=PATH (a libsteam_api.so
// of Valve's, for the context fetch's reference), then any Google Benchmark option; each run
// lasts at least 0.1 s unless --benchmark_min_time says otherwise.
//
// The world the runs share is in bench_world.*, the floors in floor_paths.cpp, the plugin's paths
// in plugin_paths.cpp, the pairs, the rounds and the summary in pair_report.*.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>

#include "bench/bench_world.h"
#include "bench/pair_report.h"
#include "steamsim/steamsim.h"

using namespace plugin_bench;

namespace {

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

// Takes --stand-in-log out of the arguments; true when it was there.
bool takeStandInLog(int& argc, char** argv) {
    bool found = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--stand-in-log") == 0)
            found = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return found;
}

// Takes --valve-steam-api=PATH out of the arguments; the path, or "" when it was not there.
std::string takeValveLibrary(int& argc, char** argv) {
    std::string path;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (strncmp(argv[i], "--valve-steam-api=", 18) == 0)
            path = argv[i] + 18;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return path;
}

int main(int argc, char** argv) {
    const int rounds = takeRounds(argc, argv);
    const bool standInLog = takeStandInLog(argc, argv);
    const std::string valveLibrary = takeValveLibrary(argc, argv);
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
    if (!valveLibrary.empty() && !openValveReference(valveLibrary, error)) {
        fprintf(stderr, "tavrix-bench: %s\n", error.c_str());
        return 1;
    }
    steamsim_set_logging(standInLog ? 1 : 0);
    printf("stand-in log: %s\n", standInLog ? "on" : "off");
    if (!valveLibrary.empty())
        printf("Valve's library for the reference: %s\n", valveLibrary.c_str());

    // The armed pair side by side, before the plugin starts; then every other pair,
    // floor and plugin alternating, round after round.
    for (int r = 0; r < rounds; ++r)
        registerRun(kPairs[0], kFloorSide);
    for (int r = 0; r < rounds; ++r)
        registerRun(kPairs[0], kPluginSide);
    for (int r = 0; r < rounds; ++r) {
        for (int i = 1; i < kPairCount; ++i) {
            registerRun(kPairs[i], kFloorSide);
            registerRun(kPairs[i], kPluginSide);
            if (kPairs[i].least != nullptr)
                registerRun(kPairs[i], kLeastSide);
        }
        benchmark::internal::Benchmark* b =
            benchmark::RegisterBenchmark(kReferenceName, contextInitReference);
        b->Unit(benchmark::kNanosecond);
        if (g_minTime > 0)
            b->MinTime(g_minTime);
        if (valveLibrary.empty())
            continue;
        b = benchmark::RegisterBenchmark(kValveReferenceName, valveContextInitReference);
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
