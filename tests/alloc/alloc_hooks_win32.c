/* In the win32 build the program is linked with --wrap for malloc, calloc and realloc: every
 * call to them from code linked into this program (the test, the plugin's code, the static C++
 * runtime) arrives here first. The C library itself is msvcrt.dll, so its own calls stay
 * unseen. See CMakeLists.txt for what this build can and cannot see. */
#include <malloc.h>
#include <stddef.h>

#include "tests/alloc/alloc_counter.h"
#include "tests/alloc/raw_alloc.h"

void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void* __real_realloc(void* p, size_t size);

void* __wrap_malloc(size_t size) {
    tavrix_alloc_note("malloc", size);
    return __real_malloc(size);
}

void* __wrap_calloc(size_t count, size_t size) {
    tavrix_alloc_note("calloc", count * size);
    return __real_calloc(count, size);
}

void* __wrap_realloc(void* p, size_t size) {
    tavrix_alloc_note("realloc", size);
    return __real_realloc(p, size);
}

void* raw_malloc(size_t size) {
    return __real_malloc(size);
}
void raw_free(void* p) {
    free(p);
}
void* raw_aligned_malloc(size_t align, size_t size) {
    return _aligned_malloc(size, align);
}
void raw_aligned_free(void* p) {
    _aligned_free(p);
}
