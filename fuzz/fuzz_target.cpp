// The coverage-guided fuzzer's target: the input bytes are decoded into the model's steps (the
// same decoding as the random test) and checked against the model after every step. A
// divergence or a stand-in contract violation prints the shrunk sequence and aborts, which
// libFuzzer reports as a finding; the sanitizers report crashes and undefined behaviour.
#include <stdio.h>
#include <stdlib.h>

#include "tests/model/sequence_check.h"
#include "tests/model/step.h"

namespace {
// At most two answers queue per step, so 60 steps stay within the stand-in's answer queue.
const size_t kMaxSteps = 60;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    model::FixedBytes in(data, size);
    const model::Sequence steps = model::decodeSequence(in, kMaxSteps);
    const model::Divergence d = model::checkSequence(steps);
    if (d.found) {
        fprintf(stderr, "%s", model::failureReport("fuzz input", steps, d).c_str());
        abort();
    }
    return 0;
}
