// Building host values in tests: EngineNumbers from integers and decimals, and string records with
// a buffer of chosen capacity guarded by canary bytes, so a write past the end is seen in every
// build, not only under a sanitizer.
#pragma once

#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include "host/engine_number.h"
#include "host/engine_string.h"

// The engine's number for an integer, through the plugin's own output conversion.
inline EngineNumber num(int32_t value) {
    return engineFromInt(value);
}
// The engine's number for a decimal: value times 1024 rounded toward minus infinity, as the
// engine makes it (2.5 is 2560, -0.3 is -308).
inline EngineNumber num(double value) {
    return static_cast<EngineNumber>(floor(value * 1024.0));
}

class TestString {
  public:
    static const int kGuard = 8;
    explicit TestString(uint32_t capacity = 64, const char* text = "")
        : storage_(capacity + 2 * kGuard, '#') {
        record_.hostFields[0] = 11;
        record_.hostFields[1] = 22;
        record_.hostFields[2] = 33;
        record_.chars = &storage_[kGuard];
        record_.capacity = capacity;
        if (capacity > 0) {
            const size_t n = strnlen(text, capacity - 1);
            memcpy(record_.chars, text, n);
            record_.chars[n] = '\0';
        }
    }
    EngineString* get() { return &record_; }
    std::string text() const { return std::string(record_.chars); }
    // True when nothing outside the buffer and no other field of the record changed.
    bool intact() const {
        for (int i = 0; i < kGuard; ++i)
            if (storage_[i] != '#' || storage_[storage_.size() - 1 - i] != '#')
                return false;
        return record_.hostFields[0] == 11 && record_.hostFields[1] == 22 &&
               record_.hostFields[2] == 33 && record_.chars == &storage_[kGuard];
    }

  private:
    std::vector<char> storage_;
    EngineString record_;
};
