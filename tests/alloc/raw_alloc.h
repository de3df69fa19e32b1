// The platform's allocator beneath the hooks: memory from it is never counted.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

void* raw_malloc(size_t size);
void raw_free(void* p);
// Memory aligned to `align` (a power of two); freed only by raw_aligned_free.
void* raw_aligned_malloc(size_t align, size_t size);
void raw_aligned_free(void* p);

#ifdef __cplusplus
}
#endif
