// The counter, and replacements for every form of operator new and delete (both builds): each
// new is counted once, here, and takes its memory from the platform's raw allocator, which the
// platform hook files provide and which is not itself counted.
#include "tests/alloc/alloc_counter.h"

#include <atomic>
#include <new>

#include "tests/alloc/raw_alloc.h"

namespace {

// Counts allocations between start() and stop() by routing the replaced operator new forms through
// two helpers, which call tavrix_alloc_note before taking raw memory. The note adds to a shared
// count and records the first few allocations under the current step name. Each operator delete
// returns its memory to the raw function matching the form of new it came from, and frees are not
// counted.
std::atomic<bool> g_on(false);
std::atomic<long> g_count(0);
// Only the pointer is kept, here and in each record, so a step name must outlive the records that
// mention it; a string literal does.
const char* g_step = "";
alloc_counter::Allocation g_kept[alloc_counter::kKept];

void* allocate(const char* kind, size_t size) {
    tavrix_alloc_note(kind, size);
    // A request for 0 bytes asks for 1, because a raw allocator may answer 0 with null, which
    // operator new would take for a failure. The note above keeps the size that was asked for.
    return raw_malloc(size != 0 ? size : 1);
}

void* allocateAligned(const char* kind, size_t size, std::align_val_t align) {
    tavrix_alloc_note(kind, size);
    // The raw function takes the alignment first and the size second.
    return raw_aligned_malloc(static_cast<size_t>(align), size != 0 ? size : 1);
}

} // namespace

#if defined(_WIN32)
const char* const alloc_counter::kCoverage =
    "every operator new of the program, and malloc, calloc and realloc called from code linked "
    "into it (the test, the plugin's code, the static C++ runtime); not allocations made inside "
    "steam_api.dll, msvcrt.dll or Windows' own DLLs";
#else
const char* const alloc_counter::kCoverage =
    "every operator new and every malloc, calloc, realloc and aligned allocation in the process: "
    "the test, the plugin's code, the stand-in and the C and C++ runtimes";
#endif

extern "C" void tavrix_alloc_note(const char* kind, size_t size) {
    if (!g_on.load(std::memory_order_relaxed))
        return;
    // The old count doubles as the slot number: allocations 1 to 16 fill slots 0 to 15, and the
    // 17th is counted but not recorded. Nothing here may allocate, or operator new would call
    // itself.
    const long n = g_count.fetch_add(1, std::memory_order_relaxed);
    if (n < alloc_counter::kKept)
        g_kept[n] = alloc_counter::Allocation{kind, size, g_step};
}

namespace alloc_counter {

void start(const char* step) {
    // The step is set before counting goes on, so the first allocation is already filed under the
    // new name. The count is not cleared, which lets several steps add up.
    g_step = step;
    g_on.store(true, std::memory_order_seq_cst);
}

void stop() {
    g_on.store(false, std::memory_order_seq_cst);
}

long count() {
    return g_count.load();
}

const Allocation& kept(int index) {
    // The index is not checked; it must be below both count() and kKept.
    return g_kept[index];
}

void clear() {
    // Old records stay in g_kept until new ones overwrite them from slot 0, so they mean nothing
    // once the count is 0.
    g_count.store(0);
}

} // namespace alloc_counter

// ---- operator new and delete, every form ----

void* operator new(size_t size) {
    void* p = allocate("operator new", size);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}
void* operator new[](size_t size) {
    void* p = allocate("operator new[]", size);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    // The nothrow forms pass a null on to the caller instead of throwing.
    return allocate("operator new(nothrow)", size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return allocate("operator new[](nothrow)", size);
}
void* operator new(size_t size, std::align_val_t align) {
    void* p = allocateAligned("operator new(aligned)", size, align);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}
void* operator new[](size_t size, std::align_val_t align) {
    void* p = allocateAligned("operator new[](aligned)", size, align);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}
void* operator new(size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return allocateAligned("operator new(aligned, nothrow)", size, align);
}
void* operator new[](size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return allocateAligned("operator new[](aligned, nothrow)", size, align);
}

void operator delete(void* p) noexcept {
    raw_free(p);
}
void operator delete[](void* p) noexcept {
    raw_free(p);
}
void operator delete(void* p, size_t) noexcept {
    // The size is ignored, as the raw allocator needs only the pointer.
    raw_free(p);
}
void operator delete[](void* p, size_t) noexcept {
    raw_free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    // The language calls this form when a constructor throws inside a nothrow new expression.
    raw_free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    raw_free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    // Aligned memory must go back through the aligned free, since a platform may lay such blocks
    // out differently from plain ones.
    raw_aligned_free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    raw_aligned_free(p);
}
void operator delete(void* p, size_t, std::align_val_t) noexcept {
    raw_aligned_free(p);
}
void operator delete[](void* p, size_t, std::align_val_t) noexcept {
    raw_aligned_free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    raw_aligned_free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    raw_aligned_free(p);
}
