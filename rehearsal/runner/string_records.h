// The string records a script passes to the plugin: named records that live for the whole run,
// and one record per quoted string, made for the call that passes it.
//
// Guarantees: every record is a GuardedRecord with a real buffer of exactly the capacity the
// script gave it (0 included), initially all NULs, between guard bytes; after each call the
// runner can tell whether the plugin wrote outside the buffer, changed any field of the record,
// or left the buffer without a terminating NUL. A record's text is read only within its
// capacity.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rehearsal/loader/guarded_record.h"

class StringRecords {
  public:
    // A named record: a fresh empty one when capacity >= 0 (or when the name is new, with the
    // default capacity), else the record of that name as the last call left it.
    GuardedRecord& named(const std::string& name, int capacity, int defaultCapacity);
    // Null when no line introduced the name.
    const GuardedRecord* find(const std::string& name) const;

  private:
    std::map<std::string, std::unique_ptr<GuardedRecord>> records_;
};
