// String records for the driver, guarded so that a write past the buffer, a change of a field
// the plugin must not touch, or a change of a record it must leave alone is seen in every build
// (under a sanitizer the buffers are also exact heap blocks, so reads past them trap).
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "rehearsal/loader/guarded_record.h"
#include "tavrix/engine/engine_string.h"

namespace model {

// A text the plugin reads: in an exact-fit heap buffer, a roomy one, or missing.
class InputRecord {
  public:
    InputRecord(const std::string& text, int shape);
    EngineString* get() { return shape_ == 0 ? nullptr : &record_; }
    // Nothing in the record or its buffer changed.
    bool intact() const;

  private:
    int shape_;
    std::vector<char> bytes_;
    std::vector<char> original_;
    EngineString record_;
};

// A record the plugin writes into: `capacity` bytes between two guard areas, prefilled with
// stale bytes without a NUL, or a record without a buffer, or none. A capacity below 0 gives
// no buffer bytes at all: only the guards follow the buffer pointer.
class OutputRecord : public GuardedRecord {
  public:
    enum Kind { kNone, kNoBuffer, kBuffer };
    OutputRecord(Kind kind, int32_t capacity)
        : GuardedRecord(capacity, kind == kBuffer, Stale{'S'}), kind_(kind) {}
    EngineString* get() { return kind_ == kNone ? nullptr : GuardedRecord::get(); }

  private:
    Kind kind_;
};

} // namespace model
