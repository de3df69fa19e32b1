#include "tests/model/sequence_check.h"

#include <stdio.h>

#include "rehearsal/standin/steamsim.h"
#include "tests/model/plugin_driver.h"
#include "tests/model/plugin_model.h"
#include "tests/model/readings.h"
#include "tests/model/steam_model.h"
#include "tests/model/step_values.h"

namespace model {

namespace {

// A step for which exportOf finds no export has no output record either, so `play` gives it
// capacity 0.
bool writesOutput(const Step& s) {
    const ScriptExport* e = exportOf(s.kind);
    return e != nullptr && e->takes(script_export::Argument::TextOut);
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out = "[";
    for (size_t i = 0; i < lines.size(); ++i)
        out += (i ? ", " : "") + describeText(lines[i]);
    return out + "]";
}

// Both sides count from the start of the run, so a missing or extra request shows after the step
// that caused it.
std::string compareSent(const SteamModel& steam) {
    std::string out;
    for (int k = 0; k < kSentKinds; ++k) {
        const int expected = steam.sent(static_cast<SentKind>(k));
        const int actual = steamsim_call_count(kSentNames[k]);
        if (expected != actual)
            out += "  " + std::string(kSentNames[k]) + " calls: expected " +
                   std::to_string(expected) + ", stand-in saw " + std::to_string(actual) + "\n";
    }
    return out;
}

} // namespace

// plugin_ is built on steam_, so steam_ must stay declared before it: members are constructed in
// the order of their declaration.
Lockstep::Lockstep() : plugin_(steam_) {
    driver_.reset();
}

// The order counts: requests are compared before the reading exports run, and violations after
// them, so a contract broken by a reading is reported at this same step.
std::string Lockstep::compareState() {
    std::string what;
    const std::vector<std::string> expectedLines = plugin_.takeDebugLines();
    const std::vector<std::string> actualLines = driver_.takeDebugLines();
    if (expectedLines != actualLines)
        what += "  debug lines: expected " + joinLines(expectedLines) + ", plugin " +
                joinLines(actualLines) + "\n";
    what += compareSent(steam_);
    std::string readProblem;
    what += compareReadings(modelReadings(plugin_), pluginReadings(&readProblem));
    if (!readProblem.empty())
        what += "  reading: " + readProblem + "\n";
    if (steamsim_violations() != 0)
        what += "  stand-in violation: " + std::string(steamsim_last_violation()) + "\n";
    return what;
}

std::string Lockstep::play(const Step& s) {
    // Capacities come from the model's text before `apply` can change it, and both sides then get
    // the same numbers.
    const uint32_t capacity =
        writesOutput(s) ? outputCapacity(s.outputShape, plugin_.textFor(s)) : 0;
    const uint32_t secondCapacity =
        writesOutput(s) ? outputCapacity(s.secondOutputShape, plugin_.secondTextFor(s)) : 0;
    const Outcome expected = plugin_.apply(s, capacity, secondCapacity);
    std::string problem;
    const Outcome actual = driver_.run(s, capacity, secondCapacity, &problem);
    std::string what;
    if (!problem.empty())
        what += "  " + problem + "\n";
    const std::string own = compareOutcomes(expected, actual);
    if (!own.empty())
        what += "  the step's " + own + "\n";
    return what + compareState();
}

// Stops at the first divergence, because afterwards the two states differ and later differences
// may only be echoes of it. An empty sequence diverges nowhere.
Divergence checkSequence(const Sequence& steps) {
    Lockstep lockstep;
    Divergence d;
    for (size_t i = 0; i < steps.size() && !d.found; ++i) {
        const std::string what = lockstep.play(steps[i]);
        if (!what.empty()) {
            d.found = true;
            d.step = i;
            d.what = what;
        }
    }
    return d;
}

Sequence shrink(const Sequence& failing) {
    Sequence best = failing;
    // Steps after the first divergence play no part.
    const Divergence first = checkSequence(best);
    if (first.found)
        best.resize(first.step + 1);
    // A sequence cut to 6 steps is tried with chunks of 3, then 1. With a single step the chunk
    // starts at 0 and nothing is tried.
    for (size_t chunk = best.size() / 2; chunk >= 1; chunk /= 2) {
        bool removed = true;
        // Passes repeat until one removes nothing, since deleting a later step can make an earlier
        // one removable.
        while (removed) {
            removed = false;
            for (size_t at = 0; at + chunk <= best.size();) {
                Sequence candidate = best;
                candidate.erase(candidate.begin() + static_cast<long>(at),
                                candidate.begin() + static_cast<long>(at + chunk));
                const Divergence d = checkSequence(candidate);
                if (d.found) {
                    candidate.resize(d.step + 1);
                    best = candidate;
                    removed = true;
                } else {
                    // Only a failed deletion moves on. After a successful one the following steps
                    // have slid down to `at` and are tried there next.
                    at += chunk;
                }
            }
        }
        if (chunk == 1)
            break;
    }
    return best;
}

// `first` must be a found divergence of `failing`, as its step is used as an index. It is printed
// counting from 1, so step 4 reads "after step 5".
std::string failureReport(const std::string& origin, const Sequence& failing,
                          const Divergence& first) {
    std::string out = "DIVERGENCE, " + origin + ": " + std::to_string(failing.size()) +
                      " steps, first divergence after step " + std::to_string(first.step + 1) +
                      ": " + describe(failing[first.step]) + "\n" + first.what;
    const Sequence shortest = shrink(failing);
    // `shrink` returns only the steps, so they are played once more to get the differences that
    // belong to the short form.
    const Divergence d = checkSequence(shortest);
    out += "shortest form (" + std::to_string(shortest.size()) + " steps):\n" + describe(shortest);
    out += "after its last step:\n" + d.what;
    return out;
}

} // namespace model
