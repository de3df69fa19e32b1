// A fixed arena of NUL-terminated copies: strings of any length up to what is left, kept until
// the arena is cleared, without allocating.
#pragma once

#include <stddef.h>
#include <string.h>

template <size_t Bytes> class SimTextPool {
  public:
    // A stable copy of text, or null when it does not fit in what is left.
    const char* copy(const char* text) {
        const size_t length = strlen(text);
        if (length + 1 > Bytes - used_)
            return nullptr;
        char* out = &bytes_[used_];
        memcpy(out, text, length + 1);
        used_ += length + 1;
        return out;
    }
    void clear() { used_ = 0; }

  private:
    char bytes_[Bytes];
    size_t used_ = 0;
};
