// The host string records the tests hand the exports: a record keeps guard bytes around its
// buffer, so a write past its capacity is seen.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <string>

#include "host/engine_string.h"

namespace alloc_test {

// A host string record whose buffer lies between guard bytes, so a write past its capacity is
// seen; made before counting starts.
class Record {
  public:
    explicit Record(uint32_t capacity = 64, const char* text = "") {
        memset(storage_, '#', sizeof(storage_));
        record_.hostFields[0] = 11;
        record_.hostFields[1] = 22;
        record_.hostFields[2] = 33;
        record_.chars = &storage_[kGuard];
        record_.capacity = capacity < kMax ? capacity : kMax;
        if (record_.capacity > 0) {
            const size_t n = std::min(strlen(text), static_cast<size_t>(record_.capacity - 1));
            memcpy(record_.chars, text, n);
            record_.chars[n] = '\0';
        }
    }
    EngineString* get() { return &record_; }
    std::string text() const { return record_.capacity > 0 ? record_.chars : ""; }
    // True when nothing outside the buffer and no other field of the record changed.
    bool intact() const {
        for (size_t i = 0; i < kGuard; ++i)
            if (storage_[i] != '#' || storage_[kGuard + record_.capacity + i] != '#')
                return false;
        return record_.hostFields[0] == 11 && record_.hostFields[1] == 22 &&
               record_.hostFields[2] == 33 && record_.chars == &storage_[kGuard];
    }

  private:
    static const size_t kGuard = 8;
    static const uint32_t kMax = 128;
    char storage_[kMax + 2 * kGuard];
    EngineString record_;
};

} // namespace alloc_test
