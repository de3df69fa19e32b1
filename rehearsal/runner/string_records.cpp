/*
 * Makes, replaces and finds the script's named records, which the map owns.
 */
#include "rehearsal/runner/string_records.h"

#include <string.h>

GuardedRecord& StringRecords::named(const std::string& name, int capacity, int defaultCapacity) {
    std::unique_ptr<GuardedRecord>& slot = records_[name];
    // Replacing frees the record the name had, so earlier pointers to it must not be used.
    if (capacity >= 0 || slot == nullptr)
        slot.reset(new GuardedRecord(capacity >= 0 ? capacity : defaultCapacity, ""));
    return *slot;
}

const GuardedRecord* StringRecords::find(const std::string& name) const {
    const auto it = records_.find(name);
    return it != records_.end() ? it->second.get() : nullptr;
}
