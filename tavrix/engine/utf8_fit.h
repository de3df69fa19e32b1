// The one cut of a text the plugin shortens (a string record's text, a debug line's detail, the
// kept board name): how many of its bytes fit a buffer that ends with a NUL.
//
// A text shorter than the capacity fits whole. A longer one keeps capacity - 1 bytes, less the
// continuation bytes (at most 3) of a UTF-8 character the cut would split; where the text is not
// UTF-8 it keeps capacity - 1 bytes. A capacity of 0 keeps nothing.
#pragma once

#include <stddef.h>

size_t utf8Fit(const char* text, size_t length, size_t capacity);
