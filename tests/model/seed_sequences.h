// Hand-written sequences, each driving one road through the plugin (the typical road, faults,
// answers out of order, a stop with requests in flight, another app's answers, Steam missing,
// logged off, call handle 0, tables of 0, 3, 10 and 25 entries, the request statuses, the
// upload's rank and changed flag, names known or never known, the Steam ID writers). The
// fuzzer's seed corpus is made of these and of some random sequences.
#pragma once

#include <string>
#include <vector>

#include "tests/model/step.h"

namespace model {

struct NamedSequence {
    std::string name;
    Sequence steps;
};

std::vector<NamedSequence> seedSequences();

} // namespace model
