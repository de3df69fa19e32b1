// Counting heap allocations inside chosen regions of a test program.
//
// Counting is off until start() and off again after stop(); while it is on, every allocation
// the build's hooks see adds one to the count, and the first kKept of them are kept with their
// kind, size and the name of the step that was running, so a failure says where it happened.
// What the hooks see differs by build (see alloc_counter.cpp and the platform hook files).
// The program is single-threaded while counting.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// Called by every hook, counting or not; allocates nothing and never fails.
void tavrix_alloc_note(const char* kind, size_t size);

#ifdef __cplusplus
}

namespace alloc_counter {

enum { kKept = 16 };

struct Allocation {
    const char* kind;
    size_t size;
    const char* step;
};

// Which allocations this build's hooks see, in one sentence.
extern const char* const kCoverage;

void start(const char* step);
void stop();
// Allocations seen while counting, since the last clear.
long count();
// The first min(count(), kKept) of them.
const Allocation& kept(int index);
void clear();

} // namespace alloc_counter
#endif
