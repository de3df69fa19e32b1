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
#include "rehearsal/standin/steamsim.h"

using namespace plugin_bench;

namespace {

// Takes every `name=VALUE` (withValue) or bare `name` out of the arguments; true when one was
// there, with the last one's VALUE in value.
bool takeOption(int& argc, char** argv, const char* name, bool withValue, std::string& value) {
    const size_t length = strlen(name);
    bool found = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const bool match = withValue ? strncmp(argv[i], name, length) == 0 && argv[i][length] == '='
                                     : strcmp(argv[i], name) == 0;
        if (!match) {
            argv[kept++] = argv[i];
            continue;
        }
        found = true;
        if (withValue)
            value = argv[i] + length + 1;
    }
    argc = kept;
    argv[argc] = nullptr;
    return found;
}

// A reference, registered like every run: in nanoseconds, with the minimum time.
void registerReference(const char* name, BenchFn run) {
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name, run);
    b->Unit(benchmark::kNanosecond);
    if (g_minTime > 0)
        b->MinTime(g_minTime);
}

} // namespace

int main(int argc, char** argv) {
    std::string value, valveLibrary;
    const int rounds =
        takeOption(argc, argv, "--rounds", true, value) ? std::max(1, atoi(value.c_str())) : 9;
    const bool standInLog = takeOption(argc, argv, "--stand-in-log", false, value);
    takeOption(argc, argv, "--valve-steam-api", true, valveLibrary);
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
        registerReference(kReferenceName, contextInitReference);
        if (!valveLibrary.empty())
            registerReference(kValveReferenceName, valveContextInitReference);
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
