#include "tests/model/records.h"

#include <string.h>

#include "tests/model/values.h"

namespace model {

namespace {
void setHostFields(EngineString& r) {
    r.hostFields[0] = 11;
    r.hostFields[1] = 22;
    r.hostFields[2] = 33;
}
bool hostFieldsIntact(const EngineString& r) {
    return r.hostFields[0] == 11 && r.hostFields[1] == 22 && r.hostFields[2] == 33;
}
} // namespace

InputRecord::InputRecord(const std::string& text, int shape) : shape_(shape), record_() {
    setHostFields(record_);
    if (shape == kInNullBuffer) {
        record_.chars = nullptr;
        record_.capacity = 64;
        return;
    }
    const size_t room = shape == kInRoomy ? 40 : 0;
    bytes_.assign(text.size() + 1 + room, 'Z');
    memcpy(bytes_.data(), text.c_str(), text.size() + 1);
    original_ = bytes_;
    record_.chars = bytes_.data();
    record_.capacity = static_cast<uint32_t>(bytes_.size());
}

bool InputRecord::intact() const {
    if (!hostFieldsIntact(record_))
        return false;
    if (shape_ == kInNullBuffer)
        return record_.chars == nullptr && record_.capacity == 64;
    return record_.chars == bytes_.data() && record_.capacity == bytes_.size() &&
           bytes_ == original_;
}

OutputRecord::OutputRecord(Kind kind, uint32_t capacity)
    : kind_(kind), capacity_(capacity), record_() {
    setHostFields(record_);
    if (kind != kBuffer) {
        record_.chars = nullptr;
        record_.capacity = capacity;
        return;
    }
    // No NUL anywhere: even a write of "" into capacity 1 changes the buffer.
    storage_.assign(capacity + 2 * kGuard, '#');
    memset(&storage_[kGuard], kStale, capacity);
    record_.chars = &storage_[kGuard];
    record_.capacity = capacity;
}

bool OutputRecord::guardsIntact() const {
    if (!hostFieldsIntact(record_) || record_.capacity != capacity_)
        return false;
    if (kind_ != kBuffer)
        return record_.chars == nullptr;
    if (record_.chars != &storage_[kGuard])
        return false;
    for (int i = 0; i < kGuard; ++i)
        if (storage_[i] != '#' || storage_[storage_.size() - 1 - i] != '#')
            return false;
    return true;
}

bool OutputRecord::untouched() const {
    if (!guardsIntact())
        return false;
    if (kind_ != kBuffer)
        return true;
    for (uint32_t i = 0; i < capacity_; ++i)
        if (storage_[kGuard + i] != kStale)
            return false;
    return true;
}

bool OutputRecord::terminated() const {
    return kind_ == kBuffer && memchr(record_.chars, '\0', capacity_) != nullptr;
}

std::string OutputRecord::text() const {
    return std::string(record_.chars);
}

} // namespace model
