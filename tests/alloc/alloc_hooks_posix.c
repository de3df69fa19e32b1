/* Natively the C allocator is replaced for the whole process: these definitions in the program
 * come before the C library's in every symbol lookup, so every malloc, calloc, realloc and
 * aligned allocation made by the program, the plugin's code linked into it, the stand-in
 * (libsteam_api.so) and the C and C++ runtimes is counted here before it is passed on to the C
 * library's own allocator. Not seen: memory taken with mmap or brk directly. */
#include <errno.h>
#include <stddef.h>
#include <stdint.h>

#include "tests/alloc/alloc_counter.h"
#include "tests/alloc/raw_alloc.h"

/* The C library's allocator under its own names, which it exports for exactly this use. */
void* __libc_malloc(size_t size);
void __libc_free(void* p);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t align, size_t size);
void* __libc_valloc(size_t size);
void* __libc_pvalloc(size_t size);

void* malloc(size_t size) {
    tavrix_alloc_note("malloc", size);
    return __libc_malloc(size);
}

void free(void* p) {
    __libc_free(p);
}

void* calloc(size_t count, size_t size) {
    tavrix_alloc_note("calloc", count * size);
    return __libc_calloc(count, size);
}

void* realloc(void* p, size_t size) {
    tavrix_alloc_note("realloc", size);
    return __libc_realloc(p, size);
}

void* reallocarray(void* p, size_t count, size_t size) {
    if (size != 0 && count > SIZE_MAX / size) {
        errno = ENOMEM;
        return NULL;
    }
    tavrix_alloc_note("reallocarray", count * size);
    return __libc_realloc(p, count * size);
}

void* memalign(size_t align, size_t size) {
    tavrix_alloc_note("memalign", size);
    return __libc_memalign(align, size);
}

void* aligned_alloc(size_t align, size_t size) {
    tavrix_alloc_note("aligned_alloc", size);
    return __libc_memalign(align, size);
}

int posix_memalign(void** out, size_t align, size_t size) {
    if (align < sizeof(void*) || (align & (align - 1)) != 0)
        return EINVAL;
    tavrix_alloc_note("posix_memalign", size);
    void* p = __libc_memalign(align, size);
    if (p == NULL)
        return ENOMEM;
    *out = p;
    return 0;
}

void* valloc(size_t size) {
    tavrix_alloc_note("valloc", size);
    return __libc_valloc(size);
}

void* pvalloc(size_t size) {
    tavrix_alloc_note("pvalloc", size);
    return __libc_pvalloc(size);
}

void* raw_malloc(size_t size) {
    return __libc_malloc(size);
}
void raw_free(void* p) {
    __libc_free(p);
}
void* raw_aligned_malloc(size_t align, size_t size) {
    return __libc_memalign(align, size);
}
void raw_aligned_free(void* p) {
    __libc_free(p);
}
