// Runs steps through the model and the plugin side by side. After each step they must agree
// on: the export's result and written record, the debug lines, the Steam requests sent so far,
// every reading export, and no contract violation counted by the stand-in.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include "tests/model/plugin_driver.h"
#include "tests/model/plugin_model.h"
#include "tests/model/steam_model.h"
#include "tests/model/step.h"

namespace model {

// A fresh plugin and stand-in, and a fresh model, kept in step.
class Lockstep {
  public:
    Lockstep();
    // Plays one step on both; "" when they agree afterwards, else one line per difference.
    std::string play(const Step& step);
    // Compares everything but a step's own result: for exports a test calls itself, after
    // telling the model about them.
    std::string compareState();
    SteamModel& steam() { return steam_; }
    PluginModel& plugin() { return plugin_; }

  private:
    PluginDriver driver_;
    SteamModel steam_;
    PluginModel plugin_;
};

struct Divergence {
    bool found = false;
    size_t step = 0;  // 0-based index of the step after which it showed
    std::string what; // one line per difference
};

Divergence checkSequence(const Sequence& steps);

// A shortest form that still diverges: steps are deleted, in halves down to single steps,
// while the rest still diverges.
Sequence shrink(const Sequence& failing);

// The report for a failing sequence: where it came from ("seed 17", a file name), the first
// divergence, the shortest form as numbered step lines, and its divergence.
std::string failureReport(const std::string& origin, const Sequence& failing,
                          const Divergence& first);

} // namespace model
