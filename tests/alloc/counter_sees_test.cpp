// The allocation counter the other tests rely on sees every kind of allocation it claims to:
// each form of operator new, and malloc, realloc and calloc, and natively the C library's own
// allocations too. A counter that saw nothing would let every other test pass.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <new>

#include "tests/alloc/alloc_counter.h"

// The counter is not blind: each kind of allocation it claims to see, made on purpose inside a
// counted region, is counted once.
namespace {
void* volatile g_kept;
} // namespace

TEST(AllocationCounter, SeesEveryKindItClaims) {
    alloc_counter::clear();
    alloc_counter::start("allocations made on purpose");
    g_kept = new int(1);
    delete static_cast<int*>(g_kept);
    g_kept = new int[4];
    delete[] static_cast<int*>(g_kept);
    g_kept = new (std::nothrow) int(2);
    delete static_cast<int*>(g_kept);
    g_kept = new (std::nothrow) int[4];
    delete[] static_cast<int*>(g_kept);
    struct alignas(64) Wide {
        char bytes[64];
    };
    g_kept = new Wide;
    delete static_cast<Wide*>(g_kept);
    g_kept = malloc(24);
    g_kept = realloc(g_kept, 48);
    free(g_kept);
    g_kept = calloc(3, 8);
    free(g_kept);
    alloc_counter::stop();
    const long counted = alloc_counter::count();
    alloc_counter::clear();
    EXPECT_EQ(counted, 8);

#if !defined(_WIN32)
    // Natively the C library's own allocations are seen too.
    alloc_counter::start("an allocation inside the C library");
    g_kept = strdup("text");
    alloc_counter::stop();
    free(g_kept);
    EXPECT_EQ(alloc_counter::count(), 1);
    alloc_counter::clear();
#endif
}
