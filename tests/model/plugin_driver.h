// Runs steps against the real thing: the plugin's exports (linked in) and the stand-in. Each
// sequence starts from a fresh plugin (services deleted, pointers nulled) and a fresh stand-in
// holding the model's world.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "tests/model/plugin_model.h"
#include "tests/model/records.h"
#include "tests/model/step.h"

namespace model {

class PluginDriver {
  public:
    void reset();
    // Runs the step with an output record of `capacity` where it has one (and a second one of
    // `secondCapacity` where it has two). A record left in a state no export may leave it in (a
    // guard, field or pointer changed, no NUL) is reported in `problem`.
    Outcome run(const Step& step, uint32_t capacity, uint32_t secondCapacity, std::string* problem);
    std::vector<std::string> takeDebugLines();

  private:
    uint32_t appId_ = 0;
};

// What an output record holds after an export returned `result`.
Outcome observe(const OutputRecord& record, int32_t result, std::string* problem);

} // namespace model
