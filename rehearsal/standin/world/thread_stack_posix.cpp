/*
 * Decides whether a byte range lies in the calling thread's stack by asking pthreads for the
 * stack's base and size. The thread that loads the code has its bounds recorded by a constructor
 * and reused; other threads are queried on each call. If the bounds cannot be had, the answer is
 * false.
 */
#include <pthread.h>

#include "rehearsal/standin/world/thread_stack.h"

namespace {

// low is the first byte of the stack and high is one past its last.
struct StackBounds {
    const char* low;
    const char* high;
};

bool boundsOf(pthread_t thread, StackBounds& bounds) {
    pthread_attr_t attributes;
    if (pthread_getattr_np(thread, &attributes) != 0)
        return false;
    void* base = nullptr;
    size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &base, &size) == 0;
    pthread_attr_destroy(&attributes);
    bounds.low = static_cast<const char*>(base);
    bounds.high = bounds.low + size;
    return known;
}

// The loading thread's bounds, taken at load: finding a main thread's stack reads
// /proc/self/maps, which allocates, and Steam-facing calls must not.
pthread_t g_loadingThread;
StackBounds g_loadingBounds;
bool g_loadingKnown = false;

__attribute__((constructor)) void rememberLoadingThread() {
    g_loadingThread = pthread_self();
    g_loadingKnown = boundsOf(g_loadingThread, g_loadingBounds);
}

} // namespace

bool simOnThreadStack(const void* address, size_t bytes) {
    StackBounds bounds;
    if (g_loadingKnown && pthread_equal(pthread_self(), g_loadingThread))
        bounds = g_loadingBounds;
    else if (!boundsOf(pthread_self(), bounds))
        return false;
    const char* p = static_cast<const char*>(address);
    // Comparing bytes with the room left avoids computing p + bytes, which could overflow.
    return p >= bounds.low && p < bounds.high && bytes <= static_cast<size_t>(bounds.high - p);
}
