// The string records a script passes to the plugin: named records that live for the whole run,
// and one record per quoted string, made for the call that passes it.
//
// Guarantees: every record has a real buffer of exactly the capacity the script gave it (0
// included), initially all NULs, between guard bytes; after each call the runner can tell
// whether the plugin wrote outside the buffer, changed any field of the record, or left the
// buffer without a terminating NUL. A record's text is read only within its capacity.
// A record of capacity 0 has no room for a NUL, so the first byte after its buffer is a NUL:
// a reader that takes the buffer as text finds "" rather than running into the guard bytes
// (any other byte written there is still caught).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/engine_string.h"

class StringRecord {
  public:
    StringRecord(int capacity, const std::string& text);
    StringRecord(const StringRecord&) = delete;
    StringRecord& operator=(const StringRecord&) = delete;

    EngineString* get() { return &record_; }
    int capacity() const { return capacity_; }
    std::string text() const;
    // "" when the record is as the host left it but for its buffer's text; else what changed.
    std::string damage() const;

  private:
    enum { kGuard = 16 };
    std::vector<char> storage_;
    EngineString record_;
    int capacity_;
};

class StringRecords {
  public:
    // A named record: a fresh empty one when capacity >= 0 (or when the name is new, with the
    // default capacity), else the record of that name as the last call left it.
    StringRecord& named(const std::string& name, int capacity, int defaultCapacity);
    // Null when no line introduced the name.
    const StringRecord* find(const std::string& name) const;

  private:
    std::map<std::string, std::unique_ptr<StringRecord>> records_;
};
