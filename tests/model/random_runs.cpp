// The random model test: seeded sequences of steps, each checked against the model after
// every step. Sequence k of a run uses seed (first seed + k), so a failure names its seed and
// can be replayed alone with --seed S --sequences 1.
//
//   tavrix_model_runs [--sequences N] [--steps M] [--seed S]
//
// Exits 1 when any sequence diverged; prints each divergence (up to three, shrunk) and a
// summary line with the numbers of sequences, steps and divergences.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "tests/model/sequence_check.h"
#include "tests/model/step.h"

namespace {

bool flag(int argc, char** argv, int& i, const char* name, unsigned long long& value) {
    if (strcmp(argv[i], name) != 0 || i + 1 >= argc)
        return false;
    value = strtoull(argv[++i], nullptr, 10);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    unsigned long long sequences = 1000, steps = 50, seed = 1;
    for (int i = 1; i < argc; ++i) {
        if (!flag(argc, argv, i, "--sequences", sequences) &&
            !flag(argc, argv, i, "--steps", steps) && !flag(argc, argv, i, "--seed", seed)) {
            fprintf(stderr, "usage: %s [--sequences N] [--steps M] [--seed S]\n", argv[0]);
            return 2;
        }
    }
    unsigned long long ran = 0, stepsRun = 0, divergences = 0;
    for (unsigned long long k = 0; k < sequences; ++k) {
        const uint64_t s = seed + k;
        const model::Sequence sequence = model::randomSequence(s, steps);
        const model::Divergence d = model::checkSequence(sequence);
        ++ran;
        stepsRun += d.found ? d.step + 1 : sequence.size();
        if (!d.found)
            continue;
        if (++divergences <= 3)
            printf("%s\n", model::failureReport("seed " + std::to_string(s), sequence, d).c_str());
    }
    printf("model runs: %llu sequences of %llu steps from seed %llu, %llu steps run, "
           "%llu divergences\n",
           ran, steps, seed, stepsRun, divergences);
    return divergences == 0 ? 0 : 1;
}
