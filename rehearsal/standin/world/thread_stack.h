// Whether memory lies within the calling thread's stack: how the stand-in tells a result
// pointer that a caller passed from whatever happened to be on the stack.
#pragma once

#include <stddef.h>

bool simOnThreadStack(const void* address, size_t bytes);
