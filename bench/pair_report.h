// The rounds harness and the summary: each plugin path paired with its floor, runs registered
// so floor and plugin alternate round by round, and a console reporter that keeps each run's
// time per call by benchmark name, in run order, so the summary can take each round's plugin run
// with the floor run made just before it. Drift between rounds then cancels out of each round's
// ratio and difference.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace plugin_bench {

typedef void (*BenchFn)(benchmark::State&);

struct Pair {
    const char* name;        // benchmark names: <name>/plugin, <name>/floor, <name>/least
    const char* description; // for the summary
    BenchFn plugin;
    BenchFn floor;
    bool manualTime;
    BenchFn least = nullptr; // a reader that reaches Steam: the least such a reader can cost
};

enum Side { kFloorSide, kPluginSide, kLeastSide };

// Every pair, in the order they are registered and listed in the summary (defined in
// pair_report.cpp).
extern const Pair kPairs[];
extern const int kPairCount;

// Each run's minimum time unless --benchmark_min_time is given (0: leave it to that option).
extern double g_minTime;

// Registers the side's run of the pair, in nanoseconds, with the minimum time and the pair's
// choice of manual time.
void registerRun(const Pair& pair, Side side);

// The median of v; false when v is empty.
bool medianOf(std::vector<double> v, double& out);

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
const char* const kValveReferenceName = "context_init/valve";

// The table of every pair beside its floor, then the reference and the legend.
void printSummary(const PairReporter& reporter);

} // namespace plugin_bench
