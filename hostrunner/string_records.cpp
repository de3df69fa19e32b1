/*
 * Places each text buffer inside one vector between guard bytes and gives out a record that points
 * into it. The constructor sets every byte and field; damage() later compares them with the same
 * constants and reports the first difference it finds, while text() stops at the first NUL or at
 * the capacity. StringRecords owns the records by name.
 */
#include "hostrunner/string_records.h"

#include <string.h>

namespace {
const char kGuardByte = static_cast<char>(0xA5);
const int32_t kHostFields[3] = {0x11111111, 0x22222222, 0x33333333};
} // namespace

// With capacity 8 the storage is 40 bytes: guards at 0 to 15, the buffer at 16 to 23, guards at 24
// to 39.
StringRecord::StringRecord(int capacity, const std::string& text)
    : storage_(static_cast<size_t>(capacity) + 2 * kGuard, kGuardByte), capacity_(capacity) {
    memset(&storage_[kGuard], 0, static_cast<size_t>(capacity));
    // One byte is held back for the NUL: "Racer" in a capacity of 4 becomes "Rac".
    if (capacity > 0)
        memcpy(&storage_[kGuard], text.data(),
               std::min(text.size(), static_cast<size_t>(capacity) - 1));
    if (capacity == 0)
        storage_[kGuard] = '\0';
    memcpy(record_.hostFields, kHostFields, sizeof(kHostFields));
    record_.chars = &storage_[kGuard];
    record_.capacity = capacity;
}

std::string StringRecord::text() const {
    const char* chars = &storage_[kGuard];
    const size_t cap = static_cast<size_t>(capacity_);
    const void* nul = memchr(chars, '\0', cap);
    return std::string(chars, nul != nullptr ? static_cast<const char*>(nul) - chars : cap);
}

std::string StringRecord::damage() const {
    const size_t end = kGuard + static_cast<size_t>(capacity_);
    for (size_t i = 0; i < kGuard; ++i) {
        if (storage_[i] != kGuardByte)
            return "wrote before the start of the buffer";
        const char expected = capacity_ == 0 && i == 0 ? '\0' : kGuardByte;
        if (storage_[end + i] != expected)
            return "wrote past the end of the buffer";
    }
    if (memcmp(record_.hostFields, kHostFields, sizeof(kHostFields)) != 0)
        return "changed the host's fields of the record";
    if (record_.chars != &storage_[kGuard] || record_.capacity != capacity_)
        return "changed the record's buffer pointer or capacity";
    if (capacity_ > 0 && memchr(&storage_[kGuard], '\0', static_cast<size_t>(capacity_)) == nullptr)
        return "left the buffer without a terminating NUL";
    return "";
}

StringRecord& StringRecords::named(const std::string& name, int capacity, int defaultCapacity) {
    std::unique_ptr<StringRecord>& slot = records_[name];
    // operator[] leaves a null slot for a new name. A capacity of 0 or more destroys the old
    // record, so references to it from earlier calls end here.
    if (capacity >= 0 || slot == nullptr)
        slot.reset(new StringRecord(capacity >= 0 ? capacity : defaultCapacity, ""));
    return *slot;
}

const StringRecord* StringRecords::find(const std::string& name) const {
    const auto it = records_.find(name);
    return it != records_.end() ? it->second.get() : nullptr;
}
