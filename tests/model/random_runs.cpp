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

int usage(const char* program, FILE* out) {
    fprintf(out, "usage: %s [--sequences N] [--steps M] [--seed S]\n", program);
    return out == stdout ? 0 : 2;
}

// A whole decimal number, digits only, that fits in 64 bits.
bool wholeNumber(const char* text, unsigned long long& value) {
    if (text == nullptr || *text == '\0')
        return false;
    unsigned long long v = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9' || v > (~0ull - static_cast<unsigned>(*p - '0')) / 10)
            return false;
        v = v * 10 + static_cast<unsigned>(*p - '0');
    }
    value = v;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    unsigned long long sequences = 1000, steps = 50, seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h")
            return usage(argv[0], stdout);
        unsigned long long* target = arg == "--sequences" ? &sequences
                                     : arg == "--steps"   ? &steps
                                     : arg == "--seed"    ? &seed
                                                          : nullptr;
        if (target == nullptr || i + 1 >= argc || !wholeNumber(argv[i + 1], *target)) {
            fprintf(stderr, "%s: %s\n", argv[0],
                    target == nullptr ? ("unknown argument " + arg).c_str()
                                      : (arg + " needs a whole number").c_str());
            return usage(argv[0], stderr);
        }
        ++i;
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
